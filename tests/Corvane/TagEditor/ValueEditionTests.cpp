/*
 * Applies the value functions to single editors: text transforms, keyword sorting, clearing and
 * restoring of streams, copies between tags and the image size. Most editors are built from raw
 * tag names and values and checked by what they hold afterwards, without a recorder. The fixture
 * sets a time zone before any date is handled, so that results do not depend on the machine.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+Tool.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

using testsupport::tag;

// The name must be one the catalogue knows, since the result of the lookup is dereferenced without
// a check.
const TagItem& itemOf(const std::string& raw) {
    return *item(tag(raw));
}

class ValueEditionTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so TZ is already set when the C library reads it.
    ValueEditionTest() { tzset(); }

    testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    platform::ManualMainQueue mainQueue;
};

} // namespace

TEST_F(ValueEditionTest, TextTransformsAndKeywordSorting) {
    using Operation = std::function<void(TagEditor&, const TagItem&)>;
    const Operation upper = [](TagEditor& e, const TagItem& i) { uppercaseText(e, i); };
    const Operation lower = [](TagEditor& e, const TagItem& i) { lowercaseText(e, i); };
    const Operation capital = [](TagEditor& e, const TagItem& i) { capitalizeText(e, i); };
    const Operation trim = [](TagEditor& e, const TagItem& i) { trimWhitespacesText(e, i); };
    const Operation ascending = [](TagEditor& e, const TagItem& i) { ascendingSortKeywords(e, i); };
    const Operation descending = [](TagEditor& e, const TagItem& i) { descendingSortKeywords(e, i); };
    struct Case {
        const char* what;
        const char* name;
        const char* value;
        Operation operation;
        std::optional<std::string> expected;
    };
    // Upper case works on the joined list, while capitals are set keyword by keyword. Sorting by
    // code points puts C (0x43) before a (0x61) and b (0x62). The decomposed letter is e (0x65)
    // with a combining accent; compared in its composed form (0xE9) it falls after z (0x7A),
    // though the text written back keeps its decomposed bytes.
    const Case cases[] = {
        {"upper case of a list as one text", "IPTC:Keywords", "a,b", upper, "A,B"},
        {"capitals of each keyword", "IPTC:Keywords", "hello WORLD,foo", capital, "Hello World,Foo"},
        {"capitals of one text", "EXIF:Artist", "hello WORLD", capital, "Hello World"},
        {"trim to nothing clears", "EXIF:Artist", "   ", trim, ""},
        {"upper case of a number", "EXIF:ISO", "100", upper, "100"},
        {"lower case of a date", "EXIF:DateTimeOriginal", "2021:03:07 09:05:00", lower, "2021:03:07 09:05:00"},
        {"ascending by code points", "IPTC:Keywords", "b,a,C", ascending, "C,a,b"},
        {"descending by code points", "IPTC:Keywords", "b,a,C", descending, "b,a,C"},
        {"a decomposed letter sorts as its composed form", "IPTC:Keywords", "e\xCC\x81,z", ascending, "z,e\xCC\x81"},
        {"sorting a single text does nothing", "EXIF:Artist", "b,a", ascending, "b,a"},
    };
    for (const auto& c : cases) {
        // Each row gets an editor of its own, so no transform works on the result of another.
        const auto editor = testsupport::editorWithValues("photo.jpg", {{c.name, c.value}});
        c.operation(*editor, itemOf(c.name));
        EXPECT_EQ(editor->currentValue(tag(c.name)), c.expected) << c.what;
    }
}

TEST_F(ValueEditionTest, StreamsAreClearedByCatalogueForFoldersAndByValueForFiles) {
    testsupport::TempDir dir;
    const auto folder = ETTagEditor::make(testsupport::storageWithValues(dir.path(), {}));
    ASSERT_TRUE(folder->isFolder());
    // A folder editor has no values to go by, so the tags to clear come from the catalogue.
    clearValues(*folder, {TagStream::streamIPTC()});
    EXPECT_EQ(folder->writtenValue(tag("IPTC:City")), "") << "a tag no file has is cleared too";
    // Counted from the catalogue with the rule the clear is expected to follow, so the test holds
    // when tags are added to the stream.
    std::size_t writable = 0;
    for (const auto& streamItem : items(TagStream::streamIPTC()))
        writable += streamItem.isWritable && !describesOwnPicture(streamItem.name) ? 1 : 0;
    EXPECT_EQ(folder->writtenTagNames().size(), writable)
        << "every writable tag of the stream but those that describe the file's own picture";
    EXPECT_FALSE(folder->isValueEdited(tag("IPTC:CodedCharacterSet")));

    const auto file = testsupport::editorWithValues(
        "photo.jpg", {{"IPTC:City", "Paris"}, {"IPTC:Keywords", "a"}, {"EXIF:Artist", "A"}});
    // An edit outside IPTC, made first, to show that neither the clear nor the restore touches it.
    // For a file only the tags with a value are cleared, here City and Keywords.
    file->setValue(std::string("B"), tag("EXIF:Artist"));
    clearValues(*file, {TagStream::streamIPTC()});
    EXPECT_EQ(file->writtenTagNames(),
              (std::vector<TagName>{tag("EXIF:Artist"), tag("IPTC:City"), tag("IPTC:Keywords")}));
    restoreValues(*file, {TagStream::streamIPTC()});
    EXPECT_EQ(file->writtenTagNames(), std::vector<TagName>{tag("EXIF:Artist")}) << "other streams keep their edits";
}

TEST_F(ValueEditionTest, CopiesAndTextsInAnotherTagsForm) {
    const auto editor = testsupport::editorWithValues("photo.jpg", {{"EXIF:ImageWidth", "100"},
                                                                    {"EXIF:GPSDateStamp", "2021:06:05"},
                                                                    {"XMP:DateCreated", "2020:02:03 04:05:06"},
                                                                    {"EXIF:DateTimeOriginal", "2019:01:01 10:11:12"}});
    // The second tag gives the form the text should take, and only the first is read. A source
    // without a value and a source the catalogue does not know both give nothing.
    EXPECT_EQ(rawValue(*editor, tag("EXIF:ImageWidth"), tag("EXIF:Artist")), "100");
    EXPECT_EQ(rawValue(*editor, tag("EXIF:Make"), tag("EXIF:Artist")), std::nullopt);
    EXPECT_EQ(rawValue(*editor, tag("Nowhere:Tag"), tag("EXIF:Artist")), std::nullopt);
    // The target already has a date in 2019, and the copy replaces all of it: the missing time
    // becomes midnight instead of the old 10:11:12.
    copyValue(*editor, tag("EXIF:GPSDateStamp"), tag("EXIF:DateTimeOriginal"));
    EXPECT_EQ(editor->currentValue(tag("EXIF:DateTimeOriginal")), "2021:06:05 00:00:00")
        << "a date part into a full date is a plain conversion";
    copyValue(*editor, tag("XMP:DateCreated"), tag("EXIF:CreateDate"));
    EXPECT_EQ(editor->currentValue(tag("EXIF:CreateDate")), "2020:02:03 04:05:06");
}

TEST_F(ValueEditionTest, ImageSizeTakesTheFirstCompletePair) {
    const auto editor = testsupport::editorWithValues(
        "photo.jpg",
        {{"Composite:ImageWidth", "640"}, {"EXIF:ExifImageWidth", "300"}, {"EXIF:ExifImageHeight", "200"}});
    // The Composite width has no height beside it, so its 640 is passed over and never paired with
    // the EXIF height. The EXIF pair is complete and gives 300 by 200.
    EXPECT_EQ(imageSize(*editor), std::make_optional(std::make_pair(300.0, 200.0)));
    EXPECT_EQ(imageSize(*testsupport::editorWithValues("photo.jpg", {})), std::nullopt);
}
