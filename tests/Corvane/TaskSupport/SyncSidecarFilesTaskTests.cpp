/*
 * Exports the tags of pictures into sidecar files and imports them back, checking the errors, the
 * files left on disk and the tags the tool reads from them. The first tests record the tool's
 * arguments without running it, to pin down the choice of sidecar names and the requests that
 * start no job. The later ones run the tool on files in a temporary folder, mostly as an export, a
 * change of the sidecar or the picture, and an import. Several send one editor through both the
 * value export and the sidecar export, whose results have to agree. Editors passed to a task were
 * read or made beforehand, so a change made on disk after that shows whether a task works from the
 * file or from the editor.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncSidecarFilesTask.hpp"
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/ValueTaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ImmutableFlag.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace valuetasktest {
using tasktest::errorTexts;
using tasktest::performed;
using tasktest::Strings;

namespace {

// Settings not named here keep their defaults. Without a folder the sidecar is looked for beside
// the picture, and without a type the picture is its own source, as the recorded "%d%f.%e" shows.
SyncSidecarFilesTask::Settings syncOf(std::vector<std::shared_ptr<TagEditor>> editors,
                                      SyncSidecarFilesTask::Action action, std::optional<std::string> type,
                                      std::optional<std::filesystem::path> folder = std::nullopt) {
    SyncSidecarFilesTask::Settings settings(std::move(editors));
    settings.action = action;
    settings.sidecarType = std::move(type);
    settings.sidecarFolderURL = std::move(folder);
    return settings;
}

/// The argument lists of the one job, split at "-execute", with the task's errors; the tool does not run.
struct RecordedSync {
    // One list for each finished command, without the "-execute" that ended it.
    std::vector<Strings> commands;
    // Counted apart from the commands, because one job can carry several: two pictures whose
    // sidecars differ in case give one job with two commands.
    std::size_t jobs = 0;
    Strings errors;

    // The recorder is set up before the task runs and read after it has ended. Since no tool
    // answers, an export finds no sidecar written, and its errors say so.
    explicit RecordedSync(SyncSidecarFilesTask::Settings settings) {
        tasktest::ToolJobRecorder recorder;
        errors = tasktest::errorTexts(*tasktest::performed<SyncSidecarFilesTask>(std::move(settings)));
        jobs = recorder.jobs.size();
        // Collects arguments up to the next "-execute" and then starts again: {"a", "-execute",
        // "b", "-execute"} becomes {"a"} and {"b"}. Arguments after the last "-execute" belong to
        // no finished command and are dropped.
        Strings command;
        for (const auto& job : recorder.jobs)
            for (const auto& argument : job) {
                if (argument != "-execute") {
                    command.push_back(argument);
                    continue;
                }
                commands.push_back(command);
                command.clear();
            }
    }
};

// Compares whole arguments, so "-r" is not found in a longer option that merely begins with it.
bool holdsExactly(const Strings& list, const std::string& argument) {
    return std::find(list.begin(), list.end(), argument) != list.end();
}

const auto importing = SyncSidecarFilesTask::Action::importSidecar;
const auto exporting = SyncSidecarFilesTask::Action::exportSidecar;

} // namespace

TEST(SyncSidecarFilesTask, EachFileNamesItsSidecarWhateverTheCaseOfItsExtension) {
    testsupport::TempDir dir;
    // The sidecars are empty files. That is enough, as the recorded task looks for their names and
    // no tool reads them.
    dir.write("a.xmp", "");
    const auto a = emptyEditor(dir / "a.jpg");
    const auto b = emptyEditor(dir / "b.jpg");
    dir.write("b.XMP", "");
    // Of the three pictures, "a" has a lower case sidecar, "b" an upper case one and "c" none. The
    // last is reported and left out, without stopping the other two.
    const RecordedSync imported(syncOf({a, b, emptyEditor(dir / "c.jpg")}, importing, "xmp"));
    EXPECT_EQ(imported.errors, Strings{(dir / "c.jpg").string() + " has no XMP sidecar in " + dir.path().string() +
                                       ": nothing is imported"});
    ASSERT_EQ(imported.jobs, 1u);
    // The two pictures cannot share a command, because the sidecar's name is a pattern for the
    // whole command and the extensions differ in case.
    ASSERT_EQ(imported.commands.size(), 2u);
    // The tool replaces "%d" by the picture's folder and "%f" by its name without extension. For
    // "a.jpg" the pattern gives "a.xmp" beside it, spelled as on disk.
    EXPECT_EQ(imported.commands[0],
              (Strings{"-tagsfromfile", "%d%f.xmp", "-all:all", "-unsafe", "-icc_profile", "-charset", "UTF8", "-m",
                       "-overwrite_original", "-P", "-ee", "-b", (dir / "a.jpg").string()}));
    EXPECT_EQ(imported.commands[1][1], "%d%f.XMP");

    const auto out = dir / "out";
    std::filesystem::create_directories(out);
    // A third spelling, neither all lower nor all upper case, shows that the name is taken from
    // the folder's contents and not chosen from two fixed forms.
    dir.write("out/b.Xmp", "");
    // "a.jpg" and "a.CR2" both lead to "a.XMP". The first in the list gets the sidecar; the second
    // must be refused, or it would overwrite the first one's values.
    auto settings = syncOf({a, b, emptyEditor(dir / "a.CR2")}, exporting, "XMP", out);
    // Both settings are turned away from what the import above ran with, and the list expected
    // below shows the outcome: no correction option, and no "-m".
    settings.enableCorrection = true;
    settings.ignoreMinorErrors = false;
    const RecordedSync exported(std::move(settings));
    ASSERT_EQ(exported.commands.size(), 2u);
    // The mapping files are named by their full path in the tool's own folder, so the command does
    // not depend on the working directory.
    const auto mapping = [](const char* name) { return (ETSettings::shared().binariesFolderURL() / name).string(); };
    // No sidecar of "a" exists in the folder, so the tool writes straight to its final name with
    // the type in upper case. Here "-o" holds the pattern and "@" makes the picture itself the
    // source of the values.
    EXPECT_EQ(exported.commands[0],
              (Strings{"-o", (out / "%f.XMP").string(), "-tagsfromfile", "@", "-@", mapping("exif2xmp.args"), "-@",
                       mapping("iptc2xmp.args"), "-@", mapping("gps2xmp.args"), "-xmp", "-charset", "UTF8", "-ee", "-b",
                       (dir / "a.jpg").string()}))
        << "an export copies the maker notes as the tool reads them, without the offset correction";
    EXPECT_NE(exported.commands[1][1].find("sidecar-"), std::string::npos)
        << "the existing sidecar is written into a private copy first";
    // The private copy keeps the spelling of the sidecar that is there, so replacing it does not
    // leave a second file differing only in case.
    EXPECT_TRUE(exported.commands[1][1].ends_with(".Xmp"));
    // The job recorded makes no sidecar, of files that are not there.
    EXPECT_EQ(exported.errors, (Strings{(dir / "a.CR2").string() + " is not exported: its sidecar " +
                                            (out / "a.XMP").string() + " is written for " + (dir / "a.jpg").string(),
                                        "ExifTool did not write the sidecar " + (out / "a.XMP").string() + " of " +
                                            (dir / "a.jpg").string(),
                                        "ExifTool did not write the sidecar " + (out / "b.Xmp").string() + " of " +
                                            (dir / "b.jpg").string()}));

    // With no sidecar type the source pattern ends in "%e", the picture's own extension, so tags
    // are copied from the picture into itself.
    const RecordedSync itself(syncOf({a}, importing, std::nullopt));
    EXPECT_EQ(itself.commands.at(0)[1], "%d%f.%e");
}

TEST(SyncSidecarFilesTask, FoldersAreVisitedByTheTool) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "photos");
    TagStorage storage(storagetest::source(dir / "photos"));
    // Subfolders and the path filter belong to the folder's storage, not to the sync settings; the
    // task has to turn them into tool options.
    storage.setRecurseSubfolders(true);
    storage.setFilePathFilter(ETPathFilter::suffix({"jpg", "tif"}));
    const RecordedSync recorded(syncOf({ETTagEditor::make(storage)}, importing, "mie"));
    ASSERT_EQ(recorded.commands.size(), 1u);
    const auto& command = recorded.commands.front();
    // The folder is not searched for sidecars beforehand, so there is no spelling to follow, and
    // the requested "mie" becomes the upper case form.
    EXPECT_EQ(command[1], "%d%f.MIE");
    EXPECT_TRUE(holdsExactly(command, "-r"));
    EXPECT_TRUE(holdsExactly(command, "-ext"));
    // The folder itself is the last argument. The tool finds the pictures in it, which is why a
    // single command is enough.
    EXPECT_EQ(command.back(), (dir / "photos").string());
}

TEST(SyncSidecarFilesTask, RequestsThatRunNoJob) {
    testsupport::TempDir dir;
    const std::vector<std::shared_ptr<TagEditor>> editors{emptyEditor(dir / "a.jpg")};
    // Two messages are kept apart: "CSV" and "jpg" are refused as unknown, "nope" as missing. In
    // none of the three may a job start.
    for (const auto& [type, message] :
         std::vector<std::pair<std::string, std::string>>{{"CSV", "Sidecar type is unknown"},
                                                          {"jpg", "Sidecar type is unknown"},
                                                          {"nope", "Sidecar type is missing"}}) {
        const RecordedSync recorded(syncOf(editors, importing, type));
        EXPECT_EQ(recorded.errors, Strings{message}) << type;
        EXPECT_EQ(recorded.jobs, 0u) << type;
    }
    // The folder's name ends up in a pattern for the tool, where "%d" stands for a folder. Taken
    // as it is, "a%dz" would send the sidecars to another place, so the request is refused before
    // any job.
    const auto coded = dir / "a%dz";
    const RecordedSync refused(syncOf(editors, exporting, "xmp", coded));
    EXPECT_EQ(refused.errors, Strings{"The sidecar folder " + coded.string() +
                                      " holds a \"%\" that ExifTool would read as a file name code"});
    EXPECT_EQ(refused.jobs, 0u);
    // In "50% off" the percent sign is followed by a blank, which is no code, so this name is
    // accepted and one job runs.
    const RecordedSync percent(syncOf(editors, exporting, "xmp", dir / "50% off"));
    EXPECT_EQ(percent.jobs, 1u) << "a % that starts no code is taken as it is";

    {
        // The check takes no engine as argument and goes by the ones in force. The scope must end
        // before the last line of the test, which expects the opposite answer.
        ScopedEngines engines(EngineOption::coreImage());
        EXPECT_FALSE(SyncSidecarFilesTask::canImportSidecar(dir / "a.xmp"));
    }
    const auto withoutTool =
        performed<SyncSidecarFilesTask>(syncOf(editors, importing, "xmp"), EngineOption::coreImage());
    EXPECT_EQ(errorTexts(*withoutTool), Strings{"Engine is not available"});
    // The path need not exist for this question, and the case of its extension does not matter:
    // "a.XMP" was never written.
    EXPECT_TRUE(SyncSidecarFilesTask::canImportSidecar(dir / "a.XMP"));
}

TEST(SyncSidecarFilesTask, SidecarsExportedAndImportedByTheTool) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto a = storagetest::richJpeg(dir, "a.jpg");
    const auto b = dir.write("b.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=b title", b.string()});
    // The folder does not exist yet, so the export has to create it. Its name has blanks and a
    // percent sign, so the real tool must also cope with both.
    const auto out = dir / "side cars 50% off";
    const auto editorA = tasktest::readEditors({a}).front();
    const auto editorB = tasktest::readEditors({b}).front();

    const auto exported = performed<SyncSidecarFilesTask>(syncOf({editorA, editorB}, exporting, "xmp", out));
    EXPECT_TRUE(errorTexts(*exported).empty());
    // The title comes out as "1.10" with its last zero, so it went through as text and not as a
    // number.
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", (out / "a.XMP").string()}), "1.10\n");
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", (out / "b.XMP").string()}), "b title\n");

    // The sidecars are changed after the export, so that an import can be told from the values the
    // pictures had all along. One of them is also renamed to lower case, which an import of type
    // "XMP" must still find.
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=from the sidecar", (out / "a.XMP").string()});
    std::filesystem::rename(out / "b.XMP", out / "b.xmp");
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=lower case", (out / "b.xmp").string()});
    // This edit is left unsaved to see what the import does with it when it refreshes the editor.
    editorA->setValue("unsaved", artist);
    const auto imported = performed<SyncSidecarFilesTask>(syncOf({editorA, editorB}, importing, "XMP", out));
    EXPECT_TRUE(errorTexts(*imported).empty());
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", a.string()}), "from the sidecar\n");
    EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", b.string()}), "lower case\n");
    // The editors existed before the import, so the new titles show that the task read the
    // pictures again. The pending artist must survive that reading.
    EXPECT_EQ(editorA->originalValue(xmpTitle), "from the sidecar") << "the editors are reread";
    EXPECT_EQ(editorB->originalValue(xmpTitle), "lower case");
    EXPECT_EQ(editorA->writtenValue(artist), "unsaved") << "edits stay";
}

TEST(SyncSidecarFilesTask, AnExportReplacesTheSidecarsThereWhateverTheirCaseAndAnImportNamesAFileWithout) {
    testsupport::TempDir dir;
    const auto s1 = storagetest::richJpeg(dir, "s1.jpg");
    const auto s2 = storagetest::richJpeg(dir, "s2.jpg");
    const auto out = dir / "out";
    std::filesystem::create_directories(out);
    testsupport::exiftool({"-q", "-o", (out / "s1.exif").string(), "-tagsfromfile", s2.string(), "-exif", s2.string()});
    ASSERT_EQ(tasktest::toolValue(out / "s1.exif", "EXIF:Copyright"), "old");
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Copyright=s1", s1.string()});
    const auto editors = tasktest::readEditors({s1, s2});

    EXPECT_TRUE(errorTexts(*performed<SyncSidecarFilesTask>(syncOf(editors, exporting, "EXIF", out))).empty());
    // The picture is changed behind the editor's back. The next export must give "second", which
    // shows that the values come from the file on disk and not from what the editor read earlier.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Copyright=second", s2.string()});
    const auto second = performed<SyncSidecarFilesTask>(syncOf(editors, exporting, "EXIF", out));
    // The text after "<<" is evaluated when the check fails, that is, when there is at least one
    // error, so front() is not called on an empty list.
    EXPECT_TRUE(errorTexts(*second).empty()) << errorTexts(*second).front();
    EXPECT_EQ(tasktest::toolValue(out / "s1.exif", "EXIF:Copyright"), "s1");
    EXPECT_EQ(tasktest::toolValue(out / "s2.EXIF", "EXIF:Copyright"), "second");
    // The compression belongs to the thumbnail's directory, and the replaced sidecar must still
    // hold it there.
    EXPECT_EQ(tasktest::toolValue(out / "s2.EXIF", "IFD1:Compression"), "JPEG (old-style)");
    // Exactly two entries: no "s1.EXIF" beside "s1.exif", and no private copy left behind by the
    // replacement.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 2);

    // A folder opened as one item: each of its files' sidecars is replaced the same way.
    const auto album = dir / "album";
    std::filesystem::create_directories(album);
    std::filesystem::copy_file(s1, album / "f1.jpg");
    std::filesystem::copy_file(out / "s2.EXIF", album / "f1.EXIF");
    const auto folder =
        performed<SyncSidecarFilesTask>(syncOf({tasktest::folderEditor(album, false)}, exporting, "exif"));
    EXPECT_TRUE(errorTexts(*folder).empty()) << errorTexts(*folder).front();
    EXPECT_EQ(tasktest::toolValue(album / "f1.EXIF", "EXIF:Copyright"), "s1");

    const auto s3 = dir.write("s3.jpg", testsupport::tinyJpeg());
    // The picture moves away from its sidecar, so an import that did nothing would leave "changed"
    // where "s1" is expected.
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Copyright=changed", s1.string()});
    const auto imported =
        performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({s1, s3}), importing, "exif", out));
    // The picture without a sidecar gives one error and does not keep the other from being
    // imported.
    EXPECT_EQ(errorTexts(*imported),
              Strings{s3.string() + " has no EXIF sidecar in " + out.string() + ": nothing is imported"});
    EXPECT_EQ(tasktest::toolValue(s1, "EXIF:Copyright"), "s1");
}

TEST(SyncSidecarFilesTask, AnXMPSidecarIsAnXMPPacketWhateverTheDocument) {
    testsupport::TempDir dir;
    const auto layout = dir.write("layout.inx", inDesignDocument());
    const auto out = dir / "out";
    std::filesystem::create_directories(out);
    const auto editors = tasktest::readEditors({layout});
    // The first round creates the sidecar and the second finds it there, which takes the export
    // through its replacing path. Both must give the same kind of file.
    for (const auto* round : {"new", "over the sidecar there"}) {
        SCOPED_TRACE(round);
        const auto task = performed<SyncSidecarFilesTask>(syncOf(editors, exporting, "xmp", out));
        EXPECT_TRUE(errorTexts(*task).empty()) << errorTexts(*task).front();
        const auto sidecar = out / "layout.XMP";
        // The title alone would not prove much, since a copy of the whole document would hold it
        // too. The file type and the absence of the document's own element show that the sidecar
        // is a bare packet.
        EXPECT_EQ(tasktest::toolValue(sidecar, "File:FileType"), "XMP");
        EXPECT_EQ(tasktest::toolValue(sidecar, "XMP:Title"), "Layout title");
        EXPECT_EQ(testsupport::readFile(sidecar).find("<Document"), std::string::npos);
    }
}

TEST(SyncSidecarFilesTask, AnImportedSidecarPutsEachTagInTheGroupItComesFrom) {
    testsupport::TempDir dir;
    const auto source = storagetest::richJpeg(dir, "camera.jpg");
    const auto target = dir.write("target.jpg", testsupport::tinyJpeg());
    const auto out = dir / "sidecars";
    std::filesystem::create_directories(out);
    // The sidecar is made by the tool directly, so this test does not depend on the export. Its
    // lower case extension is matched by the import.
    testsupport::exiftool({"-q", "-tagsfromfile", source.string(), "-exif", (out / "target.exif").string()});
    const auto editor = tasktest::readEditors({target}).front();
    EXPECT_TRUE(errorTexts(*performed<SyncSidecarFilesTask>(syncOf({editor}, importing, "exif", out))).empty());
    // "-a" prints a tag once for each place that holds it and "-G1" names the place. A compression
    // that slipped into the main image's directory would add a line for IFD0.
    const auto groups = testsupport::exiftool({"-a", "-G1", "-s", "-s", "-n", "-Compression", target.string()});
    EXPECT_EQ(groups, "[IFD1] Compression: 6\n") << "the thumbnail's compression stays the thumbnail's";
    EXPECT_EQ(tasktest::toolValue(target, "EXIF:Artist"), "me");
}

namespace {

/// The tool's values ("-n", binary ones in their "base64:" form) of the tags ("IFD0:Make") that the file holds, read
/// in one run, each under its name; `document` "Main:" reads the main image's tags only.
std::map<std::string, std::string> rawToolValues(const std::filesystem::path& file,
                                                 const std::vector<std::string>& tags,
                                                 const std::string& document = "") {
    // "-n" gives values without the tool's wording, "-b" the binary ones in full, and "-G1" keys
    // such as "IFD0:Make", the form in which the tags are asked for.
    std::vector<std::string> arguments{"-j", "-n", "-b", "-G1"};
    // The document prefix goes between the dash and the tag: "Main:" and "IFD0:Make" give
    // "-Main:IFD0:Make".
    for (const auto& tag : tags)
        arguments.push_back("-" + document + tag);
    arguments.push_back(file.string());
    // Tags the file lacks are missing from the map and not empty. "SourceFile" is the path, which
    // would make the maps of two files differ, so it is left out. Other values than strings are
    // kept as JSON text, so 0.01 becomes "0.01" and a list becomes ["k1","k2"].
    const auto printed = nlohmann::json::parse(testsupport::exiftool(arguments)).at(0);
    std::map<std::string, std::string> values;
    for (const auto& [name, value] : printed.items())
        if (name != "SourceFile")
            values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

/// The sidecar of the file that the value export and the Sidecars export each write into a folder of its own, with
/// the errors of each.
struct BothSidecars {
    // Both paths are worked out even when the export wrote nothing, so that a test can check that
    // no file exists there.
    std::filesystem::path values;
    std::filesystem::path synced;
    Strings valueErrors;
    Strings syncErrors;

    // Runs both exports with the same editor, one after the other, into "values" and "synced"
    // below the given folder. Neither can thus find or replace the other's sidecar.
    BothSidecars(const std::shared_ptr<TagEditor>& editor, const std::string& type, const std::filesystem::path& out) {
        ExportTagValuesTask::Settings exported({editor});
        exported.sidecarType = type;
        exported.destinationURL = out / "values";
        valueErrors = errorTexts(*performed<ExportTagValuesTask>(exported));
        syncErrors = errorTexts(*performed<SyncSidecarFilesTask>(syncOf({editor}, exporting, type, out / "synced")));
        const auto stem = editor->source().url().stem().string();
        // The two exports spell the extension differently: for type "exif" and "camera.tif" the
        // value export gives "camera.exif" and the other "camera.EXIF". The type must be one
        // MediaType knows, since its result is dereferenced.
        values = out / "values" / (stem + "." + type);
        synced = out / "synced" / (stem + "." + MediaType::type(type)->format());
    }
};

/// What a camera writes in its EXIF, the tags the tool copies only when asked among them.
const std::vector<std::string> cameraEXIF{"IFD0:Make",
                                          "IFD0:Model",
                                          "IFD0:Software",
                                          "IFD0:ModifyDate",
                                          "IFD0:YCbCrPositioning",
                                          "ExifIFD:ExposureTime",
                                          "ExifIFD:CompressedBitsPerPixel",
                                          "ExifIFD:ComponentsConfiguration",
                                          "InteropIFD:InteropIndex",
                                          "InteropIFD:InteropVersion",
                                          "GPS:GPSLatitude",
                                          "IFD1:ThumbnailImage"};

} // namespace

TEST(SyncSidecarFilesTask, BothSidecarCommandsCopyTheFilesEXIFAsItHoldsIt) {
    testsupport::TempDir dir;
    const auto tiff = storagetest::cameraTiff(dir, "camera.tif");
    const auto jpeg = dir.write("camera.jpg", testsupport::tinyJpeg());
    // Fills the JPEG with the camera's EXIF. "-unsafe" adds tags that the tool does not copy by
    // default, the thumbnail is asked for by name, and "--Doc1:all" keeps out the tags of the
    // embedded image.
    testsupport::exiftool({"-q", "-overwrite_original", "-tagsfromfile", tiff.string(), "-EXIF:all", "-unsafe",
                           "-ThumbnailImage", "--Doc1:all", jpeg.string()});
    // These two checks guard the fixtures: the JPEG must hold a tag that is easily lost in
    // copying, and the TIFF must have the embedded image whose tags can be mistaken for its own.
    ASSERT_EQ(tasktest::toolValue(jpeg, "ExifIFD:CompressedBitsPerPixel"), "5");
    ASSERT_EQ(tasktest::toolValue(tiff, "IFD0:Make"), "Inner")
        << "the tool prints an embedded image's tag for the file's";
    for (const auto& file : {tiff, jpeg}) {
        const auto editor = tasktest::readEditors({file}).front();
        // Two pictures, three types and two exports give twelve sidecars, all held against the
        // values of the picture they came from.
        for (const std::string type : {"exif", "mie", "exv"}) {
            SCOPED_TRACE(file.filename().string() + " into " + type);
            const BothSidecars sidecars(editor, type, dir / (file.filename().string() + "-" + type));
            EXPECT_EQ(sidecars.valueErrors, Strings{});
            EXPECT_EQ(sidecars.syncErrors, Strings{});
            // Not the embedded image's DigitalZoomRatio either.
            const auto expected = rawToolValues(file, cameraEXIF, "Main:");
            // All the listed tags must be in the source. Without this check a tag missing from
            // both picture and sidecar would pass as a match.
            EXPECT_EQ(expected.size(), cameraEXIF.size());
            for (const auto& sidecar : {sidecars.values, sidecars.synced})
                EXPECT_EQ(rawToolValues(sidecar, cameraEXIF), expected) << sidecar;
        }
    }
}

TEST(SyncSidecarFilesTask, AnImportedSidecarPutsBackWhatTheFileHeld) {
    testsupport::TempDir dir;
    const auto file = dir.write("camera.jpg", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-tagsfromfile", storagetest::cameraTiff(dir, "c.tif").string(),
                           "-EXIF:all", "-unsafe", "-ThumbnailImage", "--Doc1:all", file.string()});
    // The bytes with the full EXIF are kept, because each round wipes the picture and the next one
    // needs it whole again.
    const auto original = testsupport::readFile(file);
    for (const std::string type : {"exif", "mie", "exv"}) {
        SCOPED_TRACE(type);
        const auto out = dir / type;
        dir.write("camera.jpg", original);
        EXPECT_EQ(
            errorTexts(*performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({file}), exporting, type, out))),
            Strings{});
        // Removes all tags from the picture after the export, so what it holds after the import
        // can have come from the sidecar alone. The assertion that follows makes sure the wiping
        // worked.
        testsupport::exiftool({"-q", "-overwrite_original", "-all=", file.string()});
        ASSERT_EQ(tasktest::toolValue(file, "IFD0:Make"), "");
        EXPECT_EQ(
            errorTexts(*performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({file}), importing, type, out))),
            Strings{});
        // The reference is the TIFF from which the JPEG got its EXIF, not the sidecar. A loss in
        // either the export or the import would show.
        EXPECT_EQ(rawToolValues(file, cameraEXIF), rawToolValues(dir / "c.tif", cameraEXIF, "Main:"));
    }
}

namespace {

// A camera's JPEG whose GPS date stamp holds a time beside its day ("2008:05:08 09:54:28"), which ExifTool cannot
// write, without XMP (its XMP sidecar holds its values by the tool's mapping), its IPTC digest made current.
std::filesystem::path stampHoldingATime(const testsupport::TempDir& dir, const std::string& name) {
    const auto file =
        dir.write(name, testsupport::readFile(testsupport::sharedFixture("carried-next/FurnaceCreekInn.jpg")));
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:all=", "-IPTCDigest=new", file.string()});
    return file;
}

} // namespace

TEST(SyncSidecarFilesTask, BothXMPSidecarsHoldTheFilesXMPOrItsValuesInTheirOwnNamespaces) {
    testsupport::TempDir dir;
    struct Case {
        std::filesystem::path file;
        // Keys are tags of the sidecar. An empty value means that the tag must be absent, not that
        // it is blank.
        std::map<std::string, std::string> values;
    };
    // The cases cover files without XMP, whose values are mapped, and one with XMP of its own,
    // which goes over as it is. Two IPTC keywords become a list under the subject and nothing
    // under the PDF keywords. In the case that has XMP, the make from IFD0 must not appear,
    // because mapped values are not mixed into existing XMP.
    const Case cases[] = {
        {testsupport::taggedTinyJpeg(dir, "iptc.jpg", {"-IPTC:Keywords=k1", "-IPTC:Keywords=k2", "-IPTC:By-line=Ann"}),
         {{"XMP-dc:Subject", R"(["k1","k2"])"}, {"XMP-dc:Creator", "Ann"}, {"XMP-pdf:Keywords", ""}}},
        {storagetest::thumbnailWithoutResolution(dir, "thumbnail.png"),
         {{"XMP-tiff:Make", "Camera"}, {"XMP-tiff:Compression", ""}}},
        {storagetest::thumbnailWithoutResolution(dir, "thumbnail.jpg"),
         {{"XMP-tiff:Make", "Camera"}, {"XMP-tiff:Compression", ""}}},
        {storagetest::cameraTiff(dir, "camera.tif"),
         {{"XMP-tiff:Make", "Outer"}, {"XMP-exif:ExposureTime", "0.01"}, {"XMP-exif:DigitalZoomRatio", ""}}},
        {testsupport::sharedFixture("Ricoh.jpg"), {{"XMP-tiff:Make", "RICOH"}, {"XMP-exif:Sharpness", ""}}},
        {testsupport::taggedTinyJpeg(dir, "xmp.jpg", {"-XMP-aux:OwnerName=Ann", "-IFD0:Make=Camera"}),
         {{"XMP-aux:OwnerName", "Ann"}, {"XMP-exifEX:OwnerName", ""}, {"XMP-tiff:Make", ""}}},
        // A camera's GPS date stamp that holds a time beside its day gives the moment of its day.
        {stampHoldingATime(dir, "stamp.jpg"),
         {{"XMP-exif:GPSDateTime", "2008:05:08 09:54:28Z"}, {"XMP-exif:GPSLatitude", "36.4483333333333"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        // The folder is named after the stem, so the two thumbnail cases share one: the second
        // exports over the sidecars of the first, without an error.
        const BothSidecars sidecars(tasktest::readEditors({c.file}).front(), "xmp", dir / c.file.stem());
        EXPECT_EQ(sidecars.valueErrors, Strings{});
        EXPECT_EQ(sidecars.syncErrors, Strings{});
        // The tool is asked for all the tags of the case, but just those with a value are expected
        // back. With {"XMP-tiff:Make": "Camera", "XMP-tiff:Compression": ""} both are requested
        // and one may be found.
        std::vector<std::string> tags;
        std::map<std::string, std::string> held;
        for (const auto& [tag, value] : c.values) {
            tags.push_back(tag);
            if (!value.empty())
                held[tag] = value;
        }
        EXPECT_EQ(rawToolValues(sidecars.values, tags), held);
        // The case's few tags are checked on one sidecar, and this comparison of the printed tags
        // carries the result over to the other.
        EXPECT_EQ(testsupport::printedTags(sidecars.synced), testsupport::printedTags(sidecars.values));
    }
    // A picture without tags is an error and not an empty sidecar, and both exports have to use
    // the same words for it.
    const auto plain = dir.write("plain.jpg", testsupport::tinyJpeg());
    const BothSidecars nothing(tasktest::readEditors({plain}).front(), "xmp", dir / "plain");
    EXPECT_EQ(nothing.valueErrors, Strings{plain.string() + " is not exported: it holds nothing for the XMP sidecar"});
    EXPECT_EQ(nothing.syncErrors, Strings{plain.string() + " is not exported: it holds nothing for the XMP sidecar"});
}

// A picture of nothing but its own structure (a HEIC image's items) holds nothing for a block sidecar of any kind:
// both exports name it so, in their own words for every kind, the tool's for EXV ("Nothing written") included.
TEST(SyncSidecarFilesTask, AFileOfNoBlockOfTheKindIsNamedAsHoldingNothing) {
    testsupport::TempDir dir;
    const auto file =
        dir.write("picture.heic", testsupport::readFile(testsupport::sharedFixture("carried/QuickTime.heic")));
    for (const std::string type : {"exif", "mie", "exv", "xmp"}) {
        SCOPED_TRACE(type);
        const BothSidecars sidecars(tasktest::readEditors({file}).front(), type, dir / type);
        // The message names the format, not the type as typed, so "exif" appears in it as "EXIF".
        const Strings named{file.string() + " is not exported: it holds nothing for the " +
                            MediaType::type(type)->format() + " sidecar"};
        EXPECT_EQ(sidecars.valueErrors, named);
        EXPECT_EQ(sidecars.syncErrors, named);
        // Naming the picture is not enough: no empty or half made sidecar may stay behind.
        EXPECT_FALSE(std::filesystem::exists(sidecars.synced));
    }
    // A file of IPTC and XMP alone holds nothing for an EXIF sidecar, whatever else the tool says of it (its IPTC
    // digest).
    const auto iptc = dir.write("IPTC.jpg", testsupport::readFile(testsupport::sharedFixture("carried/IPTC.jpg")));
    const BothSidecars sidecars(tasktest::readEditors({iptc}).front(), "exif", dir / "iptc");
    const auto named = iptc.string() + " is not exported: it holds nothing for the EXIF sidecar";
    EXPECT_EQ(sidecars.valueErrors, Strings{named});
    // Looks for the message among the errors instead of comparing the list, as the tool may add a
    // remark of its own here.
    EXPECT_TRUE(tasktest::holds(sidecars.syncErrors, named)) << testing::PrintToString(sidecars.syncErrors);
    EXPECT_FALSE(std::filesystem::exists(sidecars.synced));
}

// A file of another kind at a sidecar's name (a JPEG named ".xmp") is no sidecar to replace: both exports name it
// and leave it byte for byte, for every kind.
TEST(SyncSidecarFilesTask, AnExportLeavesAFileOfAnotherKindAtTheSidecarsName) {
    testsupport::TempDir dir;
    const auto file =
        dir.write("ExifTool.tif", testsupport::readFile(testsupport::sharedFixture("carried/ExifTool.tif")));
    const auto picture = testsupport::readFile(testsupport::sharedFixture("carried/Nikon.jpg"));
    for (const std::string type : {"xmp", "exif", "mie", "exv", "icc"}) {
        SCOPED_TRACE(type);
        const auto format = MediaType::type(type)->format();
        const auto out = dir / type;
        // The names have to be those BothSidecars works out, the type as typed for one export and
        // the format for the other. Otherwise the exports would find the way free and the test
        // would prove nothing.
        const auto placed = {dir.write(type + "/values/ExifTool." + type, picture),
                             dir.write(type + "/synced/ExifTool." + format, picture)};
        const BothSidecars sidecars(tasktest::readEditors({file}).front(), type, out);
        // Builds the expected error for either path, since the two messages differ in nothing but
        // the sidecar's name.
        const auto leftAsItIs = [&](const std::filesystem::path& sidecar) {
            return Strings{file.string() + " is not exported: " + sidecar.string() + " holds no " + format +
                           " sidecar but a file of another kind, which is left as it is"};
        };
        EXPECT_EQ(sidecars.valueErrors, leftAsItIs(sidecars.values));
        EXPECT_EQ(sidecars.syncErrors, leftAsItIs(sidecars.synced));
        for (const auto& path : placed)
            EXPECT_TRUE(testsupport::readFile(path) == picture) << path;
    }
}

// The XMP sidecar of a file without XMP holds its values by the tool's mapping; imported back, those that only
// restate the file's own values are left out, and the rest written.
TEST(SyncSidecarFilesTask, AnXMPSidecarImportLeavesOutWhatOnlyRestatesTheFilesValues) {
    testsupport::TempDir dir;
    struct Case {
        std::string name;
        std::filesystem::path file;
        /// Tool arguments applied to the sidecar after the export, and to the file before the import.
        Strings sidecarEdits;
        // Applied after the export, so the file may no longer agree with the sidecar made from it.
        Strings fileEdits;
        /// The file's XMP after the import; none when the file stays byte for byte as it was.
        std::optional<std::map<std::string, std::string>> xmp;
    };
    // Each case gets a copy under its own name, because the import changes the file, and the
    // sidecar's folder is named after its stem.
    const auto ricoh = [&](const std::string& name) {
        return dir.write(name + ".jpg", testsupport::readFile(testsupport::sharedFixture("Ricoh.jpg")));
    };
    // The tool ends its version with a newline, which is cut off before the text is compared. The
    // version is asked for at run time, so the expected toolkit follows the installed tool.
    auto version = testsupport::exiftool({"-ver"});
    version.erase(version.find_last_not_of('\n') + 1);
    const auto toolkit = "Image::ExifTool " + version;
    // A value is left out if it equals the file's own and the file's XMP lacks the tag. In the
    // changed file the sidecar's "Caplio RR1" no longer equals the model "Changed", so it is
    // written. In the last case "Camera" equals the EXIF make, but the XMP holds "Old", which the
    // sidecar has to replace.
    const Case cases[] = {
        {"its own sidecar", ricoh("own"), {}, {}, std::nullopt},
        {"the own sidecar of a file whose GPS date stamp holds a time",
         stampHoldingATime(dir, "stamp.jpg"),
         {},
         {},
         std::nullopt},
        {"an edited sidecar",
         ricoh("edited"),
         {"-XMP-tiff:Make=Other", "-XMP-dc:Title=Added"},
         {},
         std::map<std::string, std::string>{
             {"XMP-x:XMPToolkit", toolkit}, {"XMP-tiff:Make", "Other"}, {"XMP-dc:Title", "Added"}}},
        {"a file whose EXIF changed since",
         ricoh("changed"),
         {},
         {"-IFD0:Model=Changed"},
         std::map<std::string, std::string>{{"XMP-x:XMPToolkit", toolkit}, {"XMP-tiff:Model", "Caplio RR1"}}},
        {"a file holding the tag in its XMP",
         testsupport::taggedTinyJpeg(dir, "xmp.jpg", {"-XMP-tiff:Make=Old", "-IFD0:Make=Camera"}),
         {"-XMP-tiff:Make=Camera"},
         {},
         std::map<std::string, std::string>{{"XMP-x:XMPToolkit", toolkit}, {"XMP-tiff:Make", "Camera"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = dir / c.file.stem();
        EXPECT_EQ(errorTexts(
                      *performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({c.file}), exporting, "xmp", out))),
                  Strings{});
        const auto sidecar = out / (c.file.stem().string() + ".XMP");
        ASSERT_TRUE(std::filesystem::exists(sidecar));
        // The sidecar is edited before the picture, and both after the export. An empty list skips
        // the tool, so the file is not rewritten without need.
        for (const auto& [edits, target] : {std::pair{c.sidecarEdits, sidecar}, std::pair{c.fileEdits, c.file}})
            if (!edits.empty()) {
                auto arguments = edits;
                arguments.insert(arguments.begin(), {"-q", "-overwrite_original"});
                arguments.push_back(target.string());
                testsupport::exiftool(arguments);
            }
        // Read after the edits of the case and before the import, so a difference can come from
        // the import alone.
        const auto before = testsupport::readFile(c.file);
        EXPECT_EQ(errorTexts(
                      *performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({c.file}), importing, "xmp", out))),
                  Strings{});
        // All XMP tags are compared, not a selection, so a restated value that was written by
        // mistake would appear as an extra entry. Without an expected map even the bytes must be
        // the same, which also rules out a new but empty packet.
        if (c.xmp)
            EXPECT_EQ(rawToolValues(c.file, {"XMP:all"}), *c.xmp);
        else
            EXPECT_EQ(testsupport::readFile(c.file), before);
    }
}

TEST(SyncSidecarFilesTask, AnExportIntoAFolderThatCannotBeWrittenNamesTheSidecarItsFileAndTheFolder) {
    testsupport::TempDir dir;
    const auto jpeg = testsupport::taggedTinyJpeg(dir, "a.jpg", {"-EXIF:Artist=Ann"});
    const auto bytes = testsupport::readFile(jpeg);
    const auto out = dir / "out";
    std::filesystem::create_directory(out);
    // The length 4 is needed because the literal holds a zero byte at which a plain C string would
    // end. The four bytes are the start of a little-endian TIFF, so the file passes as an EXIF
    // sidecar and is not refused as a file of another kind.
    const std::string earlier = std::string("II*\0", 4) + "earlier";
    dir.write("out/a.EXIF", earlier);
    const auto exif = out / "a.EXIF";
    const auto xmp = out / "a.XMP";
    // The two types fail at different steps. No XMP sidecar exists, so creating it fails, and the
    // message names sidecar, picture and folder. The EXIF one exists, and the temporary file
    // needed to replace it cannot be made.
    const std::pair<const char*, std::string> cases[] = {
        {"xmp", "The sidecar " + xmp.string() + " of " + jpeg.string() +
                    " could not be written: no file can be created in its folder " + out.string()},
        // A sidecar there is replaced from a private copy.
        {"exif", "The sidecar " + exif.string() + " could not be written: cannot create a temporary file next to " +
                     exif.string() + ": Operation not permitted"},
    };
    for (const auto& [type, message] : cases) {
        SCOPED_TRACE(type);
        // The flag is set inside the loop and cleared at the end of each round. The folder is
        // therefore writable again when the test ends and it has to be removed.
        const testsupport::ImmutableFlag flag(out);
        if (!flag.isSet())
            GTEST_SKIP() << "the file system or the process sets no immutable flag here";
        const auto errors = errorTexts(*performed<SyncSidecarFilesTask>(
            syncOf(tasktest::readEditors({jpeg}), SyncSidecarFilesTask::Action::exportSidecar, type, out)));
        EXPECT_EQ(errors, Strings{message});
        EXPECT_EQ(testsupport::readFile(jpeg), bytes);
    }
    EXPECT_FALSE(std::filesystem::exists(out / "a.XMP"));
    // The sidecar that was there must survive the failed replacement with its old bytes.
    EXPECT_EQ(testsupport::readFile(out / "a.EXIF"), earlier);
}

TEST(SyncSidecarFilesTask, AnImportOfASidecarOfTextNamesItAndLeavesTheFileAsItWas) {
    testsupport::TempDir dir;
    const auto jpeg = testsupport::taggedTinyJpeg(dir, "a.jpg", {"-XMP:Title=own"});
    const auto bytes = testsupport::readFile(jpeg);
    for (const auto& [type, sidecar] : {std::pair{"exif", "a.EXIF"}, {"xmp", "a.XMP"}}) {
        SCOPED_TRACE(type);
        // The text lies beside the picture under the very name the import looks for, so it is
        // found and then turned down for its content.
        const auto text = dir.write(sidecar, "Title: from text\n");
        const auto errors =
            errorTexts(*performed<SyncSidecarFilesTask>(syncOf(tasktest::readEditors({jpeg}), importing, type)));
        // The message has to name both files, the sidecar that was refused and the picture that
        // got nothing, with the type in upper case as in the other messages.
        const auto message = text.string() + " holds no " + uppercased(type) +
                             " sidecar but a file of another kind: nothing is imported into " + jpeg.string();
        EXPECT_EQ(errors, Strings{message});
        EXPECT_EQ(testsupport::readFile(jpeg), bytes);
        // The refused sidecar is the user's file and must be left as it was, like the picture.
        EXPECT_EQ(testsupport::readFile(text), "Title: from text\n");
        std::filesystem::remove(text);
    }
}

} // namespace valuetasktest
