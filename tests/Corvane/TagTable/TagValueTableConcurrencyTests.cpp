/*
 * Checks the table that shows the values of several editors for one domain's tag set. Three
 * sources can start a cycle: a request that differs, a flushed edit of one of its editors, and an
 * edit of its tag set. The tests trigger them singly or in sequence, pump the main queue, and
 * compare the reload kinds, where a values reload also names the rows it touched. The editors and
 * the tag set are in place before the table is made, since the first snapshot already reads both.
 */
#include "TableFixtures.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <chrono>

using ReloadType = TagValueTable::ReloadType;
using Request = TagValueTable::Request;

namespace {

using tabletest::artistItem;
using tabletest::copyrightItem;
using tabletest::editor;
using tabletest::makeItem;
using tabletest::name;
using tabletest::rowAt;
using tabletest::rowNames;
using tabletest::section;
using tabletest::setTagSet;
using tabletest::TableTest;

// Both editors are built with the fixture object, before SetUp runs, so the first request can
// already refer to them.
class TagValueTableConcurrency : public TableTest<TagValueTable> {
protected:
    void SetUp() override {
        setTagSet(TagSetManager::Domain::application,
                  {section("Camera"), name(makeItem), section("Author"), name(artistItem), name(copyrightItem)});
        table = TagValueTable::make(request());
        notices.emplace(table);
    }

    // Builds a fresh request around the same two editor objects, so two calls with the same
    // selection compare equal.
    Request request(platform::IndexSet selection = {}) const {
        Request made(TagSetManager::Domain::application);
        made.editors = {first, second};
        made.selection = std::move(selection);
        return made;
    }

    std::vector<std::optional<ReloadType>> kinds() const { return notices->kinds(); }

    const std::shared_ptr<TagEditor> first = editor("a.jpg", {{artistItem.name, "me"}, {makeItem.name, "Maker"}});
    const std::shared_ptr<TagEditor> second = editor("b.jpg", {{artistItem.name, "you"}});
};

const auto entries = ReloadType::entries();
const auto selection = ReloadType::selection();

} // namespace

TEST_F(TagValueTableConcurrency, CreationPostsNothing) {
    EXPECT_EQ(rowNames(*table->content()),
              (std::vector<std::string>{"#Camera", "EXIF:Make", "#Author", "EXIF:Artist", "EXIF:Copyright"}));
    EXPECT_FALSE(table->isReloading());
    mainQueue.drain();
    EXPECT_TRUE(notices->notices.empty());
}

TEST_F(TagValueTableConcurrency, RequestsReloadByDifference) {
    table->reload(request());                // equal to the snapshot's request
    table->reload(request({0, 1, 3, 42}));   // the selection alone
    table->reload(request({0, 1, 3, 42}));   // equal to what the previous one left
    auto converted = request({0, 1, 3, 42}); // a conversion box
    converted.convert = std::make_shared<Identified<Request::Conversion>>([](const auto&) { return std::any(1); });
    table->reload(converted);
    auto copied = converted;
    copied.convert = converted.convert->copy(); // a new box around the same function
    table->reload(copied);
    // Two of the five requests equal what the table already holds, which leaves three cycles.
    pumpUntilDids(3);

    EXPECT_EQ(kinds(),
              (std::vector<std::optional<ReloadType>>{selection, selection, entries, entries, entries, entries}));
    for (const auto& notice : notices->notices)
        EXPECT_EQ(notice.isReloading, notice.will) << "reloading from will-reload to did-reload";
    const auto content = table->content();
    // Of {0, 1, 3, 42}, row 0 is a header and 42 is outside, so rows 1 and 3 remain. The value set
    // below covers just the tags of these two.
    EXPECT_EQ(content->selection, (platform::IndexSet{1, 3}));
    EXPECT_EQ(content->valueSet, TagValueTable::ValueSet({first, second}, {makeItem, artistItem}));
    EXPECT_EQ(content->request.convert, copied.convert);
    EXPECT_EQ(std::any_cast<int>(rowAt(*content, 1).objectValue), 1);
}

TEST_F(TagValueTableConcurrency, AFlushedEditReloadsTheTouchedRowsInPlace) {
    // Selects the Artist row first, so that the edit below has to change the value set as well as
    // the row.
    table->reload(request({3}));
    pumpUntilDids(1);
    const auto before = table->content();

    first->setValue("new", artistItem.name);
    pumpUntilDids(2);
    // The will-reload cannot name the touched rows yet and carries none; the did-reload names row
    // 3, the only one showing Artist.
    EXPECT_EQ(kinds(), (std::vector<std::optional<ReloadType>>{selection, selection, ReloadType::values(std::nullopt),
                                                               ReloadType::values(platform::IndexSet{3})}));
    const auto after = table->content();
    // Only the first editor was changed, so its new value stands beside the second one's old
    // value.
    EXPECT_EQ(rowAt(*after, 3).string, MultiValuedString::multiple({"new", "you"}));
    EXPECT_TRUE(rowAt(*after, 3).isEdited);
    EXPECT_TRUE(after->valueSet.isEdited) << "the value set follows";
    EXPECT_EQ(after->selection, before->selection);
    EXPECT_EQ(after->tagSet, before->tagSet);
}

TEST_F(TagValueTableConcurrency, FlushesOfOtherEditorsOrTagsOutsideTheTable) {
    const auto stranger = editor("c.jpg", {});
    stranger->setValue("x", artistItem.name);
    // No cycle may come from an editor that the request does not list. Draining here keeps its
    // flush apart from the next edit.
    mainQueue.drain();
    // The editor belongs to the table but Model is not in the tag set, so a cycle does run and
    // ends with an empty set of touched rows, which is not the same as no set.
    first->setValue("x", TagItems::itemEXIFModel().name);
    pumpUntilDids(1);
    // The sentinel request shows that no other reload was queued before it.
    table->reload(request({1}));
    pumpUntilDids(2);
    EXPECT_EQ(kinds(),
              (std::vector<std::optional<ReloadType>>{ReloadType::values(std::nullopt),
                                                      ReloadType::values(platform::IndexSet{}), selection, selection}));
}

TEST_F(TagValueTableConcurrency, TagSetEditsRebuildTheirDomainWithAnEmptySelection) {
    table->reload(request({1}));
    pumpUntilDids(1);
    setTagSet(TagSetManager::Domain::vellum, {name(makeItem)});
    // Two rows without headers replace the five, and the new snapshot starts with nothing
    // selected.
    setTagSet(TagSetManager::Domain::application, {name(copyrightItem), name(artistItem)});
    pumpUntilDids(2);
    // The latest request still holds {1}, so if this were compared with that one it would be
    // dropped. The snapshot's own request has an empty selection, and that difference starts the
    // selection cycle.
    table->reload(request({1}));
    pumpUntilDids(3);
    EXPECT_EQ(kinds(),
              (std::vector<std::optional<ReloadType>>{selection, selection, entries, entries, selection, selection}))
        << "the other domain's edit changes nothing; the stored request kept its selection";
    const auto content = table->content();
    EXPECT_EQ(rowNames(*content), (std::vector<std::string>{"EXIF:Copyright", "EXIF:Artist"}));
    EXPECT_EQ(content->selection, (platform::IndexSet{1}));
}

TEST_F(TagValueTableConcurrency, TagSetEditSnapshotHasNoSelectionWhileTheLatestRequestKeepsIt) {
    table->reload(request({1}));
    pumpUntilDids(1);
    setTagSet(TagSetManager::Domain::application, {name(artistItem)});
    pumpUntilDids(2);
    EXPECT_EQ(kinds().back(), entries);
    EXPECT_TRUE(table->content()->selection.empty());
    // The request stored in the snapshot is emptied too, not just the resolved selection; only
    // latestRequest still tells what was last asked for.
    EXPECT_TRUE(table->content()->request.selection.empty());
    EXPECT_EQ(table->latestRequest().selection, (platform::IndexSet{1}));
}

TEST_F(TagValueTableConcurrency, NotificationsWithoutTheirEntryAreIgnored) {
    auto& center = platform::NotificationCenter::defaultCenter();
    center.post(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(), {});
    // Here and in the next post an entry is present but holds a plain int, which must be ignored
    // like a missing one and must not throw.
    center.post(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(), {{"DomainKey", 0}});
    center.post(EditionManager::didFlushHistoryNotification, &EditionManager::shared(), {{"HistoryEdition", 1}});
    // An ordinary request ends the test: had one of the posts above started a cycle, its kinds
    // would stand in the list before this pair.
    table->reload(request({1}));
    pumpUntilDids(1);
    EXPECT_EQ(kinds(), (std::vector<std::optional<ReloadType>>{selection, selection}));
}

TEST_F(TagValueTableConcurrency, AReleasedTableStopsObserving) {
    std::weak_ptr<TagValueTable> weak = table;
    // The notices go first because their callbacks hold the bare table pointer, which must not be
    // used once the table is gone.
    notices.reset();
    table.reset();
    // No reload is pending, so the table must go at once, without any pumping.
    EXPECT_TRUE(weak.expired()) << "the subscriptions do not keep the table";
    first->setValue("x", artistItem.name);
    setTagSet(TagSetManager::Domain::application, {name(artistItem)});
    // Delivers the edit and the tag set change with no table left to receive them. TearDown then
    // finds an empty pointer, so its wait for expiry is already met.
    mainQueue.drain();
}
