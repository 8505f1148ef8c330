/*
 * Checks that tag values carried by a JSON or CSV sidecar, or taken straight from another image,
 * arrive as they left. An image with known tags is read into an editor, ExportTagValuesTask writes
 * the sidecar, ImportTagValuesTask puts its values on an editor as pending edits, and a save
 * writes those to the image. What reached the file is asked of exiftool, not of the storages under
 * test; where no save happens, the editor's written values are looked at instead. The order
 * matters: pending edits must be read before the save, and the file only after it. Tests that need
 * a carried camera file work on a copy in a temporary folder.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The tool's own view of a file: "-j -n" with family-0 group names, as "EXIF:Artist" → value.
nlohmann::json toolValues(const std::filesystem::path& file) {
    // The tool answers -j with an array of one object per file, so a single file gives one
    // element. at(0) throws on an empty array, which fails the test instead of comparing nothing.
    const auto printed =
        testsupport::exiftool({"-j", "-n", "-G0", "-EXIF:all", "-XMP:all", "-IPTC:all", file.string()});
    return nlohmann::json::parse(printed).at(0);
}

/// A JPEG with values of every kind the sidecars convert: texts with commas, quotes and line breaks, integers,
/// rationals, multi-value numbers, lists, a boolean, dates with and without a zone.
std::filesystem::path fixture(const testsupport::TempDir& dir) {
    // The tool edits a file in place, so an untagged JPEG has to exist first.
    const auto file = dir.write("source.jpg", testsupport::tinyJpeg());
    // An option repeated within one call, such as XMP:Subject, adds a further list entry rather
    // than replacing the first. Some texts are chosen to show a silent conversion: the title
    // "1.10" would come back as 1.1 if it were taken for a number, and the object name has leading
    // blanks that trimming would lose.
    testsupport::exiftool({"-q",
                           "-overwrite_original",
                           "-EXIF:Artist=Ann \"the\" Smith, Jr.",
                           "-EXIF:Copyright=two\nlines",
                           "-EXIF:ISO=400",
                           "-EXIF:FNumber=2.8",
                           "-EXIF:ExposureCompensation=-0.7",
                           "-EXIF:XResolution=300",
                           "-EXIF:DateTimeOriginal=2021:05:03 10:34:56",
                           "-EXIF:LensInfo=24 70 2.8 4",
                           "-EXIF:GPSLatitude=48.85837",
                           "-EXIF:GPSLatitudeRef=N",
                           "-XMP:Title=1.10",
                           "-XMP:Subject=a",
                           "-XMP:Subject=b c",
                           "-XMP:Rating=4",
                           "-XMP:Marked=True",
                           "-XMP:CreateDate=2021:05:03 10:34:56+02:00",
                           "-IPTC:Keywords=k1",
                           "-IPTC:Keywords=k2",
                           "-IPTC:ObjectName=  padded",
                           "-IPTC:DateCreated=2021:05:03",
                           file.string()});
    return file;
}

/// The tags of the file, each named with its group as the tool names it ("[IFD1] XResolution"), in the tool's order;
/// the file system's and the tool's own left out.
std::vector<std::string> groupedNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    std::istringstream lines(testsupport::printedTags(file));
    for (std::string line; std::getline(lines, line);) {
        // The name is padded with blanks up to the colon. For "[IFD1] XResolution   : 72" the
        // separator is found at 20, the last character before it that is no blank stands at 17,
        // and the first 18 characters are kept. The first separator counts, so one inside the
        // value does no harm; a line without any is kept whole but for trailing blanks.
        const auto colon = line.find(" : ");
        names.push_back(line.substr(0, line.find_last_not_of(' ', colon) + 1));
    }
    return names;
}

/// The values a file's own JSON or CSV sidecar gives it back through Import Values.
void importOwnValues(const std::shared_ptr<TagEditor>& editor, const std::string& type,
                     const std::filesystem::path& folder) {
    // Runs both tasks on the same editor and leaves the imported values unsaved, so the caller
    // decides whether to save or to look at the edits. The export names the sidecar after the
    // image, "json1.jpg" giving "json1.json" in the folder, and the import builds the same name
    // from the editor's URL. Errors of either task are reported without stopping the test.
    ExportTagValuesTask::Settings exporting({editor});
    exporting.sidecarType = type;
    exporting.destinationURL = folder;
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)).empty());
    ImportTagValuesTask::Settings importing({editor});
    importing.source = storagetest::source(folder / editor->source().url().filename().replace_extension(type));
    EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)).empty());
}

} // namespace

TEST(SidecarRoundTrip, AFilesOwnValuesImportedBackAddNoTagToAnyGroup) {
    // A fixed zone keeps the outcome independent of the machine the test runs on.
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    // Numbers the files, since all of them share one folder: json1.jpg, csv2.jpg, json3.png,
    // csv4.png and so on. Each run thereby starts from an untouched image.
    int made = 0;
    // An EXIF thumbnail's directory without a resolution (the tool adds one to it when it writes a resolution
    // anywhere), an embedded image's EXIF (read as the file's own) and XMP outside its tags' preferred namespace.
    const std::vector<std::function<std::filesystem::path(const std::string&)>> fixtures{
        [&](const std::string& type) {
            return storagetest::thumbnailWithoutResolution(dir, type + std::to_string(++made) + ".jpg");
        },
        [&](const std::string& type) {
            return storagetest::thumbnailWithoutResolution(dir, type + std::to_string(++made) + ".png");
        },
        [&](const std::string& type) { return storagetest::cameraTiff(dir, type + std::to_string(++made) + ".tif"); },
        [&](const std::string& type) {
            // The tool prefers another namespace for these names, so an import that forgot the
            // XMP-aux group would show up as tags added elsewhere.
            return testsupport::taggedTinyJpeg(dir, type + std::to_string(++made) + ".jpg",
                                               {"-XMP-aux:OwnerName=Ann", "-XMP-aux:SerialNumber=123",
                                                "-XMP-aux:LensInfo=24 70 2.8 4", "-IFD0:Make=Camera"});
        },
    };
    for (const auto& fixture : fixtures)
        for (const std::string type : {"json", "csv"}) {
            const auto file = fixture(type);
            SCOPED_TRACE(file.filename().string());
            // Taken before the editor changes anything. The later comparison covers names, groups
            // and their order but no values: an added tag, or one moved to another directory,
            // makes the lists differ.
            const auto before = groupedNames(file);
            const auto editor = tasktest::readEditors({file}).front();
            // Each image gets a sidecar folder of its own, named after its stem.
            importOwnValues(editor, type, dir / ("sidecars-" + file.stem().string()));
            EXPECT_TRUE(tasktest::save({editor}).empty());
            EXPECT_EQ(groupedNames(file), before);
        }
}

// Every source must put the two values into XMP-aux of the target, whether the group comes from a
// sidecar or from the image itself.
TEST(SidecarRoundTrip, ImportedValuesGoIntoTheGroupsTheyComeFrom) {
    testsupport::TempDir dir;
    const auto source =
        testsupport::taggedTinyJpeg(dir, "source.jpg", {"-XMP-aux:OwnerName=Ann", "-XMP-aux:SerialNumber=123"});
    const auto editor = tasktest::readEditors({source}).front();
    // Exporting twice from one editor leaves source.json and source.csv side by side for the cases
    // below.
    for (const std::string type : {"json", "csv"}) {
        ExportTagValuesTask::Settings exporting({editor});
        exporting.sidecarType = type;
        exporting.destinationURL = dir / "sidecars";
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)).empty());
    }
    struct Case {
        std::filesystem::path source;
        std::vector<std::string> targetTags;
    };
    // Into a file without the tags, and into one holding them with other values in the same namespace.
    const Case cases[] = {
        {dir / "sidecars/source.json", {"-IFD0:Make=Target"}},
        {dir / "sidecars/source.csv", {"-IFD0:Make=Target"}},
        {source, {"-IFD0:Make=Target"}},
        {dir / "sidecars/source.json", {"-XMP-aux:OwnerName=Bob", "-XMP-aux:SerialNumber=9"}},
        {source, {"-XMP-aux:OwnerName=Bob", "-XMP-aux:SerialNumber=9"}},
    };
    int made = 0;
    for (const auto& [from, targetTags] : cases) {
        // Each case gets a fresh target. Those that already hold Bob and 9 show that the old
        // values are replaced in their own namespace, not joined by a second copy in another.
        const auto file = testsupport::taggedTinyJpeg(dir, "target" + std::to_string(++made) + ".jpg", targetTags);
        SCOPED_TRACE(from.filename().string() + " into " + file.filename().string());
        const auto target = tasktest::readEditors({file}).front();
        ImportTagValuesTask::Settings importing({target});
        importing.source = storagetest::source(from);
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)).empty());
        // The import only fills the editor; without this save the tool would still see the
        // target's old tags below.
        EXPECT_TRUE(tasktest::save({target}).empty());
        EXPECT_EQ(tasktest::toolValue(file, "XMP-aux:OwnerName"), "Ann");
        EXPECT_EQ(tasktest::toolValue(file, "XMP-aux:SerialNumber"), "123");
        EXPECT_EQ(tasktest::toolValue(file, "XMP-exifEX:all"), "") << "no copy in the tags' preferred namespace";
    }
}

// The zone lies half an hour off the full hours and differs from the +02:00 in the fixture. A date
// shifted to local time would turn 10:34:56+02:00 into 14:04:56+05:30 and be noticed.
TEST(SidecarRoundTrip, ToolValuesSurviveASidecarIntoAnotherFile) {
    storagetest::ScopedTimeZone zone("Asia/Kolkata");
    testsupport::TempDir dir;
    const auto source = fixture(dir);
    const auto sourceEditor = tasktest::readEditors({source}).front();
    const auto expected = toolValues(source);

    for (const std::string type : {"json", "csv"}) {
        SCOPED_TRACE(type);
        ExportTagValuesTask::Settings exporting({sourceEditor});
        exporting.sidecarType = type;
        exporting.destinationURL = dir / "sidecars";
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)).empty());
        const auto sidecar = dir / ("sidecars/source." + type);
        ASSERT_TRUE(std::filesystem::exists(sidecar));

        // The target starts without the fixture's tags, so what the tool finds there afterwards
        // came through the sidecar.
        const auto copy = dir.write("copy-" + type + ".jpg", testsupport::tinyJpeg());
        const auto target = tasktest::readEditors({copy}).front();
        ImportTagValuesTask::Settings importing({target});
        importing.source = storagetest::source(sidecar);
        EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing)).empty());
        // Collected before the save, while the imported values are still pending. Names of the
        // file stream are left out because toolValues asks for EXIF, XMP and IPTC alone.
        std::vector<std::string> imported;
        for (const auto& name : target->writtenTagNames())
            if (name.stream != TagStream::streamFile())
                imported.push_back(name.rawValue());
        const auto save = tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({target}));
        EXPECT_TRUE(tasktest::errorTexts(*save).empty());
        // A completed save leaves the editor with nothing pending.
        EXPECT_FALSE(target->isEdited());

        const auto actual = toolValues(copy);
        // Guards the comparison that follows: it runs over the imported names only, so a value
        // dropped on the way would otherwise go unnoticed.
        for (const char* name :
             {"EXIF:Artist", "EXIF:Copyright", "EXIF:ISO", "EXIF:FNumber", "EXIF:ExposureCompensation",
              "EXIF:XResolution", "EXIF:DateTimeOriginal", "EXIF:LensInfo", "EXIF:GPSLatitude", "EXIF:GPSLatitudeRef",
              "XMP:Title", "XMP:Subject", "XMP:Rating", "XMP:Marked", "XMP:CreateDate", "IPTC:Keywords",
              "IPTC:ObjectName", "IPTC:DateCreated"})
            EXPECT_NE(std::find(imported.begin(), imported.end(), name), imported.end()) << name;
        // A name missing from the tool's output becomes null on either side. One that is absent
        // from both therefore passes, while one lost or added in the copy fails.
        for (const auto& name : imported)
            EXPECT_EQ(actual.value(name, nlohmann::json()), expected.value(name, nlohmann::json())) << name;
        // Spelled out as a literal, so that the zone is pinned even if both files were read alike
        // but wrongly.
        EXPECT_EQ(actual.value("XMP:CreateDate", ""), "2021:05:03 10:34:56+02:00");
    }
}

// A file's own JSON or CSV sidecar imported back is no edit, also for values whose text the tag's converter cannot
// read (Kodak's month and day "05:01", its time "10:22:28.62"): they travel as the file holds them.
TEST(SidecarRoundTrip, AFilesOwnSidecarImportedBackIsNoEdit) {
    for (const std::string type : {"json", "csv"}) {
        SCOPED_TRACE(type);
        testsupport::TempDir dir;
        const auto file = dir / "Kodak.jpg";
        std::filesystem::copy_file(testsupport::sharedFixture("carried/Kodak.jpg"), file);
        const auto editor = tasktest::readEditors({file}).front();
        importOwnValues(editor, type, dir / "sidecars");
        // Gathers each pending edit with its new and its original value, so a failure prints what
        // differs instead of a bare count.
        std::string edits;
        for (const auto& name : editor->writtenTagNames())
            edits += name.rawValue() + ": \"" + editor->writtenValue(name).value_or("") + "\" for \"" +
                     editor->originalValue(name).value_or("") + "\"\n";
        EXPECT_EQ(edits, "");
    }
}

// A text that the tag's converter cannot read (Canon's CameraISO "n/a", Nikon's ManualFocusDistance "undef")
// travels in the file's sidecar as the file holds it: back onto the file it is no edit, onto a copy stripped of its
// tags, which cannot hold it, it is named as left out.
TEST(SidecarRoundTrip, ATextTheTagCannotReadTravelsAndIsNamedWhereItIsLeftOut) {
    struct Case {
        const char* fixture;
        TagName name;
        const char* text;
    };
    // Each text is what the camera's file yields for the tag, and no value its converter reads.
    const Case cases[] = {{"carried/Canon.jpg", TagName("Canon", "CameraISO"), "n/a"},
                          {"carried/Nikon.jpg", TagName("Nikon", "ManualFocusDistance"), "undef"}};
    for (const auto& [fixture, name, text] : cases)
        for (const std::string type : {"json", "csv"}) {
            SCOPED_TRACE(std::string(fixture) + " " + type);
            testsupport::TempDir dir;
            const auto file = dir / "photo.jpg";
            const auto stripped = dir / "stripped.jpg";
            std::filesystem::copy_file(testsupport::sharedFixture(fixture), file);
            std::filesystem::copy_file(file, stripped);
            // "-all=" removes the tags the tool can delete, and the doubled -q silences its
            // warnings as well as its messages.
            testsupport::exiftool({"-q", "-q", "-overwrite_original", "-all=", stripped.string()});
            const auto editors = tasktest::readEditors({file, stripped});
            // The premise of the case: if the editor showed another text here, the rest would
            // prove nothing, so the test stops.
            ASSERT_EQ(editors[0]->currentValue(name), text);
            ExportTagValuesTask::Settings exporting({editors[0]});
            exporting.sidecarType = type;
            exporting.destinationURL = dir / "sidecars";
            EXPECT_TRUE(tasktest::errorTexts(*tasktest::performed<ExportTagValuesTask>(exporting)).empty());
            const auto sidecar = dir / "sidecars" / ("photo." + type);
            // The search text includes the delimiters, so a longer value that merely contains the
            // text does not match: "n/a" in quotes for JSON, and for CSV a comma before it and the
            // line end after it, as the value is the row's last field.
            const auto written = type == "json" ? "\"" + std::string(text) + "\"" : "," + std::string(text) + "\n";
            EXPECT_NE(testsupport::readFile(sidecar).find(written), std::string::npos)
                << testsupport::readFile(sidecar);

            // One import serves both editors, the original first and the stripped copy second, so
            // both outcomes come from the same sidecar.
            ImportTagValuesTask::Settings importing(editors);
            importing.source = storagetest::source(sidecar);
            const auto errors = tasktest::errorTexts(*tasktest::performed<ImportTagValuesTask>(importing));
            // Exactly one message is due, for the stripped copy. The test must stop on any other
            // count, because front() on an empty list is undefined.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors.front().starts_with(stripped.string() + " cannot hold ")) << errors.front();
            EXPECT_NE(errors.front().find(name.rawValue()), std::string::npos) << errors.front();
            // The original already holds each value of its sidecar, so nothing is pending on it.
            EXPECT_TRUE(editors[0]->writtenTagNames().empty());
        }
}
