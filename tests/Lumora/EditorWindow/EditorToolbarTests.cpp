/*
 * Puts a real editor window into a given state (files opened, section chosen, files selected, a
 * task running) and reads back what its toolbar and touch bar display. Toolbar tests run pending
 * events between a change and the reading, while touch bar tests reload the bar themselves.
 * Expected toolbar labels come from the same text lookup as the keys, so the tests pin which items
 * stand where and not their wording. Each test builds its own world, whose destructor waits for
 * the tasks to end, so a test that holds a task has to release it.
 */
#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/GateTask.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

using editortest::EditorWorld;
using editortest::toolbarItems;
using Section = EditorContentSection;
using Texts = std::vector<std::string>;

// The shown item labelled with the key's text.
const DynamicToolbarItem* itemTitled(EditorWindowController& window, const std::string& key) {
    // Null means that no displayed item carries the label. Hidden items can be among the displayed
    // ones, and the hidden flag is not looked at here.
    const auto& items = window.dynamicToolbar().displayedItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const DynamicToolbarItem* item) { return item->label() == TL(key); });
    return found == items.end() ? nullptr : *found;
}

// The pointer outlives the call only if rawText refers to a string that lasts; a temporary would
// leave it dangling.
const char* name(Section section) {
    return rawText(section).c_str();
}

TEST(EditorToolbar, EachSectionLaysOutItsItems) {
    // The section control stands between two flexible spaces, which push it towards the middle;
    // the position check further down depends on that.
    const Texts common{TL("EditorWindowToolbarOpenFiles"),
                       TL("EditorWindowToolbarRemoveFiles"),
                       TL("EditorWindowToolbarInspectFiles"),
                       TL("EditorWindowToolbarSaveAllFiles"),
                       "|",
                       "[CenteredItemIdentifier]",
                       "|"};
    // Wraps a section's own buttons between the common start and the two closing buttons. The tags
    // section has five of its own, which gives 7 + 5 + 2 = 14 texts.
    const auto after = [&](Texts rest) {
        Texts items = common;
        items.insert(items.end(), rest.begin(), rest.end());
        items.insert(items.end(), {TL("EditorWindowToolbarPresets"), TL("EditorWindowToolbarHelp")});
        return items;
    };
    // The segment is the index expected to be selected in the section control; it follows the
    // control's order, not the order of this table. The raw section has a toolbar without that
    // control, hence no index.
    const struct {
        Section section;
        Texts items;
        std::optional<int> segment;
    } layouts[] = {
        {Section::tags,
         after({TL("EditorWindowToolbarEditTags"), TL("EditorWindowToolbarEraseTags"),
                TL("EditorWindowToolbarRestoreTags"), TL("EditorWindowToolbarEditingActions"),
                TL("EditorWindowToolbarEditLocation")}),
         1},
        // The cover art and catalogue buttons stay hidden: the build supports no movie kind.
        {Section::preview,
         after({TL("EditorWindowToolbarEditTags"), TL("EditorWindowToolbarSyncDates"),
                TL("EditorWindowToolbarEditLocation"), TL("EditorWindowToolbarSidecars")}),
         0},
        {Section::map,
         after({TL("EditorWindowToolbarEditLocation"), TL("EditorWindowToolbarEraseLocation"),
                TL("EditorWindowToolbarRestoreLocation"), TL("EditorWindowToolbarCopyLocation"),
                TL("EditorWindowToolbarAutocompleteLocation")}),
         2},
        {Section::raw,
         {"[QToolButton]", "|", "[QLineEdit]", "|", TL("EditorWindowToolbarTags"), TL("EditorWindowToolbarExport"),
          TL("EditorWindowToolbarHelp")},
         std::nullopt},
    };
    // The welcome toolbar has to be read before any file is opened, because opening files leaves
    // that section.
    EditorWorld world;
    auto& window = *world.window();
    EXPECT_EQ(toolbarItems(window),
              (Texts{TL("EditorWindowToolbarOpenFiles"), "|", TL("EditorWindowToolbarPhotosRemote"),
                     TL("EditorWindowToolbarManagePresets"), TL("EditorWindowToolbarHelp")}))
        << "the welcome section (its tasks item hidden)";
    testsupport::Screenshot::write(*window.dynamicToolbar().toolbar(), "Editor-Toolbar-welcome");
    // One listed file is enough to move through the sections; going on without it would compare
    // the wrong toolbar in each pass.
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    for (const auto& layout : layouts) {
        window.setSection(layout.section);
        // Runs the events that the section change has queued, so that the toolbar is read in its
        // new state.
        testsupport::pumpEvents();
        EXPECT_EQ(toolbarItems(window), layout.items) << name(layout.section);
        // Fetched anew in each pass, since the section change may have replaced the items that an
        // earlier iterator pointed to.
        const auto& items = window.dynamicToolbar().displayedItems();
        const auto centred = std::find_if(items.begin(), items.end(), [](const DynamicToolbarItem* item) {
            return item->identifier() == "CenteredItemIdentifier";
        });
        if (layout.segment) {
            // Fatal on purpose: the lines below dereference the iterator and then the control.
            ASSERT_NE(centred, items.end());
            auto* control = dynamic_cast<SegmentedControl*>((*centred)->view());
            ASSERT_TRUE(control);
            EXPECT_EQ(control->selectedSegment(), *layout.segment) << name(layout.section);
            EXPECT_TRUE((*centred)->isEnabled());
            // The control sits in the middle of the window.
            const int middle = control->mapTo(window.mainWindow(), control->rect().center()).x();
            // The world makes the window 1100 wide, so at that width the middle is 550 and
            // anything from 526 to 574 passes. The slack allows for buttons of unequal width on
            // the two sides.
            EXPECT_NEAR(middle, window.mainWindow()->width() / 2, 24) << name(layout.section);
        } else {
            EXPECT_EQ(centred, items.end()) << "no section control in " << name(layout.section);
        }
        testsupport::Screenshot::write(*window.dynamicToolbar().toolbar(),
                                       std::string("Editor-Toolbar-") + name(layout.section));
    }
}

// Follows the item through its whole cycle: present but hidden, shown while a task is held, hidden
// again once the task ends.
TEST(EditorToolbar, TheTasksItemShowsWhileTasksRun) {
    EditorWorld world;
    auto& window = *world.window();
    // Looks the item up on each call instead of keeping a pointer, as the toolbar may change while
    // events run. A custom view without an identifier is what sets it apart in the welcome
    // toolbar.
    const auto tasks = [&] {
        const auto& items = window.dynamicToolbar().displayedItems();
        const auto found = std::find_if(items.begin(), items.end(), [](const DynamicToolbarItem* item) {
            return item->kind() == DynamicToolbarItem::Kind::customView && item->identifier().empty();
        });
        return found == items.end() ? nullptr : *found;
    };
    ASSERT_TRUE(tasks());
    EXPECT_TRUE(tasks()->isHidden()) << "no task runs";
    // The gate task keeps running until open() is called, which makes the busy state last as long
    // as the checks need it.
    const auto task = testsupport::GateTask::make("Held");
    TaskManager::shared().addTask(task);
    // The item appears by way of events some time after the task is added. The null check comes
    // first because the condition also runs while the toolbar is changing.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return tasks() && !tasks()->isHidden(); }));
    EXPECT_EQ(tasks()->label(), TL("EditorWindowToolbarTasks"));
    EXPECT_EQ(tasks()->view()->toolTip().toStdString(), TL("EditorWindowToolbarTasks"));
    // The controller has to hand out the very widget that sits in the toolbar, not another button
    // with the same look.
    EXPECT_EQ(window.editorViewController()->taskButton(), tasks()->view());
    testsupport::Screenshot::write(*window.dynamicToolbar().toolbar(), "Editor-Toolbar-welcome-tasks");
    // Without this the task manager would not become idle, and both the wait below and the one in
    // the world's destructor would fail.
    task->open();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    EXPECT_TRUE(tasks()->isHidden()) << "the last task ended";
}

TEST(EditorToolbar, ButtonsFollowTheFilesTheSelectionAndTheSection) {
    EditorWorld world;
    auto& window = *world.window();
    ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}));
    window.switchToTagsSection();
    // Opening files may leave some of them selected, so the selection is cleared to start from a
    // known state: two files listed, none selected, none edited.
    world.files().deselectAllFiles();
    testsupport::pumpEvents();
    EXPECT_TRUE(itemTitled(window, "EditorWindowToolbarRemoveFiles")->isEnabled()) << "files are listed";
    EXPECT_FALSE(itemTitled(window, "EditorWindowToolbarInspectFiles")->isEnabled()) << "none is selected";
    EXPECT_FALSE(itemTitled(window, "EditorWindowToolbarSaveAllFiles")->isEnabled()) << "none is edited";
    EXPECT_FALSE(itemTitled(window, "EditorWindowToolbarEditTags")->isEnabled()) << "no row is selected";
    EXPECT_TRUE(itemTitled(window, "EditorWindowToolbarOpenFiles")->isEnabled());
    // Only the selection changes here, so the inspect button turning from disabled to enabled can
    // be put down to it.
    world.files().selectFirstFile();
    testsupport::pumpEvents();
    EXPECT_TRUE(itemTitled(window, "EditorWindowToolbarInspectFiles")->isEnabled());
}

TEST(EditorToolbar, TheTouchBarPreviousAndNextButtonsFollowTheSelection) {
    EditorWorld world;
    auto& window = *world.window();
    ASSERT_TRUE(world.openJpegs({"a.jpg", "b.jpg", "c.jpg"}));
    // The handlers do nothing: the test reads the enabled state of the two buttons and does not
    // press them.
    for (const char* action : {"selectPreviousFile:", "selectNextFile:"})
        window.responder()->addAction(action, [](QObject*) {});
    const auto states = [&] {
        auto& bar = window.editorViewController()->dynamicTouchBar();
        // Reloading right before reading takes in the selection just set, so no events have to be
        // run between the steps.
        bar.reloadDisplayedItems();
        std::vector<std::pair<std::string, bool>> shown;
        for (const DynamicTouchBarItem* item : bar.displayedItems())
            shown.emplace_back(item->identifier(), item->isEnabled());
        return shown;
    };
    using States = std::vector<std::pair<std::string, bool>>;
    // Only the previous and next buttons vary. Saving stays disabled throughout because no file is
    // edited.
    const auto expected = [](bool previous, bool next) {
        return States{{"openFilesFromFinder:", true},
                      {"selectPreviousFile:", previous},
                      {"selectNextFile:", next},
                      {"saveAllEditedFiles:", false},
                      {DynamicTouchBar::flexibleSpaceIdentifier, true},
                      {"toggleQuickLook:", true}};
    };
    // With three files the indexes run from 0 to 2. Index 0 has no previous file, index 1 has both
    // neighbours and index 2 has no next file.
    world.files().setSelection({0});
    EXPECT_EQ(states(), expected(false, true)) << "the first file selected";
    world.files().setSelection({1});
    EXPECT_EQ(states(), expected(true, true));
    world.files().setSelection({2});
    EXPECT_EQ(states(), expected(true, false)) << "the last file selected";
    // Without a selection there is no file to step from, so both buttons are disabled although
    // three files are listed.
    world.files().deselectAllFiles();
    EXPECT_EQ(states(), expected(false, false)) << "nothing selected";
}

TEST(EditorToolbar, TheWelcomeTouchBarOffersBothWaysToOpen) {
    EditorWorld world;
    auto& bar = world.window()->editorViewController()->dynamicTouchBar();
    bar.reloadDisplayedItems();
    std::vector<std::string> shown;
    for (const DynamicTouchBarItem* item : bar.displayedItems()) {
        shown.push_back(item->identifier());
        EXPECT_TRUE(item->isEnabled());
        // The flexible spaces at both ends have no button and are left out of the width check.
        if (item->button()) {
            EXPECT_EQ(item->button()->width, 160);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{DynamicTouchBar::flexibleSpaceIdentifier, "openFilesFromFinder:",
                                               "openFilesFromPhotos:", DynamicTouchBar::flexibleSpaceIdentifier}));
    // Index 2 is the Photos button, after the leading space and the Finder button, so this line
    // depends on the order compared just above.
    EXPECT_EQ(bar.displayedItems()[2]->button()->bezelColor, "accent");
}

} // namespace
