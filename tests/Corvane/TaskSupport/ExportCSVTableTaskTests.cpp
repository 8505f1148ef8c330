#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagEditor/EditorFixtures.hpp"
#include "RecordedRun.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using Strings = std::vector<std::string>;

namespace {

using testtags::fileName;
const TagName filePath{"File", "FilePath"};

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
    edited->setValue("new", TagItems::itemEXIFArtist().name);
    ExportCSVTableTask::Settings settings(
        {edited, photoEditor(second, {{TagItems::itemEXIFImageWidth().name, "wide"}})});
    settings.tagItems = {TagItems::itemXMPTitle(),       TagItems::itemFileFileName(), TagItems::itemIPTCKeywords(),
                         TagItems::itemEXIFImageWidth(), TagItems::itemXMPTitle(),     TagItems::itemEXIFArtist()};
    settings.destinationURL = dir / "table.Csv";
    dir.write("table.Csv", "an older table that is longer than the new one, which replaces it entirely\n\n\n");
    EXPECT_TRUE(exportTable(settings).empty());
    EXPECT_EQ(testsupport::readFile(dir / "table.Csv"),
              "File:FileName,File:FilePath,XMP:Title,IPTC:Keywords,EXIF:ImageWidth,EXIF:Artist\n"
              "\"a,1.jpg\",\"" +
                  first.string() +
                  "\",\"Say \"\"hi\"\"\nthere\",\"k1,k2\",640,new\n"
                  "b.jpg," +
                  second.string() + ",,,,\n");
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
    for (const auto& check : cases) {
        ExportCSVTableTask::Settings settings({photoEditor(dir / "a.jpg", {})});
        settings.destinationURL = check.destination;
        EXPECT_EQ(exportTable(settings), Strings{check.error});
    }
    EXPECT_EQ(testsupport::readFile(text), "keep");
    EXPECT_EQ(testsupport::readFile(bare), "keep");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
    EXPECT_TRUE(ExportCSVTableTask::canExportCSVTable("a/b.CSV"));
    EXPECT_FALSE(ExportCSVTableTask::canExportCSVTable("a/csv"));
}
