/*
 * Drives a small counting table with a main queue that is run by hand, and checks how a request
 * turns into a snapshot and a pair of notifications. A reload compares its request with what the
 * table holds, builds new content if they differ, and posts will-reload and did-reload around the
 * change. Those posts arrive while the queue is pumped, so the tests queue requests first, pump
 * until enough notices have come, and then read what the observer recorded.
 */
#include "CountingTable.hpp"

#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

#include <chrono>

TEST(GenericTable, ReloadTypeIsReadOnlyFromItsKeyWithTheTablesType) {
    const platform::Notification bare{countingtable::Table::didReloadNotification(), nullptr, {}};
    EXPECT_FALSE(countingtable::Table::reloadType(bare));
    // The value has the right type here but stands under another key, so the lookup must go by key
    // and not by searching the user info.
    const platform::Notification otherKey{
        countingtable::Table::didReloadNotification(), nullptr, {{"Kind", countingtable::ReloadType::entries}}};
    EXPECT_FALSE(countingtable::Table::reloadType(otherKey));
    // A local enum with the same enumerator name is still a different type. Stored under the right
    // key it must read as no reload type instead of being converted.
    enum class OtherReloadType { entries };
    const platform::Notification otherTable{"X", nullptr, {{"ReloadType", OtherReloadType::entries}}};
    EXPECT_FALSE(countingtable::Table::reloadType(otherTable));
    const platform::Notification ours{"AnyName", nullptr, {{"ReloadType", countingtable::ReloadType::selection}}};
    EXPECT_EQ(countingtable::Table::reloadType(ours), countingtable::ReloadType::selection)
        << "neither the name nor the sender is checked";
    EXPECT_EQ(countingtable::Table::reloadTypeKey(), "ReloadType");
}

TEST(GenericTable, CreationBuildsTheFirstSnapshotAndPostsNothing) {
    platform::ManualMainQueue mainQueue;
    // The request holds rows, gate and selection. Three rows give entries 0, 1 and 2, so index 7
    // is cut from the content's selection, while the stored request keeps {1, 7}.
    const auto table = countingtable::Table::make({3, nullptr, {1, 7}});
    countingtable::Observed observed(table);
    EXPECT_EQ(table->content()->entries, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(table->content()->selection, (platform::IndexSet{1}));
    EXPECT_EQ(table->latestRequest().selection, (platform::IndexSet{1, 7}));
    EXPECT_FALSE(table->isReloading());
    // Runs whatever creation might have queued; without this the empty notice list would prove
    // nothing.
    mainQueue.drain();
    EXPECT_TRUE(observed.notices.empty());
}

TEST(GenericTable, DiffReloadPicksTheKindOrPostsNothing) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    const auto table = countingtable::Table::make({3, nullptr, {}});
    countingtable::Observed observed(table);

    table->reload({3, nullptr, {}});        // equal: nothing
    // With three rows the content selects {0, 2}, yet its request keeps the 9. That is why the
    // identical request on the next line counts as equal although the resolved selection differs
    // from it.
    table->reload({3, nullptr, {0, 2, 9}}); // the selection alone
    table->reload({3, nullptr, {0, 2, 9}}); // equal to the snapshot the previous one left
    table->reload({5, nullptr, {0, 2, 9}}); // the rows
    // Four requests make two cycles, since the equal ones post nothing: two did-reloads, four
    // notices.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return observed.dids() == 2; }, 10s));

    ASSERT_EQ(observed.notices.size(), 4u);
    EXPECT_TRUE(observed.notices[0].will);
    EXPECT_EQ(observed.notices[0].type, countingtable::ReloadType::selection);
    EXPECT_TRUE(observed.notices[0].isReloading);
    EXPECT_FALSE(observed.notices[1].will);
    EXPECT_EQ(observed.notices[1].type, countingtable::ReloadType::selection);
    EXPECT_FALSE(observed.notices[1].isReloading);
    EXPECT_EQ(observed.notices[2].type, countingtable::ReloadType::entries);
    EXPECT_EQ(observed.notices[2].contentRows, 3) << "will-reload still sees the old snapshot";
    EXPECT_EQ(observed.notices[3].type, countingtable::ReloadType::entries);
    EXPECT_EQ(observed.notices[3].contentRows, 5) << "did-reload sees the new snapshot";
    // The selection is resolved again for five rows, and 9 is still outside.
    EXPECT_EQ(table->content()->selection, (platform::IndexSet{0, 2}));
    EXPECT_EQ(table->content()->request.selection, (platform::IndexSet{0, 2, 9}));
}

TEST(GenericTable, ContentStaysTheOldSnapshotWhileACycleBuilds) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    const auto table = countingtable::Table::make({1, nullptr, {}});
    countingtable::Observed observed(table);
    // The gate holds back the build of the four-row snapshot, so the state in the middle of a
    // cycle can be examined without relying on timing.
    const auto gate = std::make_shared<countingtable::Gate>();
    table->reload({4, gate, {}});
    EXPECT_EQ(table->latestRequest().rows, 4) << "the request is stored at once";
    // The first notice is the will-reload. With the gate closed its did-reload cannot follow yet,
    // so the checks below run inside the cycle.
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return !observed.notices.empty(); }, 10s));
    EXPECT_TRUE(table->isReloading());
    EXPECT_EQ(table->content()->entries.size(), 1u);
    gate->open();
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return observed.dids() == 1; }, 10s));
    EXPECT_FALSE(table->isReloading());
    EXPECT_EQ(table->content()->entries.size(), 4u);
}

TEST(GenericTable, ContentIsOneSharedSnapshotUntilACycleStoresAnother) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    const auto table = countingtable::Table::make({1, nullptr, {}});
    countingtable::Observed observed(table);
    // Holding this pointer keeps the first snapshot alive after the table stores another, so the
    // comparison of pointers below tells two living objects apart.
    const auto before = table->content();
    EXPECT_EQ(table->content(), before) << "reads share the snapshot, they do not copy it";
    table->reload({3, nullptr, {}});
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return observed.dids() == 1; }, 10s));
    EXPECT_NE(table->content(), before);
    EXPECT_EQ(table->content()->entries.size(), 3u);
    EXPECT_EQ(before->entries.size(), 1u) << "a snapshot handed out stays as it was";
}

TEST(GenericTable, FullReloadRebuildsEvenAnEqualRequest) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    const auto table = countingtable::Table::make({2, nullptr, {}});
    countingtable::Observed observed(table);
    // The same request given to reload would post nothing; fullReload skips that comparison and
    // reports the entries kind.
    table->fullReload(table->latestRequest());
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return observed.dids() == 1; }, 10s));
    ASSERT_EQ(observed.notices.size(), 2u);
    EXPECT_EQ(observed.notices[0].type, countingtable::ReloadType::entries);
    EXPECT_EQ(observed.notices[1].type, countingtable::ReloadType::entries);
}

TEST(GenericTable, AQueuedReloadKeepsTheTableAlive) {
    platform::ManualMainQueue mainQueue;
    using namespace std::chrono_literals;
    auto table = countingtable::Table::make({1, nullptr, {}});
    std::weak_ptr<countingtable::Table> weak = table;
    std::size_t dids = 0;
    auto subscription = platform::NotificationCenter::defaultCenter().subscribe(
        countingtable::Table::didReloadNotification(), table.get(), [&](const auto&) { ++dids; });
    table->reload({2, nullptr, {}});
    // Drops the test's own strong reference before the queue is pumped, so from here the pending
    // reload has to keep the table until its did-reload is out.
    table.reset();
    ASSERT_TRUE(mainQueue.pumpUntil([&] { return dids == 1; }, 10s));
    // The last reference may go a little after the did-reload is delivered, so the test pumps
    // again instead of checking at once.
    EXPECT_TRUE(mainQueue.pumpUntil([&] { return weak.expired(); }, 10s));
}
