/*
 * Performs the editing actions of the tags table with the sidebar disabled, where each must use up
 * one scripted sheet answer, and then with the sidebar enabled, where an edit must use none. The
 * answers wait in ModalScript, and answered() pumps events until none is left.
 */
#include "ActionsWorld.hpp"

#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

namespace {

using actionstest::ActionsWorld;
using testsupport::ModalScript;

bool answered() {
    return testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; });
}

TEST(WindowActionsLaunches, TheEditingWindowOpensAsASheetUnlessTheSidebarIsShown) {
    ActionsWorld world;
    ASSERT_TRUE(world.open({{"one.jpg", {"-IPTC:Headline=Harbour", "-EXIF:DateTimeOriginal=2024:05:06 07:08:09"}}}));
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    world.window().disableEditingSidebar();
    ASSERT_TRUE(world.selectRows({*world.row(TagName("IPTC", "Headline"))}));
    EXPECT_FALSE(world.validates("syncSelectedDateTags:")) << "no date row selected";

    for (const char* action : {"editSelectedTableValue:", "quickActionSelectedTableValue:",
                               "rawEditSelectedTableValue:", "syncDisplayedDateTags:"}) {
        // Queued before the action runs, so that the answer is ready however soon the sheet opens.
        ModalScript::current().sheet(0);
        EXPECT_TRUE(world.window().perform(action)) << action;
        ASSERT_TRUE(answered()) << action << " opens the editing window";
        testsupport::pumpEvents();
    }

    world.window().enableEditingSidebar();
    ASSERT_TRUE(world.waitForTable());
    testsupport::pumpEvents();
    EXPECT_TRUE(world.window().perform("editSelectedTableValue:"));
    testsupport::pumpEvents();
    testsupport::pumpEvents();
    // The loop used one sheet for each of its 4 actions, so a count still at 4 shows that the
    // fifth perform opened none.
    EXPECT_EQ(ModalScript::current().answered(), 4) << "the sidebar edits the value: no sheet";
}

} // namespace
