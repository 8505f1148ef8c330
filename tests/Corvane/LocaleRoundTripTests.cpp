#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"

#include "Platform/ManualMainQueue.hpp"

#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "Corvane/TaskSupport/TaskFixtures.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

/// Texts that read as numbers, in text tags and in number tags, as the tool prints them.
const std::vector<std::pair<TagName, std::string>> textTagValues{
    {TagName("EXIF", "Software"), "2.50"},
    {TagName("EXIF", "ImageDescription"), "1.10"},
    {TagName("XMP", "Title"), "3.75"},
};
const std::vector<std::pair<TagName, std::string>> numberTagValues{
    {TagName("EXIF", "ExposureTime"), "0.004"}, {TagName("EXIF", "FNumber"), "2.8"},
    {TagName("EXIF", "GPSAltitude"), "123.4"},  {TagName("XMP", "ExposureTime"), "0.004"},
    {TagName("XMP", "FNumber"), "2.8"},
};

/// The tags of the two tables as the tool prints them.
std::string printedNumberLikeTags(const std::filesystem::path& file) {
    std::vector<std::string> arguments{"-G1", "-s", "-n"};
    for (const auto* values : {&textTagValues, &numberTagValues})
        for (const auto& [name, value] : *values)
            arguments.push_back("-" + name.rawValue());
    arguments.push_back(file.string());
    return testsupport::exiftool(arguments);
}

void saveWithoutErrors(const std::shared_ptr<TagEditor>& editor) {
    EXPECT_EQ(tasktest::errorTexts(*tasktest::performed<SaveTagEditorsTask>(SaveTagEditorsTask::Settings({editor}))),
              tasktest::Strings{});
}

class LocaleRoundTrip : public testing::TestWithParam<const char*> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(ProcessLocales, LocaleRoundTrip, testing::Values("de_DE.UTF-8", "tr_TR.UTF-8"));

// Under a locale with a decimal comma, and one whose "I" has no ASCII lower case, values read, copied, pasted and
// saved keep the tool's text.
TEST_P(LocaleRoundTrip, ValuesReadCopiedPastedAndSavedKeepTheToolsText) {
    testsupport::TempDir dir;
    const auto source = testsupport::taggedTinyJpeg(
        dir, "source.jpg",
        {"-EXIF:Software=2.50", "-EXIF:ImageDescription=1.10", "-XMP-dc:Title=3.75", "-EXIF:ExposureTime=0.004",
         "-EXIF:FNumber=2.8", "-EXIF:GPSAltitude=123.4", "-EXIF:GPSAltitudeRef=0", "-XMP-exif:ExposureTime=1/250",
         "-XMP-exif:FNumber=2.8"});
    const auto sourceView = testsupport::printedTags(source);
    const auto target = dir.write("target.jpg", testsupport::tinyJpeg());

    const ScopedProcessLocale locale(GetParam());
    ASSERT_TRUE(locale.ok()) << GetParam();
    const auto sourceEditor = tasktest::readEditors({source}).front();
    for (const auto* values : {&textTagValues, &numberTagValues})
        for (const auto& [name, value] : *values)
            EXPECT_EQ(sourceEditor->currentValue(name), value) << name.rawValue();

    // Tags > Copy All Tags of the streams, then Paste Tags, Merging, onto another file, and a save.
    const auto targetEditor = tasktest::readEditors({target}).front();
    {
        const platform::ManualMainQueue mainQueue; // the pasteboard is reached on the main thread
        const testsupport::InstalledPasteboard pasteboard;
        copyTags({sourceEditor}, std::vector<TagStream>{TagStream("EXIF"), TagStream("XMP")});
        PasteTagsTask::paste({targetEditor}, false, true);
    }
    for (const auto& [name, value] : textTagValues)
        EXPECT_EQ(targetEditor->currentValue(name), value) << name.rawValue();
    saveWithoutErrors(targetEditor);
    EXPECT_EQ(printedNumberLikeTags(target), printedNumberLikeTags(source));

    // An edit of another tag saved: every other text stays as it was.
    sourceEditor->setValue("someone", TagName("EXIF", "Artist"));
    saveWithoutErrors(sourceEditor);
    auto expected = sourceView;
    expected.insert(expected.find("[IFD0]          YCbCrPositioning"),
                    "[IFD0]          Artist                          : someone\n");
    EXPECT_EQ(testsupport::printedTags(source), expected);
}
