/*
 * Checks that toolbar and touch bar build their items from sets, each with a condition, and that
 * changed state reaches the items on reloadDisplayedItems(). The tests flip plain variables
 * captured by reference, reload, and read displayedItems() again. Whether a toolbar button is
 * enabled depends on its target, a Responder with named actions and optional validators, and on
 * the item's own update step. Clicks travel back from the Qt button to the Responder's action,
 * which records them.
 */
#include "Lumora/Kestrel/Views/DynamicToolbar.hpp"
#include "Lumora/Kestrel/Views/DynamicTouchBar.hpp"
#include "Lumora/Kestrel/Views/SegmentedControl.hpp"
#include "Lumora/Support/Screenshot.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolButton>

namespace {

// Keeps the display order. None of the pointers may be null.
std::vector<std::string> identifiers(const std::vector<DynamicToolbarItem*>& items) {
    std::vector<std::string> names;
    for (const auto* item : items)
        names.push_back(item->identifier());
    return names;
}

TEST(Toolbar, ShowsTheItemsOfTheAllowedSetsAndValidatesThemOnReload) {
    QMainWindow window;
    window.resize(760, 120);
    auto controller = std::make_shared<Responder>();
    bool hasFiles = false;
    std::vector<std::string> performed;
    // Remove has a validator and so follows hasFiles; the two actions below have none, so the
    // Responder does not hold them back.
    controller->addAction(
        "removeAllFiles:", [&](QObject*) { performed.push_back("remove"); }, [&](ValidatedItem&) { return hasFiles; });
    controller->addAction("saveAllEditedFiles:", [&](QObject*) { performed.push_back("save"); });
    // The static_cast relies on a SegmentedControl being the sender, so no other kind of control
    // may send this action.
    controller->addAction("switchSections:", [&](QObject* sender) {
        performed.push_back("section " + std::to_string(static_cast<SegmentedControl*>(sender)->selectedSegment()));
    });

    DynamicToolbar toolbar;
    window.addToolBar(toolbar.toolbar());
    bool rawShown = false;
    // This set and raw have opposite conditions on rawShown, so one reload swaps the whole
    // toolbar.
    auto main = std::make_shared<DynamicToolbarItemSet>([&] { return !rawShown; });
    auto* menu = new QMenu;
    menu->addAction("Open Files…");
    // Without an action name the item takes its label as identifier; the image buttons and the
    // title group go by their action.
    main->addMenuButton({"Open Files", "plus", true, {}, controller, menu});
    main->addImageButton({"Remove Files", "trash", true, "removeAllFiles:", controller});
    int updates = 0;
    // The update step has the last word: the target offers the action, yet the button ends up
    // disabled.
    main->addImageButton({"Save All Files", "square.and.arrow.down", false, "saveAllEditedFiles:", controller},
                         [&](DynamicToolbarItem& item) {
                             ++updates;
                             item.setEnabled(false);
                         });
    main->addFlexibleSpace();
    main->addTitleGroup({"Preview", "Tags", "Map"}, 1, {"Sections", {}, false, "switchSections:", controller});
    main->addFlexibleSpace();
    main->addCustomView(
        "TasksItem", false, "", [] { return new QLabel("2 tasks"); },
        [](DynamicToolbarItem& item) { item.setHidden(true); });
    auto raw = std::make_shared<DynamicToolbarItemSet>([&] { return rawShown; });
    raw->addImageButton({"Tags", "square.and.pencil", true, "showTags:", controller});
    toolbar.itemSetProvider = [&] { return std::vector<std::shared_ptr<DynamicToolbarItemSet>>{main, raw}; };

    toolbar.reloadDisplayedItems();
    window.show();
    const auto& items = toolbar.displayedItems();
    // ASSERT, since the checks below index up to 6. The hidden TasksItem keeps its place in the
    // list.
    ASSERT_EQ(identifiers(items),
              (std::vector<std::string>{"Open Files", "removeAllFiles:", "saveAllEditedFiles:",
                                        DynamicToolbarItemSet::flexibleSpaceIdentifier, "switchSections:",
                                        DynamicToolbarItemSet::flexibleSpaceIdentifier, "TasksItem"}));
    EXPECT_TRUE(items[0]->isEnabled()) << "menu buttons are enabled";
    EXPECT_FALSE(items[1]->isEnabled()) << "the list is empty";
    EXPECT_FALSE(items[2]->isEnabled()) << "its update step decides";
    EXPECT_TRUE(items[4]->isEnabled());
    EXPECT_TRUE(items[6]->isHidden());
    EXPECT_EQ(updates, 1);
    testsupport::Screenshot::write(window, "foundation-toolbar");

    hasFiles = true;
    toolbar.reloadDisplayedItems();
    EXPECT_TRUE(toolbar.displayedItems()[1]->isEnabled());
    static_cast<QToolButton*>(toolbar.displayedItems()[1]->view())->click();
    auto* sections = static_cast<SegmentedControl*>(toolbar.displayedItems()[4]->view());
    EXPECT_EQ(sections->selectedSegment(), 1);
    // Index 2 is "Map", while segment 1 was selected until now, so the recorded "section 2" shows
    // that the selection changes before the action is sent.
    sections->findChildren<QToolButton*>()[2]->click();
    EXPECT_EQ(performed, (std::vector<std::string>{"remove", "section 2"}));

    rawShown = true;
    toolbar.reloadDisplayedItems();
    EXPECT_EQ(identifiers(toolbar.displayedItems()), (std::vector<std::string>{"showTags:"}));

    // A target that is gone disables its buttons.
    controller.reset();
    toolbar.reloadDisplayedItems();
    EXPECT_FALSE(toolbar.displayedItems()[0]->isEnabled());
}

TEST(TouchBar, KeepsItsItemsAndRulesWithoutDrawing) {
    DynamicTouchBar touchBar;
    int selectedFile = 0;
    const int fileCount = 3;
    bool welcome = false;
    auto& files = touchBar.addItemSet([&] { return !welcome; });
    // Previous needs a file before the selected one, Next a file after it. Of 3 files, index 0
    // turns them off and on, index 2 on and off, since 2 < 2 is false.
    files.addButton({std::nullopt, "", "arrow.left", "", "selectPreviousFile:", {}},
                    [&](DynamicTouchBarItem& item) { item.setEnabled(selectedFile > 0); });
    files.addButton({std::nullopt, "", "arrow.right", "", "selectNextFile:", {}},
                    [&](DynamicTouchBarItem& item) { item.setEnabled(selectedFile < fileCount - 1); });
    auto& start = touchBar.addItemSet([&] { return welcome; });
    start.addItem(DynamicTouchBar::flexibleSpaceIdentifier);
    start.addButton({160, "Open from Files", "", "accent", "openFilesFromFinder:", {}});

    touchBar.reloadDisplayedItems();
    ASSERT_EQ(touchBar.displayedItems().size(), 2u);
    EXPECT_FALSE(touchBar.displayedItems()[0]->isEnabled());
    EXPECT_TRUE(touchBar.displayedItems()[1]->isEnabled());
    selectedFile = 2;
    touchBar.reloadDisplayedItems();
    EXPECT_TRUE(touchBar.displayedItems()[0]->isEnabled());
    EXPECT_FALSE(touchBar.displayedItems()[1]->isEnabled());

    welcome = true;
    touchBar.reloadDisplayedItems();
    // The other set has two items as well, so the count alone would not show the swap; the
    // identifier and the width do.
    ASSERT_EQ(touchBar.displayedItems().size(), 2u);
    EXPECT_EQ(touchBar.displayedItems()[0]->identifier(), DynamicTouchBar::flexibleSpaceIdentifier);
    EXPECT_EQ(touchBar.displayedItems()[1]->button()->width, 160);
}

} // namespace
