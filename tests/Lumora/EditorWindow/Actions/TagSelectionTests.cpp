/*
 * Checks the actions that change which rows are selected in the tag table. The fixture opens one
 * file with the table's sections shown and nothing selected. Each action is then judged by the
 * selection in the request it makes, not by what the table holds afterwards, because headings
 * count as rows in the request.
 */
#include "ActionsWorld.hpp"

#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <gtest/gtest.h>

namespace {

using actionstest::ActionsWorld;

class WindowActionsTagSelection : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            world.open({{"one.jpg", {"-IPTC:Headline=Harbour", "-EXIF:DateTimeOriginal=2024:05:06 07:08:09"}}}));
        ASSERT_TRUE(world.show(EditorContentSection::tags));
        // The first move starts from no selection, so what a test left to the table by default
        // cannot matter.
        ASSERT_TRUE(world.selectRows({}));
        const auto content = world.window().tagValueTable()->content();
        ASSERT_FALSE(content->entries[0].asValue()) << "the table shows its sections: row 0 is a heading";
        ASSERT_TRUE(content->entries[1].asValue());
    }

    // Performs the action and gives the selection it asked of the table (the table itself keeps only the value
    // rows of it).
    platform::IndexSet after(const char* action) {
        EXPECT_TRUE(world.window().perform(action)) << action;
        // Read before the wait, so this is the request that the action itself has just made.
        const auto asked = world.window().tagValueTable()->latestRequest().selection;
        EXPECT_TRUE(world.waitForTable());
        return asked;
    }

    std::size_t rowCount() const { return world.window().tagValueTable()->content()->entries.size(); }

    ActionsWorld world;
};

TEST_F(WindowActionsTagSelection, MovesAllNoneAndInvertFollowTheRows) {
    EXPECT_EQ(after("selectNextTags:"), platform::IndexSet{1}) << "from nothing the search starts at row 1";
    EXPECT_EQ(after("selectPreviousTags:"), platform::IndexSet{0}) << "before the first value row: row 0";
    // Starts on the last row, at rowCount() - 1, where a move down has nowhere to go.
    ASSERT_TRUE(world.selectRows({rowCount() - 1}));
    EXPECT_EQ(after("selectNextTags:"), platform::IndexSet{rowCount() - 1}) << "past the last: the last row";

    EXPECT_EQ(after("deselectAllTags:"), platform::IndexSet{});
    // Nothing is selected at this point, so inverting gives every row from 0 up to the last.
    EXPECT_EQ(after("invertTagSelection:"), platform::indexRange(0, rowCount())) << "headings included";
    EXPECT_EQ(after("selectAllTags:"), platform::indexRange(0, rowCount()));
}

TEST_F(WindowActionsTagSelection, SelectingDatesTakesEveryDateRowTheFilesCanTakeAndOnlyThem) {
    const auto selected = after("selectDateTags:");
    ASSERT_FALSE(selected.empty());
    const auto content = world.window().tagValueTable()->content();
    bool leftOut = false;
    for (std::size_t row = 0; row < content->entries.size(); ++row) {
        const auto* value = content->entries[row].asValue();
        // A heading has no value, and the test stops there before reading a type.
        const bool isDate = value && isDateTimeOrPartial(value->tagItem.type);
        // Compared for every row, so both a missed date and a row selected by mistake fail.
        EXPECT_EQ(selected.count(row) == 1, isDate && value->canBeEdited) << row;
        leftOut = leftOut || (isDate && !value->canBeEdited);
    }
    // Without at least one date row that cannot be edited, the loop would not have tested the
    // exclusion.
    EXPECT_TRUE(leftOut) << "the file creation date is shown and cannot be written here";
}

} // namespace
