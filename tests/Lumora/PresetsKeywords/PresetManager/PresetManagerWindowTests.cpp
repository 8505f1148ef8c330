/*
 * Runs the commands of the preset manager window on a small store and checks what they leave in
 * three places: the shared groups, the saved settings and the window itself. A test fills the
 * store, selects groups or presets, calls a command such as createPreset() and compares the
 * outcome by name. The order matters, because store() makes new objects and a selection has to be
 * looked up after it. Where the window may catch up only through the event loop, the test pumps
 * events until the expected state shows.
 */
#include "PresetManagerFixture.hpp"

#include "Lumora/PresetsKeywords/PresetEditionsViewController.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsModel.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsViewController.hpp"
#include "Lumora/Support/Pump.hpp"

#include <QMainWindow>

namespace {

using presettest::describe;
using presettest::storedShape;
using presettest::StoreShape;

using PresetManagerWindow = presettest::PresetManagerTest;

// A label that no displayed item has fails the test as well as giving false, so an EXPECT_FALSE on
// a mistyped label cannot pass unnoticed.
bool toolbarEnabled(PresetManagerWindowController& window, const std::string& label) {
    for (const auto* item : window.dynamicToolbar().displayedItems())
        if (item->settings().title == label)
            return item->isEnabled();
    ADD_FAILURE() << "no toolbar item " << label;
    return false;
}

TEST_F(PresetManagerWindow, ThePlaceholderAndThePresetCountFollowTheGroups) {
    EXPECT_FALSE(window->placeholderView()->isHidden());
    EXPECT_EQ(window->subtitle(), "Presets: 0");
    EXPECT_EQ(window->window()->windowTitle().toStdString(), "Presets \u2014 Presets: 0");
    window->createGroup();
    // The result of the wait is dropped because the next line checks the same condition and
    // carries the message.
    testsupport::pumpUntil([&] { return window->placeholderView()->isHidden(); });
    EXPECT_TRUE(window->placeholderView()->isHidden()) << "the first group hides it";
    // The empty group B adds nothing: 2 + 0 + 3 gives 5.
    store({{"A", {"1", "2"}}, {"B", {}}, {"C", {"3", "4", "5"}}});
    EXPECT_EQ(window->subtitle(), "Presets: 5") << "presets over all groups";
    // The preset goes in through the group, not through the manager, so the count has to follow
    // changes inside a group too.
    group("B")->insertPresets({std::make_shared<PresetItem>("6", "", PresetItem::Entries{})}, 0);
    EXPECT_EQ(window->subtitle(), "Presets: 6") << "a preset added to a group counts at once";
}

TEST_F(PresetManagerWindow, CommandsThatNeedASelectionAreDisabledWithoutOne) {
    store({{"Travel", {"Trip"}}});
    window->reloadComponents();
    EXPECT_FALSE(toolbarEnabled(*window, "Delete"));
    EXPECT_FALSE(toolbarEnabled(*window, "Find Location"));
    EXPECT_FALSE(toolbarEnabled(*window, "Edit"));
    ValidatedItem item{"exportPresets:", 0, std::nullopt};
    EXPECT_FALSE(window->validateUserInterfaceItem(item));
    // Only the action name changes between the checks, so the different answers depend on the name
    // alone.
    item.action = "importPresets:";
    EXPECT_TRUE(window->validateUserInterfaceItem(item));
    item.action = "undo:";
    EXPECT_FALSE(window->validateUserInterfaceItem(item)) << "other actions are not the window's";

    select({group("Travel")});
    EXPECT_TRUE(toolbarEnabled(*window, "Delete"));
    EXPECT_FALSE(toolbarEnabled(*window, "Find Location")) << "a place needs a preset";
    select({preset("Trip")});
    EXPECT_TRUE(toolbarEnabled(*window, "Find Location"));
}

TEST_F(PresetManagerWindow, CreatingAPresetPutsItLastInTheTargetGroupSelectsItAndSaves) {
    struct Case {
        const char* what;
        // The selection is a function because store() makes new objects for each case. Looking
        // them up while the table is built would find nothing, as the store is still empty then.
        std::function<PresetManager::Selection()> selection;
        StoreShape expected;
    };
    const std::vector<Case> cases{
        {"nothing selected: a new group, last",
         [] { return PresetManager::Selection{}; },
         {{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}, {"", {""}}}},
        {"a group selected",
         [this] { return PresetManager::Selection{group("Travel")}; },
         {{"Travel", {"Trip", "City", ""}}, {"Work", {"Desk"}}}},
        {"a preset selected: its group",
         [this] { return PresetManager::Selection{preset("Desk")}; },
         {{"Travel", {"Trip", "City"}}, {"Work", {"Desk", ""}}}},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.what);
        store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
        select(shown.selection());
        window->createPreset();
        // The shape is checked in memory and then as saved, so a command that forgets to save
        // fails on the second comparison only.
        EXPECT_EQ(describe(presettest::shapeOf(PresetManager::shared().groups())), describe(shown.expected));
        EXPECT_EQ(describe(storedShape()), describe(shown.expected));
        const auto& selection = PresetManager::shared().selectedItems();
        // This must stop the test, since front() on an empty selection is undefined.
        ASSERT_EQ(selection.size(), 1u);
        const auto created = std::dynamic_pointer_cast<PresetItem>(selection.front());
        ASSERT_TRUE(created);
        EXPECT_EQ(created->name(), "");
        EXPECT_EQ(window->editionsViewController()->selectedItem(), selection.front()) << "shown on the right";
        const auto& outline = *window->groupsViewController()->outlineView();
        EXPECT_TRUE(outline.selectionModel()->isSelected(rowOf(created.get()))) << "its row is selected";
    }
}

TEST_F(PresetManagerWindow, CreatingAGroupAppendsAnUnnamedOneAndSelectsIt) {
    store({{"Travel", {"Trip"}}});
    // A preset is selected on purpose: unlike a new preset, a new group does not go by the
    // selection but to the end.
    select({preset("Trip")});
    window->createGroup();
    // The new group has no name, so only its brackets follow the separating space.
    EXPECT_EQ(describe(storedShape()), "Travel[Trip] []");
    const auto created = PresetManager::shared().groups().back();
    EXPECT_EQ(PresetManager::shared().selectedItems(), PresetManager::Selection{created}) << "as a new preset is";
    EXPECT_EQ(window->editionsViewController()->selectedItem(), created) << "shown on the right";
    const auto& outline = *window->groupsViewController()->outlineView();
    EXPECT_TRUE(outline.selectionModel()->isSelected(rowOf(created.get()))) << "its row is selected";
}

TEST_F(PresetManagerWindow, DuplicatingCopiesTheFirstSelectedItemInItsPlace) {
    store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
    const auto work = group("Work");
    // The items are handed over in the reverse of their rows. The group's row stands above its
    // preset's, so Work becomes the first item and therefore the one that is duplicated.
    select({preset("Desk"), work});
    EXPECT_EQ(PresetManager::shared().selectedItems().front(), work) << "the selection is kept in row order";
    window->duplicateItem();
    EXPECT_EQ(describe(storedShape()), "Travel[Trip,City] Work copy[Desk] Work[Desk]") << "only the first is copied";
    const auto& groups = PresetManager::shared().groups();
    EXPECT_NE(groups[1], work) << "the copy takes the place";
    EXPECT_EQ(groups[2], work) << "the copied group moves down";
    // Copying a group copies its presets too, so a later edit of Desk in one group does not rename
    // it in the other.
    EXPECT_NE(groups[1]->presets()[0], work->presets()[0]) << "a new preset object";

    const auto trip = preset("Trip");
    trip->insertEntries(
        {std::make_shared<const PresetItem::Entry>(TagName("XMP", "Title"), PresetEdition::keepCurrentValue())}, 0);
    // Work is still selected from the step above, so the selection has to move to Trip before the
    // next copy.
    select({trip});
    window->duplicateItem();
    EXPECT_EQ(describe(storedShape()), "Travel[Trip copy,Trip,City] Work copy[Desk] Work[Desk]");
    // The copy is at position 0 and Trip has moved to 1, the same order as for a group.
    const auto copy = group("Travel")->presets()[0];
    EXPECT_NE(copy, trip);
    EXPECT_EQ(copy->entries(), trip->entries()) << "the same entries";
    EXPECT_EQ(PresetManager::shared().selectedItems().front(), trip) << "the selection stays";

    // With a blank name no " copy" is added. The result "[,]" is one unnamed group holding two
    // unnamed presets, and the comma is all that shows there are two.
    store({{"", {""}}});
    select({preset("")});
    window->duplicateItem();
    EXPECT_EQ(describe(storedShape()), "[,]") << "an untitled copy stays untitled";
}

TEST_F(PresetManagerWindow, DeletingRemovesEverySelectedItemWithoutAskingAndTheSelectionDropsThem) {
    store({{"Travel", {"Trip", "City"}}, {"Work", {"Desk"}}});
    // Travel takes Trip and City with it although they are not selected themselves, while Work
    // stays and loses only Desk.
    select({group("Travel"), preset("Desk")});
    window->deleteItem();
    EXPECT_EQ(describe(storedShape()), "Work[]");
    EXPECT_TRUE(PresetManager::shared().selectedItems().empty()) << "items without a row leave the selection";
    EXPECT_EQ(window->editionsViewController()->selectedItem(), nullptr);
    EXPECT_TRUE(testsupport::pumpUntil([&] {
        return window->editionsViewController()->placeholderView()->isVisible();
    })) << "the right side shows its placeholder";
}

} // namespace
