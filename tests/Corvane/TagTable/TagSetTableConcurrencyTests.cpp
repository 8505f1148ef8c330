/*
 * Checks the table that lists the tags of one domain's tag set: which entries become rows, which
 * request differences start a reload, and what an edit of the set does to the selection. The
 * fixture writes the set to the shared manager and then makes the table, whose first snapshot
 * reads it. Tests then send requests or edit sets, pump the main queue for the expected number of
 * did-reloads, and compare the recorded kinds with the final content.
 */
#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagTable/TagSetTable.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <chrono>

using TagSetReloadType = TagSetTable::ReloadType;
using TagSetRequest = TagSetTable::Request;
using TagSetKinds = std::vector<std::optional<TagSetReloadType>>;

namespace {

using tabletest::artistItem;
using tabletest::makeItem;
using tabletest::name;
using tabletest::section;
using tabletest::setTagSet;
using tabletest::TableTest;

// Expects tag rows only: std::get throws on a section header, so one slipping into the content
// fails the test.
std::vector<std::string> tagNames(const TagSetTable::Content& content) {
    std::vector<std::string> names;
    for (const auto& entry : content.entries)
        names.push_back(std::get<TagItem>(entry.value).name.rawValue());
    return names;
}

// Makes a new box on each call, so two filters made from the same predicate still count as
// different.
TagSetRequest::Filter filterOf(TagSetRequest::Predicate predicate) {
    return std::make_shared<Identified<TagSetRequest::Predicate>>(std::move(predicate));
}

class TagSetTableConcurrency : public TableTest<TagSetTable> {
protected:
    void SetUp() override {
        // Six flat entries become three rows: the two headers and the unknown tag are left out,
        // and Make is listed twice.
        setTagSet(TagSetManager::Domain::vellum,
                  {section("Camera"), name(makeItem), TagSet::FlatEntry::name(TagName("Bogus", "Unknown")),
                   section("Author"), name(artistItem), name(makeItem)});
        table = TagSetTable::make(TagSetRequest(TagSetManager::Domain::vellum));
        notices.emplace(table);
    }

    // Starts from the table's latest request, so that the selection is the only thing a test
    // changes.
    TagSetRequest request(platform::IndexSet selection) const {
        auto made = table->latestRequest();
        made.selection = std::move(selection);
        return made;
    }
};

} // namespace

TEST_F(TagSetTableConcurrency, ContentListsTheKnownTagsOnly) {
    const auto content = table->content();
    EXPECT_EQ(tagNames(*content), (std::vector<std::string>{"EXIF:Make", "EXIF:Artist", "EXIF:Make"}))
        << "no headers, no unknown tag; a tag named twice gives two rows";
    EXPECT_EQ(content->tagSet.entries.size(), 6u);

    auto filtered = TagSetRequest(TagSetManager::Domain::vellum);
    filtered.filter = filterOf([](const TagItem& item) { return item.name.key.rawValue == "Make"; });
    // The filter leaves two rows, numbered anew as 0 and 1, so of {1, 2} only 1 is kept.
    filtered.selection = {1, 2};
    const TagSetTable::Content onlyMake(filtered);
    EXPECT_EQ(tagNames(onlyMake), (std::vector<std::string>{"EXIF:Make", "EXIF:Make"}));
    EXPECT_EQ(onlyMake.selection, (platform::IndexSet{1}));

    filtered.filter = filterOf([](const TagItem&) { return false; });
    EXPECT_TRUE(TagSetTable::Content(filtered).entries.empty());
    EXPECT_TRUE(TagSetTable::Content(filtered).selection.empty());
}

TEST_F(TagSetTableConcurrency, RequestsReloadByDifference) {
    table->reload(TagSetRequest(TagSetManager::Domain::vellum));
    table->reload(request({0, 2, 7}));
    auto hidden = request({0, 2, 7});
    // Hiding sections cannot change the rows of a table without headers, yet the request differs
    // and the entries are reloaded.
    hidden.showSections = false;
    table->reload(hidden);
    auto filtered = hidden;
    filtered.filter = filterOf([](const TagItem&) { return true; });
    table->reload(filtered);
    auto refiltered = filtered;
    refiltered.filter = filtered.filter->copy();
    table->reload(refiltered);
    // Five requests make four cycles: the first equals the request the table was made with and
    // posts nothing.
    pumpUntilDids(4);
    mainQueue.drain();
    EXPECT_EQ(notices->kinds(),
              (TagSetKinds{TagSetReloadType::selection, TagSetReloadType::selection, TagSetReloadType::entries,
                           TagSetReloadType::entries, TagSetReloadType::entries, TagSetReloadType::entries,
                           TagSetReloadType::entries, TagSetReloadType::entries}));
    for (const auto& notice : notices->notices)
        EXPECT_EQ(notice.isReloading, notice.will);
    const auto content = table->content();
    EXPECT_EQ(tagNames(*content), (std::vector<std::string>{"EXIF:Make", "EXIF:Artist", "EXIF:Make"}))
        << "showSections alone leaves the rows as they were";
    EXPECT_EQ(content->selection, (platform::IndexSet{0, 2}));
    EXPECT_EQ(content->request.selection, (platform::IndexSet{0, 2, 7}));
}

TEST_F(TagSetTableConcurrency, TagSetEditsOfItsDomainRebuildWithAnEmptySelection) {
    table->reload(request({1}));
    pumpUntilDids(1);
    auto& center = platform::NotificationCenter::defaultCenter();
    // The sender is right but no domain is given, so the table cannot take the edit as its own and
    // stays as it is.
    center.post(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(), {});
    setTagSet(TagSetManager::Domain::application, {name(makeItem)});
    setTagSet(TagSetManager::Domain::vellum, {name(artistItem)});
    pumpUntilDids(2);
    // The rebuild left an empty selection in the snapshot, so asking for {0} differs in the
    // selection alone and does not rebuild the rows again.
    table->reload(request({0}));
    pumpUntilDids(3);
    EXPECT_EQ(notices->kinds(),
              (TagSetKinds{TagSetReloadType::selection, TagSetReloadType::selection, TagSetReloadType::entries,
                           TagSetReloadType::entries, TagSetReloadType::selection, TagSetReloadType::selection}));
    EXPECT_EQ(tagNames(*table->content()), (std::vector<std::string>{"EXIF:Artist"}));
}

TEST_F(TagSetTableConcurrency, TheLatestRequestKeepsItsSelectionThroughATagSetEdit) {
    table->reload(request({1}));
    pumpUntilDids(1);
    // The new set has two rows, so index 1 would still be valid. The snapshot's selection is
    // emptied all the same, not cut to the new rows, while the latest request goes on holding {1}.
    setTagSet(TagSetManager::Domain::vellum, {name(artistItem), name(makeItem)});
    pumpUntilDids(2);
    EXPECT_TRUE(table->content()->selection.empty());
    EXPECT_EQ(table->latestRequest().selection, (platform::IndexSet{1}));
}
