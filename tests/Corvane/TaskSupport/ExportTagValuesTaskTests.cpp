/*
 * Exports the values of editors into sidecar files of several types and checks the names, the
 * contents and the error texts. exportOf builds the settings, performed runs the task, and
 * errorTexts gives the messages; the sidecars are then read back as bytes, by a JSON parser, by
 * exiftool or through ImportTagValuesTask into another file. Edits are set on the editors without
 * saving, so a sidecar that holds them shows that the export takes current values and not those on
 * disk.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "Corvane/TaskSupport/ValueTaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace valuetasktest {
using tasktest::errorTexts;
using tasktest::performed;
using tasktest::Strings;

namespace {

// The type is passed on as written, so tests can try other letter cases and unusable names.
// Without a destination the sidecar is written beside its source.
ExportTagValuesTask::Settings exportOf(std::vector<std::shared_ptr<TagEditor>> editors, std::string type,
                                       std::optional<std::filesystem::path> destination = std::nullopt) {
    ExportTagValuesTask::Settings settings(std::move(editors));
    settings.sidecarType = std::move(type);
    settings.destinationURL = std::move(destination);
    return settings;
}

/// A display profile of one tag, its copyright text: 128 bytes of header, the tag table, the text.
std::string colourProfile() {
    // Writes a number as four bytes, highest first, the byte order of ICC profiles: 144 becomes 00
    // 00 00 90.
    const auto big = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The tag's data is 24 bytes long: 4 for the type "text", 4 zero bytes, 15 characters and the
    // closing zero.
    const std::string text = std::string("text") + std::string(4, '\0') + "Made for a test" + '\0';
    // The text starts at 144, which is 128 bytes of header, 4 for the tag count and 12 for the one
    // table entry; with its 24 bytes the whole profile has 168. The version needs an explicit
    // length of 4, because its zero bytes would otherwise end the string early.
    std::string header = big(144 + static_cast<uint32_t>(text.size())) + "none" + std::string("\x02\x10\0\0", 4) +
                         "mntrRGB XYZ " + std::string(12, '\0') + "acsp";
    // The fields so far take 40 bytes; the zeros fill the header up to 128, so that the tag table
    // starts where readers look for it.
    header.resize(128, '\0');
    return header + big(1) + "cprt" + big(144) + big(static_cast<uint32_t>(text.size())) + text;
}

// Runs exiftool with the file as the last argument and gives its output unaltered, so binary
// blocks asked for with -b can be compared byte for byte.
std::string toolLines(const std::filesystem::path& file, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "exiftool");
    arguments.push_back(file.string());
    return testsupport::runCommand(arguments).out;
}

} // namespace

TEST(ExportTagValuesTask, SidecarsCarryTheCurrentValuesBackIntoOtherFiles) {
    // File dates are shown as local times, so a fixed zone keeps the results the same on any
    // machine.
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto source = storagetest::richJpeg(dir, "IMG_1.JPG");
    const auto editor = tasktest::readEditors({source}).front();
    editor->setValue("unsaved artist", artist);
    editor->setValue("2001:02:03 04:05:06", modifyDate);
    // Makes sure the source really has a file date to offer. Without it, the check that the target
    // received none would pass for the wrong reason.
    ASSERT_EQ(editor->writtenValue(modifyDate), "2001:02:03 04:05:06");
    // Read after the edits and before the first export, so the comparison at the end covers the
    // exports and imports of all five types.
    const auto before = testsupport::readFile(source);

    struct Case {
        std::string type;
        std::vector<TagName> carried;
    };
    // Each type lists the tags it can carry: an XMP sidecar has no room for the EXIF artist, nor
    // an EXIF one for the XMP title. "EXIF" and "Csv" also show that the type is accepted in other
    // letter cases.
    const Case cases[] = {
        {"xmp", {xmpTitle}},
        {"EXIF", {artist}},
        {"mie", {artist, xmpTitle, keywords}},
        {"json", {artist, xmpTitle, keywords}},
        {"Csv", {artist, xmpTitle, keywords}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto out = dir / ("out-" + c.type);
        const auto task = performed<ExportTagValuesTask>(exportOf({editor}, c.type, out));
        EXPECT_TRUE(errorTexts(*task).empty());
        EXPECT_EQ(task->progress(), 1.0);
        std::string extension = c.type;
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        // The sidecar takes the source's name with the extension replaced by the type in lower
        // case, so IMG_1.JPG exported as "EXIF" becomes IMG_1.exif.
        const auto sidecar = out / ("IMG_1." + extension);
        ASSERT_TRUE(std::filesystem::exists(sidecar));

        // A fresh picture without these tags is made for each type, so a value found in it can
        // only have come from the sidecar.
        const auto target = emptyEditor(dir.write("target-" + c.type + ".jpg", testsupport::tinyJpeg()));
        ImportTagValuesTask::Settings import({target});
        import.source = storagetest::source(sidecar);
        const auto imported = performed<ImportTagValuesTask>(std::move(import));
        EXPECT_EQ(errorTexts(*imported), Strings{});
        for (const auto& name : c.carried)
            EXPECT_EQ(target->writtenValue(name), editor->currentValue(name)) << name.rawValue();
        EXPECT_FALSE(target->writtenValue(modifyDate)) << "the source's file dates are not the target's";
    }
    EXPECT_EQ(testsupport::readFile(source), before) << "the media file is never touched";
}

TEST(ExportTagValuesTask, ValueSidecarsKeepTheThumbnailsTagsInItsDirectoryAndImportsLeaveThemOut) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto camera = storagetest::richJpeg(dir, "camera.jpg");
    // Both checks set the scene: the picture has a Compression in the thumbnail's directory, IFD1,
    // and none in the main one. An empty text from the tool stands for a missing tag.
    ASSERT_EQ(tasktest::toolValue(camera, "IFD1:Compression"), "JPEG (old-style)");
    ASSERT_EQ(tasktest::toolValue(camera, "IFD0:Compression"), "");
    // A camera's own picture, read in place.
    const auto ricoh = testsupport::sharedFixture("Ricoh.jpg");
    const auto editors = tasktest::readEditors({camera, ricoh});
    const auto out = dir / "out";
    for (const std::string type : {"json", "csv"})
        ASSERT_TRUE(errorTexts(*performed<ExportTagValuesTask>(exportOf(editors, type, out))).empty());

    const auto json = nlohmann::json::parse(testsupport::readFile(out / "camera.json"));
    // JSON keeps the directory in the group's key and the raw number 6, not the tool's wording
    // "JPEG (old-style)".
    EXPECT_EQ(json["EXIF:IFD1"]["Compression"], 6);
    EXPECT_FALSE(json["EXIF:IFD0"].contains("Compression"));
    EXPECT_EQ(json["EXIF:IFD0"]["Artist"], "me");
    const auto csv = testsupport::readFile(out / "camera.csv");
    // The line breaks on both sides pin a whole row, so neither a longer tag name nor a longer
    // value such as 60 could match.
    EXPECT_NE(csv.find("\nEXIF:IFD1:Compression,6\n"), std::string::npos) << csv;
    EXPECT_EQ(csv.find("EXIF:IFD0:Compression"), std::string::npos) << csv;

    struct Case {
        std::filesystem::path source;
        std::string artist;
        /// The values a plain JPEG cannot hold: maker notes, and an empty text; of another picture, its EXIF version
        /// (the JPEG, without EXIF, has the one the tool makes).
        std::string leftOut;
    };
    // The error message is compared as a whole, so the names must stand in the order it lists
    // them. They are sorted, which is why EXIF:ExifVersion can simply be put in front for the last
    // case.
    const std::string ricohsOwn = "EXIF:UserComment, Ricoh:FirmwareVersion, Ricoh:MakerNoteType, "
                                  "Ricoh:ManufactureDate1, Ricoh:ManufactureDate2, Ricoh:RicohImageHeight, "
                                  "Ricoh:RicohImageWidth, Ricoh:Sharpness";
    // Sidecars and the pictures themselves serve as import sources in turn, and the thumbnail's
    // tags must stay out either way.
    const Case cases[] = {{out / "camera.json", "me", ""},
                          {out / "camera.csv", "me", ""},
                          {camera, "me", ""},
                          {out / "Ricoh.json", "", ricohsOwn},
                          {ricoh, "", "EXIF:ExifVersion, " + ricohsOwn}};
    for (const auto& [source, sourceArtist, leftOut] : cases) {
        SCOPED_TRACE(source.string());
        // Overwrites the target of the round before, so that no value is carried from one case
        // into the next.
        const auto plain = dir.write("plain.jpg", testsupport::tinyJpeg());
        // Gives the target a file date of its own before it is read. The last check of the round
        // finds the same date after the save, so neither the import nor the save has replaced it.
        testsupport::exiftool({"-q", "-overwrite_original", "-FileModifyDate=2010:01:01 00:00:00", plain.string()});
        const auto target = tasktest::readEditors({plain}).front();
        ImportTagValuesTask::Settings import({target});
        import.source = storagetest::source(source);
        // However many values the target cannot hold, they are gathered into one message for the
        // file.
        EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(std::move(import))),
                  leftOut.empty()
                      ? Strings{}
                      : Strings{plain.string() + " cannot hold " + leftOut + ": these values are left out"});
        EXPECT_EQ(target->writtenValue(artist).value_or(""), sourceArtist);
        EXPECT_FALSE(target->writtenValue(TagName("EXIF", "Compression")));
        EXPECT_FALSE(target->writtenValue(modifyDate));
        // From here on the saved file is examined by the tool, because the checks above only show
        // what the editor would write.
        EXPECT_TRUE(tasktest::save({target}).empty());
        EXPECT_EQ(tasktest::toolValue(plain, "EXIF:Artist"), sourceArtist);
        EXPECT_EQ(tasktest::toolValue(plain, "IFD0:Compression"), "");
        EXPECT_EQ(tasktest::toolValue(plain, "System:FileModifyDate"), "2010:01:01 00:00:00+00:00");
    }
}

TEST(ExportTagValuesTask, BesideTheSourceAndOverAnExistingSidecar) {
    testsupport::TempDir dir;
    // The dot in the folder's name looks like the start of an extension. Treated as one, the
    // sidecar would be called Trip.json.
    const auto folder = dir / "Trip.2019";
    std::filesystem::create_directories(folder);
    const auto editors = std::vector<std::shared_ptr<TagEditor>>{emptyEditor(dir / "a.jpg"), emptyEditor(folder)};
    editors[0]->setValue("a", artist);
    dir.write("a.json", "old content");
    const auto task = performed<ExportTagValuesTask>(exportOf(editors, "JSON"));
    EXPECT_TRUE(errorTexts(*task).empty());
    // The map is compared as a whole: the artist is the only value, and the old text, which is not
    // even JSON, neither stops the export nor survives it.
    EXPECT_EQ(JSONSidecarReader().readContentsOf(dir / "a.json").values,
              (std::map<TagName, std::string>{{artist, "a"}}));
    EXPECT_TRUE(std::filesystem::exists(dir / "Trip.2019.json")) << "a folder keeps its whole name";

    const auto sidecar = dir / "b.xmp";
    // The tool creates b.xmp from nothing but these two tags. One of them is then set in the
    // editor and the other is not, which tells an update from a rewrite.
    testsupport::exiftool({"-q", "-XMP:Label=kept", "-XMP:Title=old", sidecar.string()});
    const auto b = emptyEditor(dir / "b.jpg");
    b->setValue("new", xmpTitle);
    EXPECT_TRUE(errorTexts(*performed<ExportTagValuesTask>(exportOf({b}, "xmp"))).empty());
    EXPECT_EQ(tasktest::toolValue(sidecar, "XMP:Title"), "new");
    EXPECT_EQ(tasktest::toolValue(sidecar, "XMP:Label"), "kept") << "the tool updates its own sidecar in place";
}

TEST(ExportTagValuesTask, SidecarNamesTakeTheTypeInASCIILowerCaseUnderATurkishLocale) {
    const ScopedProcessLocale turkish("tr_TR.UTF-8"); // where the C library keeps "I" as it is
    // Without this locale installed the loop would prove nothing, so the test stops here.
    ASSERT_TRUE(turkish.ok());
    testsupport::TempDir dir;
    const auto editor = emptyEditor(dir / "a.jpg");
    editor->setValue("an artist", artist);
    for (const auto& [type, name] : {std::pair{"EXIF", "a.exif"}, {"MIE", "a.mie"}, {"XMP", "a.xmp"}}) {
        EXPECT_TRUE(errorTexts(*performed<ExportTagValuesTask>(exportOf({editor}, type, dir / "out"))).empty());
        EXPECT_TRUE(std::filesystem::exists(dir / "out" / name)) << name;
    }
    // Three types, three files: no type left a second sidecar under another spelling.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"), std::filesystem::directory_iterator()),
              3);
}

TEST(ExportTagValuesTask, EditorsMappedToOneSidecarAfterTheFirstAreSkipped) {
    testsupport::TempDir dir;
    // The two names differ only in their extension, which the sidecar's type replaces, so both
    // lead to the same IMG_1 sidecar.
    const auto jpeg = emptyEditor(dir / "IMG_1.JPG");
    const auto raw = emptyEditor(dir / "IMG_1.CR2");
    jpeg->setValue("from the jpeg", artist);
    raw->setValue("from the raw", artist);
    for (const std::string type : {"csv", "xmp"}) {
        SCOPED_TRACE(type);
        const auto out = dir / ("out-" + type);
        const auto task = performed<ExportTagValuesTask>(exportOf({jpeg, raw}, type, out));
        const auto sidecar = out / ("IMG_1." + type);
        // The order of the editors decides: the first one gets the sidecar, and the message for
        // the second names its own file, the sidecar and the file it was written for.
        EXPECT_EQ(errorTexts(*task), Strings{(dir / "IMG_1.CR2").string() + " is not exported: its sidecar " +
                                             sidecar.string() + " is written for " + (dir / "IMG_1.JPG").string()});
        // A skipped editor counts as done, so the progress still reaches the end.
        EXPECT_EQ(task->progress(), 1.0);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), std::filesystem::directory_iterator()), 1);
    }
    EXPECT_EQ(testsupport::readFile(dir / "out-csv/IMG_1.csv"), "EXIF:Artist,from the jpeg\n");
}

TEST(ExportTagValuesTask, ASharedSidecarGoesToTheFirstFileThatHasSomethingForIt) {
    testsupport::TempDir dir;
    // Three names lead to a.xmp. Two of them differ in letter case alone, so the test needs a file
    // system that keeps such names apart.
    const auto empty = dir.write("a.jpg", testsupport::tinyJpeg());
    const auto second = dir.write("a.jpeg", testsupport::tinyJpeg());
    const auto third = dir.write("a.JPG", testsupport::tinyJpeg());
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=second", second.string()});
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP:Title=third", third.string()});
    const auto out = dir / "out";

    const auto task =
        performed<ExportTagValuesTask>(exportOf(tasktest::readEditors({empty, second, third}), "xmp", out));
    // The first file has no XMP and so does not claim the sidecar; it passes to the second, and
    // the third is turned away in favour of the second, not of the first. The errors follow the
    // order of the editors.
    EXPECT_EQ(errorTexts(*task), (Strings{empty.string() + " is not exported: it holds nothing for the XMP sidecar",
                                          third.string() + " is not exported: its sidecar " + (out / "a.xmp").string() +
                                              " is written for " + second.string()}));
    EXPECT_EQ(tasktest::toolValue(out / "a.xmp", "XMP:Title"), "second");
}

TEST(ExportTagValuesTask, AnXMPSidecarIsAnXMPPacketWhateverTheDocument) {
    testsupport::TempDir dir;
    const auto layout = dir.write("layout.inx", inDesignDocument());
    // The test has a point only if the tool takes the file for an InDesign document and not for
    // plain XML or XMP.
    ASSERT_EQ(tasktest::toolValue(layout, "File:FileType"), "INX");
    const auto out = dir / "out";

    const auto task = performed<ExportTagValuesTask>(exportOf(tasktest::readEditors({layout}), "xmp", out));
    // The streamed text is evaluated only when the check fails, and then there is at least one
    // error, so front() is never called on an empty list.
    EXPECT_TRUE(errorTexts(*task).empty()) << errorTexts(*task).front();
    const auto sidecar = out / "layout.xmp";
    EXPECT_EQ(tasktest::toolValue(sidecar, "File:FileType"), "XMP");
    EXPECT_EQ(tasktest::toolValue(sidecar, "XMP:Title"), "Layout title");
    // The document's own root element must be absent: the sidecar holds the metadata and is not a
    // copy of the layout.
    EXPECT_EQ(testsupport::readFile(sidecar).find("<Document"), std::string::npos);
}

TEST(ExportTagValuesTask, TypesThatCannotBeWritten) {
    testsupport::TempDir dir;
    const std::vector<std::shared_ptr<TagEditor>> editors{emptyEditor(dir / "a.jpg")};
    // No type, an unrecognised name and an empty one all count as missing. "jpg" is a recognised
    // type that cannot be written as a sidecar, so it gets the other message.
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(ExportTagValuesTask::Settings(editors))),
              Strings{"Sidecar type is missing"});
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(exportOf(editors, "nope"))),
              Strings{"Sidecar type is missing"});
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(exportOf(editors, ""))), Strings{"Sidecar type is missing"});
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(exportOf(editors, "jpg"))),
              Strings{"Sidecar type is unknown"});
    EXPECT_TRUE(ExportTagValuesTask::canImportSidecar(dir / "a.XMP"));

    {
        // The braces bound the life of this engine choice. Within them XMP is no longer a type
        // that can be written, and canImportSidecar, true just before, gives false for the same
        // path.
        valuetasktest::ScopedEngines engines(EngineOption::coreImage());
        EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(exportOf(editors, "xmp"))),
                  Strings{"Sidecar type is unknown"});
        EXPECT_FALSE(ExportTagValuesTask::canImportSidecar(dir / "a.XMP"));
    }
    // Here the engine is chosen for the task alone, so the type is still accepted and the error
    // names the engine instead. With no editors there is nothing to do, and the same engine raises
    // no error.
    const auto withoutTool = performed<ExportTagValuesTask>(exportOf(editors, "xmp"), EngineOption::coreImage());
    const auto withoutEditors = performed<ExportTagValuesTask>(exportOf({}, "xmp"), EngineOption::coreImage());
    EXPECT_EQ(errorTexts(*withoutTool), Strings{"Engine is not available"});
    EXPECT_TRUE(errorTexts(*withoutEditors).empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "a.xmp"));
}

TEST(ExportTagValuesTask, ToolSidecarsHoldTheFilesBlocksAsTheyAreWithTheEdits) {
    testsupport::TempDir dir;
    const auto source = storagetest::richJpeg(dir, "IMG_1.jpg");
    const auto profile = dir.write("profile.icc", colourProfile());
    // The <= form makes the tool read the tag's value from a file, which embeds the profile as it
    // is. It has to happen before the editor reads the source.
    testsupport::exiftool({"-q", "-overwrite_original", "-ICC_Profile<=" + profile.string(), source.string()});
    const auto editor = tasktest::readEditors({source}).front();
    editor->setValue("edited artist", artist);
    const auto out = dir / "out";

    EXPECT_TRUE(errorTexts(*performed<ExportTagValuesTask>(exportOf({editor}, "exif", out))).empty());
    const auto exif = out / "IMG_1.exif";
    // -a keeps tags of the same name, -G1 prints the directory and -n gives raw numbers, so a
    // Compression in IFD0 could not hide behind the one in IFD1.
    const auto blocks = toolLines(exif, {"-a", "-G1", "-s", "-s", "-n", "-EXIF:all"});
    EXPECT_NE(blocks.find("[IFD1] Compression: 6"), std::string::npos) << blocks;
    EXPECT_EQ(blocks.find("[IFD0] Compression"), std::string::npos) << blocks;
    EXPECT_EQ(toolLines(exif, {"-b", "-ThumbnailImage"}), toolLines(source, {"-b", "-ThumbnailImage"}))
        << "the thumbnail stays in IFD1";
    EXPECT_EQ(tasktest::toolValue(exif, "EXIF:Artist"), "edited artist");
    EXPECT_EQ(tasktest::toolValue(exif, "EXIF:Copyright"), "old");

    // The same editor still carries its artist edit, which has no place in a profile. The export
    // leaves it out without an error.
    const auto task = performed<ExportTagValuesTask>(exportOf({editor}, "icc", out));
    EXPECT_TRUE(errorTexts(*task).empty());
    EXPECT_EQ(task->progress(), 1.0);
    EXPECT_EQ(testsupport::readFile(out / "IMG_1.icc"), colourProfile()) << "the profile is written as one block";
    EXPECT_EQ(testsupport::readFile(out / "IMG_1.icc"), toolLines(source, {"-b", "-ICC_Profile"}));

    // A camera's picture: its EXIF block, maker notes and thumbnail included, byte for byte.
    const auto camera = dir.write("Ricoh.jpg", testsupport::readFile(testsupport::sharedFixture("Ricoh.jpg")));
    // No edit is made here, which is what allows an exact comparison: the sidecar has to equal the
    // block the tool extracts from the picture.
    EXPECT_TRUE(
        errorTexts(*performed<ExportTagValuesTask>(exportOf(tasktest::readEditors({camera}), "exif", out))).empty());
    EXPECT_EQ(testsupport::readFile(out / "Ricoh.exif"), toolLines(camera, {"-b", "-EXIF"}));
}

TEST(ExportTagValuesTask, AFileThatCannotBeExportedIsNamedAloneAndTheOthersAreWritten) {
    testsupport::TempDir dir;
    std::vector<std::filesystem::path> files;
    for (int index = 0; index < 4; ++index)
        files.push_back(storagetest::richJpeg(dir, "IMG_" + std::to_string(index) + ".jpg"));
    // A plain XML file named .xmp: the tool reads it as XML, and no sidecar can hold anything of it.
    const auto plain = dir.write("notes.xmp", "<?xml version=\"1.0\"?>\n<note><to>Ann</to><from>Bob</from></note>\n");
    // Put in the middle, so that files before and after it show whether one refusal stops the
    // rest. The order is now IMG_0, IMG_1, notes, IMG_2, IMG_3.
    files.insert(files.begin() + 2, plain);
    const auto editors = tasktest::readEditors(files);
    editors[0]->setValue("edited", xmpTitle);
    const auto out = dir / "out";

    const auto task = performed<ExportTagValuesTask>(exportOf(editors, "xmp", out));
    const Strings refused{plain.string() + " is not exported: it holds nothing for the XMP sidecar"};
    EXPECT_EQ(errorTexts(*task), refused);
    // Only the first picture was edited; the others keep the title "1.10" they were made with, its
    // last zero included.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(tasktest::toolValue(out / ("IMG_" + std::to_string(index) + ".xmp"), "XMP:Title"),
                  index == 0 ? "edited" : "1.10");
    EXPECT_FALSE(std::filesystem::exists(out / "notes.xmp"));
    EXPECT_EQ(errorTexts(*performed<ExportTagValuesTask>(exportOf({editors[2]}, "xmp", out))), refused)
        << "alone it says so too";

    // A file that holds no profile has no ICC sidecar, and says so; the one that holds one gets it.
    const auto profile = dir.write("profile.icc", colourProfile());
    testsupport::exiftool({"-q", "-overwrite_original", "-ICC_Profile<=" + profile.string(), files[1].string()});
    // The pictures are read again because the profile was embedded after the first editors had
    // been made. files[1] is still IMG_1, as the plain file was inserted behind it.
    const auto icc = performed<ExportTagValuesTask>(exportOf(tasktest::readEditors({files[0], files[1]}), "icc", out));
    EXPECT_EQ(errorTexts(*icc), Strings{files[0].string() + " is not exported: it holds nothing for the ICC sidecar"});
    EXPECT_EQ(testsupport::readFile(out / "IMG_1.icc"), colourProfile());
    EXPECT_FALSE(std::filesystem::exists(out / "IMG_0.icc"));
}

} // namespace valuetasktest
