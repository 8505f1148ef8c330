/*
 * Checks how a file list is reordered by a tag's current value, how the comparison behind that
 * answers, and how a sort is coded as JSON and kept in the defaults. The fixture imports four real
 * JPEGs into a list; its tests either sort that list while counting the reloads it posts, or
 * compare the files directly. A sort reorders the list in place, so setFiles puts the first order
 * back before a sort whose result depends on it. The coding and column tests need no files.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"
#include "Lumora/FileBrowser/FileColumnSort.hpp"
#include "Lumora/FileBrowser/MetadataFileList.hpp"
#include "Lumora/FileBrowser/MetadataFileListSort.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Platform/DecodingError.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using editortest::Files;
using editortest::names;
using Order = MetadataFileListSort::SortOrder;

const TagName rating = TagItems::itemEXIFRating().name;

/// b.jpg (rating 3), A10.jpg (no rating), a2.jpg (rating 10), c.jpg (rating 3), read by the real import, listed
/// in this order.
class FileSorts : public ::testing::Test {
protected:
    void SetUp() override {
        files = editortest::importFiles({
            editortest::makeJpeg(folder / "b.jpg", {"-EXIF:Rating=3"}),
            editortest::makeJpeg(folder / "A10.jpg"),
            editortest::makeJpeg(folder / "a2.jpg", {"-EXIF:Rating=10"}),
            editortest::makeJpeg(folder / "c.jpg", {"-EXIF:Rating=3"}),
        });
        ASSERT_EQ(files.size(), 4u);
        // The tests address files by position, so the import has to keep the order given: 0 is b,
        // 1 is A10, 2 is a2 and 3 is c.
        ASSERT_EQ(files[0]->editor()->currentValue(rating), "3") << "the tag the tests sort by";
        ASSERT_EQ(files[2]->editor()->currentValue(rating), "10");
        list.appendFiles(files);
    }

    /// The names after sorting the list, and whether the sort posted one reload.
    std::string sorted(const MetadataFileListSort& sort) {
        // Declared before the subscription, so the count that the handler captures by reference
        // outlives it.
        int reloads = 0;
        auto counter = platform::NotificationCenter::defaultCenter().subscribe(
            MetadataFileList::didChangeFilesNotification(), &list, [&](const platform::Notification& note) {
                // A notification without an edition, or with another kind of change, adds 0, so
                // the total is 1 only when exactly one reload was posted.
                const auto edition = MetadataFileList::fileEdition(note);
                reloads += edition && std::holds_alternative<SelectableArrayEdition::Reload>(edition->change);
            });
        list.sortFiles(sort);
        EXPECT_EQ(reloads, 1) << "every sort posts one reload";
        return names(list.files());
    }

    testsupport::TempDir folder;
    Files files;
    MetadataFileList list;
};

TEST_F(FileSorts, OrderByCurrentValuesWithMissingValuesFirstInBothDirections) {
    list.selectFiles({0});
    // Capital A (65) comes before small a (97), which puts A10.jpg ahead of a2.jpg before any
    // digit is looked at.
    EXPECT_EQ(sorted(MetadataFileListSort()), "A10.jpg a2.jpg b.jpg c.jpg") << "file names, code point order";
    EXPECT_EQ(list.selection(), platform::IndexSet{2}) << "the selection follows b.jpg";
    EXPECT_EQ(sorted({TagItems::itemFileFileName().name, Order::descending}), "c.jpg b.jpg a2.jpg A10.jpg");

    list.setFiles(files);
    // The ratings are 3, none, 10, 3. Compared as text, "10" would come before "3"; a2.jpg at the
    // end shows that they are compared as numbers.
    EXPECT_EQ(sorted({rating, Order::ascending}), "A10.jpg b.jpg c.jpg a2.jpg")
        << "numbers by value; equal values keep their order";
    list.setFiles(files);
    // Descending is not ascending read backwards: A10.jpg stays in front, and b.jpg still precedes
    // c.jpg because ties keep the list's order.
    EXPECT_EQ(sorted({rating, Order::descending}), "A10.jpg a2.jpg b.jpg c.jpg") << "a missing value comes first";

    // Unsaved edits count.
    files[3]->editor()->setValue("1", rating);
    list.setFiles(files);
    EXPECT_EQ(sorted({rating, Order::ascending}), "A10.jpg c.jpg b.jpg a2.jpg");

    list.setFiles(files);
    // The order stays as it was, yet the helper still expects one reload.
    EXPECT_EQ(sorted({TagName("XMP", "NoSuchTag"), Order::ascending}), "b.jpg A10.jpg a2.jpg c.jpg")
        << "a tag outside the catalogue leaves the order";

    MetadataFileList empty;
    int posts = 0;
    auto counter = platform::NotificationCenter::defaultCenter().subscribe(
        MetadataFileList::didChangeFilesNotification(), &empty, [&](const platform::Notification&) { ++posts; });
    // With no files there is nothing to reorder and no reload is posted, unlike the sort above
    // that changed nothing.
    empty.sortFiles(MetadataFileListSort());
    EXPECT_EQ(posts, 0);
}

// The two-file sort() is not a strict order: ascending, b and c, both rated 3, answer true either
// way round. Standard sorting algorithms need an order in which nothing precedes itself, and the
// checks of precedes() on prepared values establish that one.
TEST_F(FileSorts, TheComparisonAnswersAsDefinedAndSortsUseItsStrictForm) {
    const auto& b = *files[0];
    const auto& none = *files[1];
    const auto& a2 = *files[2];
    const auto& c = *files[3];
    const MetadataFileListSort ascending(rating, Order::ascending), descending(rating, Order::descending);
    // The sort is held by reference, so the failure message can tell the direction by comparing
    // addresses.
    struct Case {
        const MetadataFileListSort& sort;
        const MetadataFile& first;
        const MetadataFile& second;
        bool answer;
    };
    // Ascending acts like "at most" and descending like "greater than": 3 against 3 is true in the
    // first and false in the second. A missing first value answers true in both directions, even
    // against another missing one; a missing second value otherwise answers false.
    const std::vector<Case> cases{
        {ascending, b, c, true},        {ascending, c, b, true},      {descending, b, c, false},
        {descending, c, b, false},      {ascending, b, a2, true},     {ascending, a2, b, false},
        {descending, a2, b, true},      {ascending, none, b, true},   {descending, none, b, true},
        {ascending, b, none, false},    {descending, b, none, false}, {ascending, none, none, true},
        {descending, none, none, true},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(testCase.sort.sort(testCase.first, testCase.second), testCase.answer)
            << testCase.first.filename() << " before " << testCase.second.filename()
            << (&testCase.sort == &ascending ? " ascending" : " descending");
    // The same pair answers true when sorted by rating, so an unknown tag does not count as a
    // value missing from both files.
    EXPECT_FALSE(MetadataFileListSort(TagName("XMP", "NoSuchTag"), Order::ascending).sort(none, b));

    // One value per file, in the files' order; entry 1 belongs to A10.jpg and is empty.
    const auto values = ascending.sortValues(files);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_FALSE(values[1]);
    for (const auto& sort : {ascending, descending}) {
        EXPECT_FALSE(sort.precedes(values[0], values[3])) << "equal values are in neither order";
        EXPECT_FALSE(sort.precedes(values[3], values[0]));
        EXPECT_FALSE(sort.precedes(values[1], values[1]));
        EXPECT_TRUE(sort.precedes(values[1], values[2]));
        EXPECT_FALSE(sort.precedes(values[2], values[1]));
    }
    // Only the order of two present, different values depends on the direction: 10 precedes 3 when
    // descending.
    EXPECT_TRUE(descending.precedes(values[2], values[0]));
    EXPECT_FALSE(ascending.precedes(values[2], values[0]));
}

TEST(FileSortCoding, WritesTheNameAndOneOrderCaseAndReadsOnlyThat) {
    // The order is an object whose single key names the case and whose value is an empty object.
    EXPECT_EQ(MetadataFileListSort().toJSON().dump(), R"({"tagName":"File:FileName","order":{"ascending":{}}})");
    EXPECT_EQ(MetadataFileListSort().tagName, TagItems::itemFileFileName().name);
    const MetadataFileListSort byRating(rating, Order::descending);
    EXPECT_EQ(byRating.toJSON().dump(), R"({"tagName":"EXIF:Rating","order":{"descending":{}}})");
    EXPECT_EQ(MetadataFileListSort::fromJSON(byRating.toJSON()), byRating);
    EXPECT_EQ(MetadataFileListSort::fromJSON(MetadataFileListSort().toJSON()), MetadataFileListSort());
    EXPECT_EQ(MetadataFileListSort::fromJSON(nlohmann::json::parse(
                  R"({"order":{"descending":{"any":1},"other":{}},"extra":true,"tagName":"EXIF:Rating"})")),
              byRating)
        << "members in any order, unknown ones ignored, any object as the case's value";

    // Turns each outcome into text, so the checks below that only exclude "read" demand a refusal
    // without fixing the kind of error.
    const auto error = [](const char* text) -> std::string {
        try {
            MetadataFileListSort::fromJSON(nlohmann::json::parse(text));
        } catch (const platform::DecodingError& decoding) {
            return decoding.debugDescription();
        } catch (const std::exception&) {
            return "other error";
        }
        return "read";
    };
    // Only known case names count: "descending" beside "other" was read above, while two known
    // names, or none, give this error.
    EXPECT_EQ(error(R"({"tagName":"File:FileName","order":{"ascending":{},"descending":{}}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(error(R"({"tagName":"File:FileName","order":{}})"), "Invalid number of keys found, expected one.");
    EXPECT_NE(error(R"({"tagName":"File:FileName"})"), "read") << "the order is required";
    EXPECT_NE(error(R"({"order":{"ascending":{}}})"), "read") << "the name is required";
    EXPECT_NE(error(R"({"tagName":"FileName","order":{"ascending":{}}})"), "read") << "a name has a colon";
    EXPECT_NE(error(R"({"tagName":7,"order":{"ascending":{}}})"), "read");
    EXPECT_NE(error(R"({"tagName":"File:FileName","order":{"ascending":[]}})"), "read");
    EXPECT_NE(error(R"({"tagName":"File:FileName","order":"ascending"})"), "read");
    EXPECT_NE(error("[]"), "read");
}

TEST(FileSortCoding, TheStoredSortFallsBackToTheDefault) {
    const auto& key = FileBrowserDefaultsKeys::lastFileSort();
    EXPECT_EQ(key.name(), "LastFileSort");
    // This read must come before the write below, since it expects the key to be unset.
    EXPECT_EQ(key.read(), MetadataFileListSort()) << "nothing stored";
    const MetadataFileListSort byRating(rating, Order::descending);
    ASSERT_TRUE(key.write(byRating));
    EXPECT_EQ(key.read(), byRating);
    auto& defaults = *platform::UserDefaults::standard();
    // Bypasses the key and stores raw JSON that fromJSON refuses; read() then gives the default
    // instead of throwing.
    defaults.setObject("LastFileSort",
                       nlohmann::json::parse(R"({"tagName":"EXIF:Rating","order":{"ascending":{},"descending":{}}})"));
    EXPECT_EQ(key.read(), MetadataFileListSort()) << "both orders: unreadable";
    defaults.setString("LastFileSort", "EXIF:Rating");
    EXPECT_EQ(key.read(), MetadataFileListSort());

    EXPECT_EQ(enumAllCases<Order>(), (std::vector{Order::ascending, Order::descending}));
    EXPECT_EQ(localizedDescription(Order::ascending), "Ascending");
    EXPECT_EQ(localizedDescription(Order::descending), "Descending");
}

struct PlainCell {};
// A static makeFileSort is what the template looks for; PlainCell has none and so gets an empty
// result in both directions.
struct SortingCell {
    static std::optional<MetadataFileListSort> makeFileSort(bool descending) {
        return MetadataFileListSort(rating, descending ? Order::descending : Order::ascending);
    }
};

TEST(FileColumnSorts, ACellClassOffersASortOnlyByDeclaringOne) {
    EXPECT_FALSE(makeFileSort<PlainCell>(false));
    EXPECT_FALSE(makeFileSort<PlainCell>(true));
    EXPECT_EQ(makeFileSort<SortingCell>(true), MetadataFileListSort(rating, Order::descending));
}

} // namespace
