/*
 * Imports tag values into editors from JSON and CSV sidecars, ExifTool's own sidecar kinds and
 * other pictures, and checks what becomes an edit and what is reported. The usual path is importOf
 * for the settings, performed to run the task, errorTexts for the messages, and the editor's
 * written values for the result. Messages are mostly compared whole, so a change of wording or of
 * order in the task shows up here. Several tests go on to save the editor and read the file back
 * with ExifTool, which proves that the values accepted can really be written. Others export a
 * sidecar first and import that.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"

#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/ValueTaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace valuetasktest {
using tasktest::errorTexts;
using tasktest::performed;
using tasktest::Strings;

namespace {

using testtags::objectName;

// Only sets the source on the settings. Exclusions are added by the tests that need them, and
// settings built without this helper have no source at all, which is an error of its own.
ImportTagValuesTask::Settings importOf(const std::filesystem::path& source,
                                       std::vector<std::shared_ptr<TagEditor>> editors) {
    ImportTagValuesTask::Settings settings(std::move(editors));
    settings.source = storagetest::source(source);
    return settings;
}

} // namespace

TEST(ImportTagValuesTask, SidecarValuesBecomeEditsLessTheExcludedAndTheFileSystemTags) {
    testsupport::TempDir dir;
    // The sidecar's extension is in capitals and must still be taken as JSON. The File group mixes
    // two names that get reported, SymLink and TestName, with two that are dropped without a word,
    // FileName and FileModifyDate.
    const auto sidecar = dir.write("values.JSON", R"({
        "EXIF": {"Artist": "json artist", "Copyright": "excluded by name"},
        "XMP": {"Title": "excluded by stream"},
        "IPTC": {"Keywords": ["k1", "k2"], "ObjectName": "object"},
        "File": {"SymLink": "/tmp/evil", "FileName": "renamed.jpg", "TestName": "x.jpg",
                 "FileModifyDate": "2001:02:03 04:05:06"}
    })");
    const auto one = emptyEditor(dir / "one.jpg");
    const auto two = emptyEditor(dir / "two.jpg");
    auto settings = importOf(sidecar, {one, two});
    // Exclusion works at two levels: this one drops a single tag and leaves Artist of the same
    // stream in, the next drops everything in XMP.
    settings.excludedTagNames = {TagName("EXIF", "Copyright")};
    settings.excludedTagStreams = {TagStream("XMP")};
    const auto task = performed<ImportTagValuesTask>(std::move(settings));

    // The tool's file-system pseudo-tags are no catalogue tags: named, and left out like the file's own tags.
    EXPECT_EQ(errorTexts(*task), Strings{"The sidecar " + sidecar.string() +
                                         " names tags or groups that are not known; their values are left out: "
                                         "File:SymLink, File:TestName"});
    EXPECT_EQ(task->progress(), 1.0);
    // One import serves several editors, and both must end up with the same three edits. A list of
    // keywords is written as one text joined by commas.
    for (const auto& editor : {one, two}) {
        EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{artist, keywords, objectName}));
        EXPECT_EQ(editor->writtenValue(keywords), "k1,k2");
    }
}

TEST(ImportTagValuesTask, AnEmbeddedImagesValuesStayOut) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto camera = storagetest::cameraTiff(dir, "camera.tif");
    const auto editor = tasktest::readEditors({camera}).front();
    // The same camera file is exported in both formats, so that the three sources below, two
    // sidecars and the picture itself, can be held to the same result.
    for (const std::string type : {"json", "csv"}) {
        ExportTagValuesTask::Settings exporting({editor});
        exporting.sidecarType = type;
        exporting.destinationURL = dir / "sidecars";
        EXPECT_TRUE(errorTexts(*performed<ExportTagValuesTask>(exporting)).empty());
    }
    for (const auto& source : {dir / "sidecars/camera.json", dir / "sidecars/camera.csv", camera}) {
        SCOPED_TRACE(source.filename().string());
        // The target is written anew in each round, so no value of an earlier source can make a
        // later round pass.
        const auto target = tasktest::readEditors({dir.write("target.jpg", testsupport::tinyJpeg())}).front();
        EXPECT_TRUE(errorTexts(*performed<ImportTagValuesTask>(importOf(source, {target}))).empty());
        EXPECT_EQ(target->writtenValue(TagName("EXIF", "Make")), "Outer");
        EXPECT_FALSE(target->writtenValue(TagName("EXIF", "DigitalZoomRatio"))) << "the embedded image's only";
    }
}

TEST(ImportTagValuesTask, AnEmptyLastValueOfAnExportedCSVSidecarComesBack) {
    testsupport::TempDir dir;
    // An empty text the file holds, in the tag that sorts last.
    const TagName source("XMP", "Source");
    // In ExifTool's syntax ^= writes an empty text where a plain = would delete the tag. Deleting
    // XMPToolkit matters too: its name comes after Source in the alphabet, and Source has to be
    // the last tag.
    const auto file =
        testsupport::taggedTinyJpeg(dir, "source.jpg", {"-EXIF:Artist=Ann", "-XMP-dc:Source^=", "-XMPToolkit="});
    const auto editor = tasktest::readEditors({file}).front();
    // These two checks hold the test to its subject: the tag must be last and its value empty, not
    // absent, or the CSV row below would not show the case.
    ASSERT_EQ(editor->currentTagNames().back(), source);
    ASSERT_EQ(editor->originalValue(source), "");
    ExportTagValuesTask::Settings exporting({editor});
    exporting.sidecarType = "csv";
    exporting.destinationURL = dir / "sidecars";
    ASSERT_EQ(errorTexts(*performed<ExportTagValuesTask>(exporting)), Strings{});
    const auto csv = testsupport::readFile(dir / "sidecars/source.csv");
    // The last row ends right after its comma. A reader that dropped trailing empty fields would
    // see one field here instead of a name and a value.
    EXPECT_TRUE(csv.ends_with("\nXMP:XMP-dc:Source,\n")) << csv;

    const auto target = tasktest::readEditors(
        {testsupport::taggedTinyJpeg(dir, "target.jpg", {"-EXIF:Artist=Bob", "-XMP-dc:Source=kept before"})});
    const auto task = performed<ImportTagValuesTask>(importOf(dir / "sidecars/source.csv", target));
    EXPECT_EQ(errorTexts(*task), Strings{});
    EXPECT_EQ(target.front()->writtenValue(artist), "Ann");
    // An empty text is an edit and not the same as no value: had the row been skipped, the
    // target's "kept before" would have stayed.
    EXPECT_EQ(target.front()->writtenValue(source), "") << "the empty text clears the tag";
}

TEST(ImportTagValuesTask, AFileTagHoldingACommaIsLeftOutAndNamed) {
    testsupport::TempDir dir;
    const TagName fileTags("File", "MDItemUserTags");
    // Unquoted, the second field reads Smith\, John,Red: the backslash marks the first comma as
    // part of an element, so the list has two elements and one of them contains a comma. That
    // value alone is refused; Artist from the row before still goes in.
    const auto sidecar = dir.write("values.csv", "EXIF:Artist,Ann\nFile:MDItemUserTags,\"Smith\\, John,Red\"\n");
    const auto target = dir.write("target.jpg", testsupport::tinyJpeg());
    const auto editor = tasktest::readEditors({target}).front();
    const auto task = performed<ImportTagValuesTask>(importOf(sidecar, {editor}));
    EXPECT_EQ(errorTexts(*task),
              Strings{target.string() + " cannot hold File:MDItemUserTags: these values are left out"});
    EXPECT_EQ(editor->writtenValue(artist), "Ann");
    EXPECT_EQ(editor->writtenValue(fileTags), std::nullopt);
}

TEST(ImportTagValuesTask, FilesAreReadByTheTool) {
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    const auto source = storagetest::richJpeg(dir, "source.jpg");
    // Gives the source a file date of its own, which the import must not carry over to the target.
    testsupport::exiftool({"-q", "-FileModifyDate=2001:02:03 04:05:06", source.string()});
    // Taken through the same reading as the import, so the comparison does not depend on how the
    // fixture's position is written out as text.
    const auto sourceLatitude = tasktest::readEditors({source}).front()->originalValue(TagName("EXIF", "GPSLatitude"));
    const auto target = tasktest::readEditors({dir.write("target.jpg", testsupport::tinyJpeg())}).front();
    auto settings = importOf(source, {target});
    settings.excludedTagStreams = {TagStream("XMP")};
    settings.excludedTagNames = {TagName("EXIF", "Copyright")};
    const auto task = performed<ImportTagValuesTask>(std::move(settings));

    EXPECT_TRUE(errorTexts(*task).empty());
    EXPECT_EQ(target->writtenValue(artist), "me");
    // A keyword that looks like a number has to stay text; read as a number, 1e5 would come back
    // as 100000.
    EXPECT_EQ(target->writtenValue(keywords), "1e5,b");
    EXPECT_EQ(target->writtenValue(TagName("EXIF", "GPSLatitude")), sourceLatitude);
    EXPECT_FALSE(target->writtenValue(xmpTitle));
    EXPECT_FALSE(target->writtenValue(TagName("EXIF", "Copyright")));
    // Nothing of the File stream may become an edit, since those tags describe the source file
    // itself, such as its name and dates, and not the picture.
    for (const auto& name : target->writtenTagNames())
        EXPECT_NE(name.stream, TagStream::streamFile()) << name.rawValue();
    EXPECT_EQ(target->writtenValue(TagName("File", "FileName")), std::nullopt);
}

TEST(ImportTagValuesTask, ValuesTheFileCannotHoldAreLeftOutAndNamedAndTheOthersImported) {
    testsupport::TempDir dir;
    const auto source = testsupport::taggedTinyJpeg(dir, "source.jpg", {"-IPTC:City=Paris", "-XMP:Title=Harbour"});
    ExportTagValuesTask::Settings exporting({tasktest::readEditors({source}).front()});
    exporting.sidecarType = "json";
    exporting.destinationURL = dir / "sidecars";
    ASSERT_EQ(errorTexts(*performed<ExportTagValuesTask>(exporting)), Strings{});
    // The values come once through an exported sidecar and once straight from the picture. Both
    // ways must leave out the same tags and write the same ones.
    for (const auto& from : {dir / "sidecars/source.json", source}) {
        SCOPED_TRACE(from.string());
        const auto target = tasktest::jfifLessAdobeJpeg(dir, "adobe.jpg");
        // Proves the starting point: the answer has a line for the Adobe transform and none for
        // JFIF, so the target really has no JFIF segment that could hold the resolution.
        ASSERT_EQ(testsupport::exiftool({"-s3", "-JFIF:all", "-Adobe:ColorTransform", target.string()}), "YCbCr\n");
        const auto editor = tasktest::readEditors({target}).front();
        const auto task = performed<ImportTagValuesTask>(importOf(from, {editor}));

        EXPECT_EQ(errorTexts(*task), Strings{target.string() + " cannot hold JFIF:ResolutionUnit, JFIF:XResolution, "
                                                               "JFIF:YResolution: these values are left out"});
        // ApplicationRecordVersion was not asked for above: ExifTool adds it when it creates the
        // IPTC record in the source, and it is imported along with City.
        EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{TagName("IPTC", "ApplicationRecordVersion"),
                                                                   TagName("IPTC", "City"), xmpTitle}));
        EXPECT_EQ(tasktest::save({editor}), Strings{});
        EXPECT_EQ(testsupport::exiftool({"-s3", "-IPTC:City", "-XMP:Title", target.string()}), "Paris\nHarbour\n");
    }
}

TEST(ImportTagValuesTask, APositionBeyondTheGlobeIsLeftOutWholeAndNamed) {
    testsupport::TempDir dir;
    // A latitude ends at 90 degrees, so 95 lies beyond it, while the longitude here is a valid
    // one. The JSON sidecar below gives the same four values.
    const auto photo = testsupport::taggedTinyJpeg(
        dir, "far.jpg",
        {"-GPSLatitude=95", "-GPSLatitudeRef=N", "-GPSLongitude=2.2945", "-GPSLongitudeRef=E", "-EXIF:Artist=Ann"});
    const auto json = dir.write("far.json", R"({"EXIF:GPS": {"GPSLatitude": 95, "GPSLatitudeRef": "N",
        "GPSLongitude": 2.2945, "GPSLongitudeRef": "E"}, "EXIF:IFD0": {"Artist": "Ann"}})");
    // Here it is the other coordinate that is out of range: latitude 12 is fine and longitude 200
    // lies beyond 180. The rows give no latitude reference, so the message for this source names
    // three tags, not four.
    const auto csv = dir.write("far.csv", "EXIF:GPS:GPSLatitude,12\nEXIF:GPS:GPSLongitude,200\n"
                                          "EXIF:GPS:GPSLongitudeRef,W\nEXIF:IFD0:Artist,Ann\n");
    for (const auto& from : {photo, json, csv}) {
        SCOPED_TRACE(from.filename().string());
        const auto target = dir.write("target.jpg", testsupport::tinyJpeg());
        const auto editor = tasktest::readEditors({target}).front();
        const auto task = performed<ImportTagValuesTask>(importOf(from, {editor}));
        const std::string position = from == csv ? "EXIF:GPSLatitude, EXIF:GPSLongitude, EXIF:GPSLongitudeRef"
                                                 : "EXIF:GPSLatitude, EXIF:GPSLatitudeRef, EXIF:GPSLongitude, "
                                                   "EXIF:GPSLongitudeRef";
        EXPECT_EQ(errorTexts(*task),
                  Strings{target.string() + " cannot hold " + position + ": these values are left out"});
        EXPECT_EQ(editor->writtenValue(artist), "Ann");
        // One bad coordinate takes the whole position with it. If the good half were kept, the
        // file would end up with a latitude or a longitude alone.
        for (const char* key : {"GPSLatitude", "GPSLatitudeRef", "GPSLongitude", "GPSLongitudeRef"})
            EXPECT_FALSE(editor->writtenValue(TagName("EXIF", key))) << key << ": nothing of the position";
        EXPECT_EQ(tasktest::save({editor}), Strings{});
        EXPECT_EQ(testsupport::exiftool(
                      {"-s3", "-GPSLatitude", "-GPSLongitude", "-GPSLatitudeRef", "-GPSLongitudeRef", target.string()}),
                  "");
    }
}

// A value that is none of the tag's values (Orientation 99, which ExifTool's validation names) and a text that the tag
// cannot take ("abc" for a number) are left out and named, from a sidecar or another picture: the file keeps its own
// and takes the rest. A file that holds such a value takes it back from its own sidecar as no edit.
TEST(ImportTagValuesTask, AValueTheTagCannotHaveIsLeftOutAndNamedAndTheFileKeepsItsOwn) {
    testsupport::TempDir dir;
    // The # after the tag name makes ExifTool write the raw number, so 99 gets into the file
    // although it is no named orientation.
    const auto odd = testsupport::taggedTinyJpeg(dir, "odd.jpg", {"-EXIF:Orientation#=99", "-EXIF:ISO=64"});
    const auto json = dir.write("values.json", R"({"EXIF:IFD0": {"Orientation": 99, "Artist": "Ann"},
        "EXIF:ExifIFD": {"ISO": "abc"}})");
    const auto csv = dir.write("values.csv", "EXIF:IFD0:Orientation,99\nEXIF:ExifIFD:ISO,abc\nEXIF:IFD0:Artist,Ann\n");
    // The names left out are listed alphabetically, ISO before Orientation, although the sidecars
    // give Orientation first. The third source takes nothing: its ISO is 64 like the target's, and
    // an equal value is no edit.
    const struct {
        std::filesystem::path from;
        std::string leftOut;
        std::vector<TagName> taken;
    } cases[] = {
        {json, "EXIF:ISO, EXIF:Orientation", {artist}},
        {csv, "EXIF:ISO, EXIF:Orientation", {artist}},
        {odd, "EXIF:Orientation", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.filename().string());
        const auto target = testsupport::taggedTinyJpeg(dir, "target.jpg", {"-EXIF:Orientation#=6", "-EXIF:ISO=64"});
        const auto editor = tasktest::readEditors({target}).front();
        const auto task = performed<ImportTagValuesTask>(importOf(c.from, {editor}));
        EXPECT_EQ(errorTexts(*task),
                  Strings{target.string() + " cannot hold " + c.leftOut + ": these values are left out"});
        EXPECT_EQ(editor->writtenTagNames(), c.taken);
        EXPECT_EQ(tasktest::save({editor}), Strings{});
        // Numbers are asked for with -n, so the 6 and 64 set above can be compared directly: the
        // save must not have touched either.
        EXPECT_EQ(testsupport::exiftool({"-n", "-s3", "-EXIF:Orientation", "-EXIF:ISO", target.string()}), "6\n64\n");
    }

    // The same sidecar value that is refused for another picture raises no error here, because the
    // file already holds it and there is nothing to change.
    const auto own = tasktest::readEditors({odd}).front();
    ExportTagValuesTask::Settings exporting({own});
    exporting.sidecarType = "json";
    exporting.destinationURL = dir / "sidecars";
    ASSERT_EQ(errorTexts(*performed<ExportTagValuesTask>(exporting)), Strings{});
    EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(dir / "sidecars/odd.json", {own}))), Strings{});
    EXPECT_FALSE(own->isEdited()) << "its own Orientation 99 is no edit";
}

namespace {

/// A PDF of one empty page, with its cross-reference table.
std::string onePagePdf() {
    const std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                           "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                           "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 10 10] >>"};
    std::string pdf = "%PDF-1.4\n";
    // The cross-reference table has to give the byte position of each object, so the positions are
    // collected while the text grows.
    std::vector<std::size_t> offsets;
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // Taken before the object is appended, so it points at the object's number. The header is
        // 9 bytes long, so the first object starts at 9; with its 49 bytes the second starts at
        // 58.
        offsets.push_back(pdf.size());
        pdf += std::to_string(index + 1) + " 0 obj\n" + objects[index] + "\nendobj\n";
    }
    // The position of the word xref itself, which the end of the file must repeat after startxref.
    const auto table = pdf.size();
    // The count is one more than the objects, 4 for these three, because entry 0 is the head of
    // the list of free objects and has its own line.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const auto offset : offsets) {
        const auto digits = std::to_string(offset);
        // Each entry must be exactly 20 bytes long: ten digits of position, five of generation,
        // the letter and the separators. Position 9 becomes "0000000009 00000 n " and a line end;
        // the space before the line end is part of the 20 bytes.
        pdf += std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    }
    // Size counts entry 0 as well, and Root names object 1, the catalog.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(table) + "\n%%EOF\n";
    return pdf;
}

} // namespace

// The trial sees what a file reads back otherwise (a PDF's JFIF resolution, a fraction in an integer): it is named as
// left out, and the save writes the rest.
TEST(ImportTagValuesTask, ValuesAFileReadsBackOtherwiseAreLeftOutAndTheRestSaved) {
    testsupport::TempDir dir;
    const auto jpeg = testsupport::taggedTinyJpeg(
        dir, "source.jpg", {"-JFIF:XResolution=144", "-JFIF:YResolution=144", "-XMP:Title=Harbour"});
    // The tag holds whole numbers, so 2.5 cannot come back from the file as it was given.
    const auto sidecar =
        dir.write("values.json", R"({"EXIF": {"FocalLengthIn35mmFormat": 2.5}, "XMP": {"Title": "Harbour"}})");
    struct Case {
        std::filesystem::path source;
        std::filesystem::path target;
        std::string leftOut;
    };
    // Each source is paired with the target that cannot keep one part of it: the PDF has no place
    // for the JPEG's resolution, and the JPEG none for the fraction. In both pairs the title must
    // survive as the single edit.
    const std::vector<Case> cases{
        {jpeg, dir.write("document.pdf", onePagePdf()), "JFIF:ResolutionUnit, JFIF:XResolution, JFIF:YResolution"},
        {sidecar, dir.write("target.jpg", testsupport::tinyJpeg()), "EXIF:FocalLengthIn35mmFormat"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.target.string());
        const auto editor = tasktest::readEditors({example.target}).front();
        const auto task = performed<ImportTagValuesTask>(importOf(example.source, {editor}));

        EXPECT_EQ(errorTexts(*task),
                  Strings{example.target.string() + " cannot hold " + example.leftOut + ": these values are left out"});
        EXPECT_EQ(editor->writtenTagNames(), std::vector<TagName>{xmpTitle});
        EXPECT_EQ(tasktest::save({editor}), Strings{});
        EXPECT_EQ(testsupport::exiftool({"-s3", "-XMP:Title", example.target.string()}), "Harbour\n");
    }
}

TEST(ImportTagValuesTask, CSVRowsOfTheWrongShapeAreReportedAndTheOthersImported) {
    testsupport::TempDir dir;
    // Row 2 splits into three fields because its value holds an unquoted comma. The last row has
    // no line end and must still be read.
    const auto sidecar = dir.write("values.csv", "EXIF:Artist,csv\nXMP:Title,a,b\nIPTC:ObjectName,object");
    const auto editor = emptyEditor(dir / "a.jpg");
    const auto task = performed<ImportTagValuesTask>(importOf(sidecar, {editor}));
    EXPECT_EQ(errorTexts(*task),
              Strings{"Row 2 of the sidecar " + sidecar.string() + " has 3 fields instead of a tag name and a value"});
    EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{artist, objectName}));

    // The byte C3 opens a two-byte UTF-8 character, but 28 cannot continue one, so the text is
    // invalid and the whole sidecar is refused rather than a single row.
    const auto broken = dir.write("broken.csv", "EXIF:Artist,\xC3\x28");
    const auto failed = performed<ImportTagValuesTask>(importOf(broken, {editor}));
    EXPECT_EQ(errorTexts(*failed),
              Strings{"The sidecar " + broken.string() + " is not imported: it is no UTF-8 text (line 1)"});
    EXPECT_EQ(failed->progress(), 1.0);
    // The same editor is used again on purpose: it still has the value of the first import, so the
    // refused sidecar neither replaced nor cleared it.
    EXPECT_EQ(editor->writtenValue(artist), "csv") << "no editor changes";

    // With no editors to fill, a good sidecar is no error.
    const auto none = performed<ImportTagValuesTask>(importOf(dir.write("good.csv", "EXIF:Artist,x"), {}));
    EXPECT_TRUE(errorTexts(*none).empty());
}

TEST(ImportTagValuesTask, DamagedSidecarsAreNamedWithThePlaceAndKindOfTheirFaultAndSetNothing) {
    // Each case is one damaged sidecar with the start of the reason expected for it. The places
    // are those of the parser: the truncated text is 28 characters long and fails at column 28,
    // and 1e400, too large for a double, ends at column 27. In the Latin-1 text the fault shows at
    // column 31, the quote after the byte E9, because E9 announces further bytes and the quote is
    // not one of them.
    const struct {
        const char* name;
        // A std::string and not a plain literal, because one text contains a NUL: given with its
        // length of 32, it runs on past the NUL to the b, where a C string would stop.
        std::string text;
        const char* reason;
    } cases[] = {
        {"truncated.json", "{\"EXIF:IFD0\": {\"Artist\": \"x\"",
         "it is no valid JSON text (line 1, column 28: syntax error while parsing object - unexpected end of input"},
        {"array.json", "[1,2,3]", "it holds a JSON array instead of an object of groups, each an object of tags"},
        {"text.json", "\"hello\"", "it holds a JSON string instead of an object of groups, each an object of tags"},
        {"group.json", R"({"EXIF:IFD0":"Artist"})",
         R"(its group "EXIF:IFD0" holds a JSON string instead of an object of tags)"},
        {"empty.json", "",
         "it is no valid JSON text (line 1, column 1: syntax error while parsing value - unexpected end of input"},
        {"latin1.json", "{\"EXIF:IFD0\": {\"Artist\": \"caf\xE9\"}}",
         "it is no valid JSON text (line 1, column 31: syntax error while parsing value - invalid string: "
         "ill-formed UTF-8 byte; last read: '\"caf\xEF\xBF\xBD\"')"},
        {"huge.json", "{\"EXIF:IFD0\": {\"ISO\": 1e400}}",
         "it is no valid JSON text (line 1, column 27: number overflow parsing '1e400')"},
        {"nul.json", R"({"EXIF:IFD0": {"Artist": "a\u0000b"}})",
         "the value of EXIF:IFD0:Artist holds a NUL character, which no tag can keep"},
        {"nul.csv", std::string("EXIF:Copyright,c\nEXIF:Artist,a\0b\n", 32),
         "the value of EXIF:Artist on row 2 holds a NUL character, which no tag can keep"},
        {"latin1.csv", "EXIF:Copyright,c\nEXIF:Artist,caf\xE9\n", "it is no UTF-8 text (line 2)"},
        {"quote.csv", "EXIF:Artist,\"a\"b\n", "it is no valid CSV text (Can't have non-quote here: b (line 1))"},
    };
    testsupport::TempDir dir;
    const auto picture = dir.write("a.jpg", testsupport::tinyJpeg());
    for (const auto& damaged : cases) {
        const auto sidecar = dir.write(damaged.name, damaged.text);
        const auto editor = emptyEditor(picture);
        const auto errors = errorTexts(*performed<ImportTagValuesTask>(importOf(sidecar, {editor})));
        ASSERT_EQ(errors.size(), 1u) << damaged.name;
        // rfind from position 0 finds the text only at the very start, so this checks a prefix;
        // whatever the parser adds after the reason is left free.
        EXPECT_EQ(errors.front().rfind("The sidecar " + sidecar.string() + " is not imported: " + damaged.reason, 0),
                  0u)
            << errors.front();
        EXPECT_TRUE(editor->writtenTagNames().empty()) << damaged.name;
        // A refused import may change neither file on disk, so both are compared byte for byte
        // with what was written.
        EXPECT_EQ(testsupport::readFile(sidecar), damaged.text) << damaged.name;
        EXPECT_EQ(testsupport::readFile(picture), testsupport::tinyJpeg()) << damaged.name;
    }
}

TEST(ImportTagValuesTask, AToolSidecarWhoseContentIsOfAnotherKindIsNamedAndSetsNothing) {
    testsupport::TempDir dir;
    const auto picture = dir.write("a.jpg", testsupport::tinyJpeg());
    // The content decides, not the ending: the same plain text is refused under three sidecar
    // extensions, one of them in capitals, and the message names the kind that the extension
    // promised.
    for (const auto& [name, kind] : {std::pair{"text.exif", "EXIF"}, {"text.XMP", "XMP"}, {"text.mie", "MIE"}}) {
        SCOPED_TRACE(name);
        const std::string content = "Artist: me\n";
        const auto sidecar = dir.write(name, content);
        const auto editor = emptyEditor(picture);
        EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(sidecar, {editor}))),
                  Strings{"The sidecar " + sidecar.string() +
                          " is not imported: ExifTool reads it as text (text/plain), "
                          "not as an " +
                          kind + " sidecar"});
        EXPECT_TRUE(editor->writtenTagNames().empty());
        EXPECT_EQ(testsupport::readFile(sidecar), content);
    }
    // The counterpart to the refused files: a real EXIF sidecar made by the tool itself goes
    // through, so the check on content does not shut out the good ones.
    const auto exif = dir / "real.exif";
    testsupport::exiftool({"-q", "-EXIF:Artist=Ann", "-o", exif.string(),
                           testsupport::taggedTinyJpeg(dir, "b.jpg", {"-EXIF:Artist=Ann"}).string()});
    const auto editor = emptyEditor(picture);
    EXPECT_TRUE(errorTexts(*performed<ImportTagValuesTask>(importOf(exif, {editor}))).empty());
    EXPECT_EQ(editor->writtenValue(artist), "Ann");
}

TEST(ImportTagValuesTask, ChoicesOfTheSidecarReaderAreNamedWithWhatWasTaken) {
    testsupport::TempDir dir;
    // Three questionable choices in valid JSON: a key given twice, an object where a value
    // belongs, and an object inside a list. None stops the import; each is named in a message that
    // says what was done.
    const auto sidecar = dir.write("values.json", R"({
        "EXIF:IFD0": {"Artist": "first", "Artist": "last", "Make": {"name": "x"}},
        "IPTC": {"Keywords": ["k1", {"k": 2}, "k3"]}
    })");
    const auto editor = emptyEditor(dir / "a.jpg");
    const auto errors = errorTexts(*performed<ImportTagValuesTask>(importOf(sidecar, {editor})));
    const auto in = "In the sidecar " + sidecar.string() + ", ";
    EXPECT_EQ(errors, (Strings{in + "EXIF:IFD0:Artist is given twice: the last one is taken",
                               in + "the value of EXIF:IFD0:Make is a JSON object, which no tag holds: it is left out",
                               in + "the value of IPTC:Keywords is a list with elements that are objects or lists: "
                                    "they are left out"}));
    EXPECT_EQ(editor->writtenValue(artist), "last");
    // Only the object in the middle of the list is dropped; the elements on both sides of it stay,
    // in order.
    EXPECT_EQ(editor->writtenValue(keywords), "k1,k3");
}

TEST(ImportTagValuesTask, SidecarsThatSetNothingSaySoAndTheirUnknownNamesAreNamed) {
    testsupport::TempDir dir;
    const struct {
        const char* name;
        std::string content;
        std::string unknown; // the names reported as unknown, none when empty
        // True when no value remains to import. It adds the closing message to the expected errors
        // and decides below whether the editor may count as edited.
        bool givesNothing;
    } cases[] = {
        {"typos.json", R"({"EXIF:IFD0": {"Artsit": "typo"}, "Bogus:Group": {"Artist": "x"}})",
         "Bogus:Group, EXIF:IFD0:Artsit", true},
        {"typo.csv", "EXIF:IFD0:Artsit,typo\n", "EXIF:IFD0:Artsit", true},
        {"nocolon.csv", " NoColon ,x\nEXIF:Artist,kept\n", "NoColon", false},
        {"empty.csv", "", "", true},
        {"blank.csv", "\n\n", "", true},
        {"empty.json", "{}", "", true},
        {"groups.json", R"({"EXIF": {}, "XMP": {}})", "", true},
    };
    // Up to two messages are expected, the unknown names before the note that nothing was set. For
    // typos.json that is both; for nocolon.csv just the first, with the spaces around NoColon
    // trimmed, because the Artist row still gives a value. An unknown group is named once as a
    // group, an unknown tag with its group.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto sidecar = dir.write(c.name, c.content);
        const auto editor = emptyEditor(dir / "a.jpg");
        Strings expected;
        if (!c.unknown.empty())
            expected.push_back("The sidecar " + sidecar.string() +
                               " names tags or groups that are not known; their values are left out: " + c.unknown);
        if (c.givesNothing)
            expected.push_back(sidecar.string() + " gives no value that can be imported: nothing was set");
        EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(sidecar, {editor}))), expected);
        EXPECT_EQ(editor->isEdited(), !c.givesNothing);
    }
}

TEST(ImportTagValuesTask, ACSVSidecarGivingATagTwiceIsNamedAndItsLastValueTaken) {
    testsupport::TempDir dir;
    // Rows 1 and 3 name the same tag, since the spaces around the colon do not count; row 2 names
    // it with its group and is not reported as a repetition. Row 4 has no comma and so just one
    // field. Its message comes first although the row is last.
    const auto sidecar = dir.write("values.csv", "EXIF:Artist,first\nEXIF:IFD0:Artist,grouped\nEXIF : Artist,last\n"
                                                 "XMP:Title\n");
    const auto editor = emptyEditor(dir / "a.jpg");
    EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(sidecar, {editor}))),
              (Strings{"Row 4 of the sidecar " + sidecar.string() + " has one field instead of a tag name and a value",
                       "In the sidecar " + sidecar.string() +
                           ", EXIF:Artist is given again on row 3: the last one is taken"}));
    EXPECT_EQ(editor->writtenValue(artist), "last");
}

TEST(ImportTagValuesTask, SourcesThatCannotBeImported) {
    testsupport::TempDir dir;
    const auto editor = emptyEditor(dir / "a.jpg");
    EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(ImportTagValuesTask::Settings({editor}))),
              Strings{"Sidecar URL is missing"});
    // Neither this file nor the next one exists. The message is about the type all the same, so
    // the extension is judged before the disk is touched.
    EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(dir / "a.nope", {editor}))),
              Strings{"Source type is uknown"});
    EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(dir / "noextension", {editor}))),
              Strings{"Source type is uknown"});
    // A known extension gets past the check on the type, so here it is the reader that fails on
    // the missing file. Just part of its message is compared.
    const auto unreadable = errorTexts(*performed<ImportTagValuesTask>(importOf(dir / "missing.json", {editor})));
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_NE(unreadable.front().find("Cannot read the sidecar"), std::string::npos) << "the reader's own error";

    const auto json = dir.write("a.json", R"({"EXIF": {"Artist": "x"}})");
    const auto jpeg = dir.write("b.jpg", testsupport::tinyJpeg());
    {
        // Within this block the shared engines are limited to Core Image. The JSON sidecar can
        // still be imported, as it needs no tool, but a JPEG counts as an unknown type.
        valuetasktest::ScopedEngines engines(EngineOption::coreImage());
        EXPECT_TRUE(ImportTagValuesTask::canImportSource(json));
        EXPECT_FALSE(ImportTagValuesTask::canImportSource(jpeg));
        EXPECT_TRUE(errorTexts(*performed<ImportTagValuesTask>(importOf(json, {editor}))).empty());
        EXPECT_EQ(errorTexts(*performed<ImportTagValuesTask>(importOf(jpeg, {editor}))),
                  Strings{"Source type is uknown"});
    }
    // Outside the block the JPEG is a known type again, so the task gets further and stops at its
    // own engines, which do not include the tool. Hence the other message.
    const auto withoutTool = performed<ImportTagValuesTask>(importOf(jpeg, {editor}), EngineOption::coreImage());
    EXPECT_EQ(errorTexts(*withoutTool), Strings{"Engine is not available"}) << "the task's own engines decide";
    EXPECT_TRUE(ImportTagValuesTask::canImportSource(jpeg));
    // The answer comes from the name: no x.xmp was ever written.
    EXPECT_TRUE(ImportTagValuesTask::canImportSource(dir / "x.xmp"));
}

} // namespace valuetasktest
