/*
 * Exports the tag values of several editors as one CSV table and compares the whole text read back
 * from disk, or the task's error texts, with what is expected. Editors come either from values
 * handed to photoEditor or from pictures that exiftool has tagged and readEditors has read. A test
 * fills a Settings with editors, tag items and a destination and passes it to exportTable, which
 * performs the task. The two file columns need no tag item: they head the table even when no tag
 * is asked for.
 */
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEditor/EditorFixtures.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "RecordedRun.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace {

using testtags::fileName;
const TagName filePath{"File", "FilePath"};

// Gives an editor whose stored values are the given ones with the two file columns put in front.
// No file appears at the path; the directory count in the destination test depends on that.
std::shared_ptr<TagEditor> photoEditor(const std::filesystem::path& path,
                                       std::vector<std::pair<TagName, std::string>> values) {
    values.insert(values.begin(), {{fileName, path.filename().string()}, {filePath, path.string()}});
    return ETTagEditor::make(testsupport::storageWithValues(path, values));
}

/// Exports the table and gives the task's errors.
Strings exportTable(ExportCSVTableTask::Settings settings) {
    return tasktest::errorTexts(*tasktest::performed<ExportCSVTableTask>(std::move(settings)));
}

} // namespace

TEST(ExportCSVTableTask, OneRowPerEditorWithTheFileColumnsFirst) {
    testsupport::TempDir dir;
    const auto first = dir / "a,1.jpg";
    const auto second = dir / "b.jpg";
    auto edited = photoEditor(first, {{TagItems::itemXMPTitle().name, "Say \"hi\"\nthere"},
                                      {TagItems::itemIPTCKeywords().name, "k1,k2"},
                                      {TagItems::itemEXIFImageWidth().name, "640"},
                                      {TagItems::itemEXIFArtist().name, "old"}});
    // Set but not saved, so the row has to show the current value "new" and not the stored "old".
    edited->setValue("new", TagItems::itemEXIFArtist().name);
    ExportCSVTableTask::Settings settings(
        {edited, photoEditor(second, {{TagItems::itemEXIFImageWidth().name, "wide"}})});
    // The title is listed twice and the file name is a fixed column already, yet neither gets a
    // second column. The six items therefore add four columns, in the order of their first
    // mention.
    settings.tagItems = {TagItems::itemXMPTitle(),       TagItems::itemFileFileName(), TagItems::itemIPTCKeywords(),
                         TagItems::itemEXIFImageWidth(), TagItems::itemXMPTitle(),     TagItems::itemEXIFArtist()};
    settings.destinationURL = dir / "table.Csv";
    dir.write("table.Csv", "an older table that is longer than the new one, which replaces it entirely\n\n\n");
    EXPECT_TRUE(exportTable(settings).empty());
    // A cell with a comma, a quote or a line break is quoted and its inner quotes are doubled,
    // while 640 stays bare. The second editor has no title, keywords or artist, so its row goes on
    // after the path with two empty cells, "wide" and a last empty cell.
    EXPECT_EQ(testsupport::readFile(dir / "table.Csv"),
              "File:FileName,File:FilePath,XMP:Title,IPTC:Keywords,EXIF:ImageWidth,EXIF:Artist\n"
              "\"a,1.jpg\",\"" +
                  first.string() +
                  "\",\"Say \"\"hi\"\"\nthere\",\"k1,k2\",640,new\n"
                  "b.jpg," +
                  second.string() + ",,,wide,\n")
        << "a text the converter cannot express is written as it stands";
}

TEST(ExportCSVTableTask, ATagHasAColumnPerGroupItsValuesSitIn) {
    testsupport::TempDir dir;
    // XMP in the tags' own namespace and outside it, a compression in the EXIF thumbnail's directory and in a TIFF's
    // main one, and a tag none of the files holds.
    const auto thumbnailed = storagetest::richJpeg(dir, "a.jpg");
    testsupport::exiftool({"-q", "-overwrite_original", "-XMP-aux:LensInfo=18 55 3.5 5.6", thumbnailed.string()});
    const auto other = testsupport::taggedTinyJpeg(dir, "b.jpg", {"-XMP-exifEX:LensInfo=24 70 2.8 4"});
    const auto tiff = dir.write("c.tif", testsupport::packBitsTiff());
    const TagEditorList editors = tasktest::readEditors({thumbnailed, other, tiff});
    ExportCSVTableTask::Settings settings(editors);
    settings.tagItems = {TagItems::itemXMPLensInfo(), TagItems::itemEXIFArtist(), TagItems::itemEXIFCompression(),
                         TagItems::itemEXIFImageDescription()};
    settings.destinationURL = dir / "table.csv";
    EXPECT_TRUE(exportTable(settings).empty());
    // LensInfo and Compression split into two columns each, one per group found, and a file fills
    // just the one its value sits in: 6 under IFD1 for a.jpg, 32773 under IFD0 for c.tif.
    // ImageDescription is in no file, so there is no directory to name and its column keeps the
    // plain EXIF group.
    EXPECT_EQ(testsupport::readFile(dir / "table.csv"),
              "File:FileName,File:FilePath,XMP:XMP-aux:LensInfo,XMP:XMP-exifEX:LensInfo,EXIF:IFD0:Artist,"
              "EXIF:IFD1:Compression,EXIF:IFD0:Compression,EXIF:ImageDescription\n"
              "a.jpg," +
                  thumbnailed.string() + ",18 55 3.5 5.6,,me,6,,\nb.jpg," + other.string() +
                  ",,24 70 2.8 4,,,,\nc.tif," + tiff.string() + ",,,,,32773,\n");
}

TEST(ExportCSVTableTask, NoEditorsGiveTheHeaderAloneAndNoTagsTheFileColumns) {
    testsupport::TempDir dir;
    ExportCSVTableTask::Settings settings({});
    settings.destinationURL = dir / "table.csv";
    EXPECT_TRUE(exportTable(settings).empty());
    EXPECT_EQ(testsupport::readFile(dir / "table.csv"), "File:FileName,File:FilePath\n");
}

TEST(ExportCSVTableTask, AWrongDestinationLeavesTheOldFileAlone) {
    testsupport::TempDir dir;
    const auto text = dir.write("table.txt", "keep");
    const auto bare = dir.write("table", "keep");
    const struct {
        std::optional<std::filesystem::path> destination;
        std::string error;
    } cases[] = {{std::nullopt, "Destination is missing"},
                 {text, "Table type is unknown"},
                 {bare, "Table type is unknown"},
                 {dir / "missing" / "table.csv", "CSV writer cannot open file"}};
    // An editor is present in each round, so the single error expected can come from the
    // destination alone.
    for (const auto& check : cases) {
        ExportCSVTableTask::Settings settings({photoEditor(dir / "a.jpg", {})});
        settings.destinationURL = check.destination;
        EXPECT_EQ(exportTable(settings), Strings{check.error});
    }
    EXPECT_EQ(testsupport::readFile(text), "keep");
    EXPECT_EQ(testsupport::readFile(bare), "keep");
    // Two entries are the two "keep" files: no table was started under another name, and the
    // absent folder "missing" was not created for the last case.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    // The decision rests on the extension, in either letter case, and not on the file being there.
    // "a/csv" is a file called csv without an extension, so it is refused.
    EXPECT_TRUE(ExportCSVTableTask::canExportCSVTable("a/b.CSV"));
    EXPECT_FALSE(ExportCSVTableTask::canExportCSVTable("a/csv"));
}
