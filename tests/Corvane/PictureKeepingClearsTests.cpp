#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"
#include "Support/TiffPictures.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// A clear of many tags at once (a stream, several tags, a preset, a paste, a table's row) never deletes the tags
// that describe the file's own picture: after it and a save the picture is stored as before.

namespace {

using Editor = std::shared_ptr<TagEditor>;

const TagName imageWidth("EXIF", "ImageWidth");
const TagName artist("EXIF", "Artist");
// A text tag that describes the picture, as the number tags of its layout do.
const TagName rawFileName("EXIF", "OriginalRawFileName");

/// One way of clearing many tags of the file; gives the editor to save.
struct ClearPath {
    const char* name;
    std::function<Editor(const testsupport::TempDir&, const std::filesystem::path& file)> clear;
    /// The line the tool prints after the save for a tag the path sets.
    std::optional<std::string> setLine = std::nullopt;
};

/// The file's own tags, those of the File stream left out.
std::vector<TagName> ownTagNames(const TagEditor& editor) {
    std::vector<TagName> names;
    for (const auto& name : editor.currentTagNames())
        if (name.stream != TagStream::streamFile())
            names.push_back(name);
    return names;
}

Editor readEditor(const std::filesystem::path& file) {
    return tasktest::readEditors({file}).front();
}

Editor withEditor(const std::filesystem::path& file, const std::function<void(const Editor&)>& clear) {
    const auto editor = readEditor(file);
    clear(editor);
    return editor;
}

/// A table of one row for the file, every tag of it a column with an empty cell.
std::filesystem::path emptyTable(const testsupport::TempDir& dir, const std::filesystem::path& file) {
    std::string header = "File:FileName,File:FilePath";
    std::string row = file.filename().string() + "," + file.string();
    for (const auto& name : ownTagNames(*readEditor(file))) {
        header += "," + name.rawValue();
        row += ",";
    }
    return dir.write("table.csv", header + "\n" + row + "\n");
}

const std::vector<ClearPath> clearPaths{
    {"Clear Tags of EXIF",
     [](const auto&, const auto& file) {
         return withEditor(file, [](const Editor& editor) { clearValues({editor}, {TagStream::streamEXIF()}); });
     }},
    {"Clear Tags of All Streams",
     [](const auto&, const auto& file) {
         return withEditor(file, [](const Editor& editor) { clearValues({editor}, TagStream::allCases()); });
     }},
    {"Clear Tags of EXIF of the file's folder",
     [](const auto&, const auto& file) {
         const auto folder = tasktest::folderEditor(file.parent_path(), false);
         clearValues({folder}, {TagStream::streamEXIF()});
         return folder;
     }},
    {"Clear of several tags (selected, displayed, a section)",
     [](const auto&, const auto& file) {
         return withEditor(file, [](const Editor& editor) { clearValues({editor}, ownTagNames(*editor)); });
     }},
    {"Preset that removes several tags",
     [](const auto&, const auto& file) {
         return withEditor(file, [](const Editor& editor) {
             PresetItem::Entries entries;
             for (const auto& name : ownTagNames(*editor))
                 entries.push_back(std::make_shared<const PresetItem::Entry>(
                     name, PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                               PresetEdition::UseCustomActionSettings::Action::removeCurrentValue))));
             applyPresetEntries({editor}, entries);
         });
     }},
    {"Paste into several tags that the copy lacks",
     [](const auto&, const auto& file) {
         return withEditor(file, [](const Editor& editor) {
             const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
             testsupport::InstalledPasteboard pasteboard;
             pasteboard.setText("XMP:Title: \"Dusk\"");
             pasteTags({editor}, ownTagNames(*editor));
         });
     },
     "[XMP-dc]        Title                           : Dusk"},
    {"CSV table of empty cells",
     [](const auto& dir, const auto& file) {
         const auto table = emptyTable(dir, file);
         return withEditor(file, [&](const Editor& editor) {
             ImportCSVTableTask::Settings settings({editor});
             settings.sourceURL = table;
             EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<ImportCSVTableTask>(settings)), tasktest::Strings{});
         });
     }},
};

/// The lines of the tags the tool prints, the offsets of the strips left out (a rewrite moves them).
std::vector<std::string> tagLines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(testsupport::printedTags(file));
    for (std::string line; std::getline(text, line);)
        if (line.find(" StripOffsets ") == std::string::npos)
            lines.push_back(line);
    return lines;
}

/// The key a printed line names ("[IFD0]  Artist  : Ann" names "Artist").
std::string printedKey(const std::string& line) {
    std::istringstream words(line);
    std::string group, key;
    words >> group >> key;
    return key;
}

} // namespace

TEST(PictureKeepingClears, ManyTagsClearedAtOnceLeaveThePictureOfATiffAsItIs) {
    for (const auto& path : clearPaths) {
        SCOPED_TRACE(path.name);
        testsupport::TempDir dir;
        const auto file = dir.write("picture.tif", testsupport::packBitsTiff());
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-EXIF:Copyright=Ann Lee",
                               "-EXIF:Software=Darkroom", "-EXIF:OriginalRawFileName=picture.dng", "-XMP:Title=Dawn",
                               file.string()});
        const auto layout = testsupport::pictureLayout(file);
        const auto before = tagLines(file);

        const auto editor = path.clear(dir, file);
        EXPECT_FALSE(editor->isValueEdited(imageWidth));
        EXPECT_FALSE(editor->isValueEdited(rawFileName));
        std::set<std::string> clearedKeys;
        for (const auto& name : editor->writtenTagNames())
            if (editor->writtenValue(name) == TagValueClear())
                clearedKeys.insert(name.key.rawValue);
        EXPECT_TRUE(clearedKeys.contains(artist.key.rawValue));
        EXPECT_EQ(tasktest::save({editor}), tasktest::Strings{});

        EXPECT_EQ(testsupport::pictureLayout(file), layout);
        EXPECT_EQ(tasktest::toolValue(file, "IFD0:OriginalRawFileName"), "picture.dng");
        // Only the tags the clear removed are gone.
        std::vector<std::string> expected;
        for (const auto& line : before)
            if (path.setLine && printedKey(line) == printedKey(*path.setLine))
                expected.push_back(*path.setLine);
            else if (!clearedKeys.contains(printedKey(line)))
                expected.push_back(line);
        EXPECT_EQ(tagLines(file), expected);
    }
}

TEST(PictureKeepingClears, OneTagPickedAloneIsClearedAsAsked) {
    testsupport::TempDir dir;
    const auto file = dir.write("picture.tif", testsupport::packBitsTiff());
    const auto editor = readEditor(file);
    clearValues({editor}, std::vector<TagName>{imageWidth});
    EXPECT_EQ(editor->writtenValue(imageWidth), TagValueClear());
    applyPresetEntries({editor}, {std::make_shared<const PresetItem::Entry>(
                                     TagName("EXIF", "Compression"),
                                     PresetEdition::useCustomAction(PresetEdition::UseCustomActionSettings(
                                         PresetEdition::UseCustomActionSettings::Action::removeCurrentValue)))});
    EXPECT_EQ(editor->writtenValue(TagName("EXIF", "Compression")), TagValueClear());
}

TEST(PictureKeepingClears, TagsTheToolWritesItselfAreNotEditable) {
    testsupport::TempDir dir;
    // An embedded image of four bytes at the start of the strip: the tool calls its offset OtherImageStart.
    auto image = testsupport::tiffPicture(8, 8, 1, 1, 1);
    image.longs(0x201, {8});
    image.longs(0x202, {4});
    image.strip = std::string(64, '\x40');
    const auto file = dir.write("picture.tif", testsupport::writeTiff({image}));
    const auto editor = readEditor(file);
    const TagName offset("EXIF", "OtherImageStart");
    ASSERT_TRUE(editor->originalValue(offset));
    EXPECT_FALSE(editor->canEditValue(offset));
    clearValues({editor}, std::vector<TagName>{offset});
    EXPECT_FALSE(editor->isEdited()) << "the tool would refuse the edit at the save";
}
