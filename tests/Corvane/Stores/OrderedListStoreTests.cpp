/*
 * Checks the position arithmetic of insertion and removal on one shared list, so each expectation
 * builds on the edits that succeeded before it.
 */
#include "Corvane/Kit/Sources/Utilities/OrderedListStore.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using List = std::vector<std::string>;

} // namespace

TEST(OrderedListStore, InsertionsAndRemovalsGiveThePositionsToAnnounce) {
    List list{"a", "b"};
    EXPECT_EQ(OrderedListStore::insert(list, {}, 5, "outside"), std::nullopt) << "nothing to insert, nothing checked";
    EXPECT_EQ(OrderedListStore::insert(list, {"x", "y"}, 2, "outside"), (platform::IndexSet{2, 3}));
    EXPECT_EQ(OrderedListStore::insert(list, {"z"}, 0, "outside"), platform::IndexSet{0});
    EXPECT_EQ(list, (List{"z", "a", "b", "x", "y"}));
    try {
        // Inserting at 2 into two elements worked above, so the end itself is allowed; with five
        // elements, 6 is one past it.
        OrderedListStore::insert(list, {"w"}, 6, "outside the list");
        ADD_FAILURE() << "a position past the end is refused";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "outside the list");
    }
    EXPECT_EQ(OrderedListStore::remove(list, {}), std::nullopt);
    EXPECT_THROW(OrderedListStore::remove(list, {1, 5}), std::out_of_range);
    EXPECT_EQ(list, (List{"z", "a", "b", "x", "y"})) << "a refused change changes nothing";
    // Both indices refer to the list before the removal: 0 is z and 3 is x, which leaves a, b and
    // y.
    EXPECT_EQ(OrderedListStore::remove(list, {0, 3}), (platform::IndexSet{0, 3}));
    EXPECT_EQ(list, (List{"a", "b", "y"}));
}
