/*
 * Checks which commands the main menu and the window's own menus hold, and which of them are
 * enabled, hinted or hidden for a single open JPEG. Menu actions carry a selector string as a
 * property, and the tests work from these strings: they collect the actions of a menu tree, read
 * the selectors and compare them with expected lists. To learn whether a command is enabled, a
 * test passes its selector to the shared action registry together with the view of the current
 * section, so a file must be open and a section shown first.
 */
#include "EditorWorld.hpp"

#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"
#include "Lumora/Shared/MainMenu.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <set>

namespace {

using editortest::EditorWorld;

// The actions of the window that the main menu sends, by their selectors.
const std::vector<std::string>& windowActions() {
    // Built once and handed out by reference. The test of the main menu compares it in both
    // directions, so a command added to or removed from the five menus it walks needs the same
    // change here. The order of the entries does not matter, but a repeated entry would make the
    // totals differ. The colon at the end is part of the selector.
    static const std::vector<std::string> actions{"openFilesInFinder:",
                                                  "openFilesInPhotos:",
                                                  "saveSelectedFiles:",
                                                  "saveAllEditedFiles:",
                                                  "reloadSelectedFiles:",
                                                  "restoreSelectedFiles:",
                                                  "revealSelectedFilesInFinder:",
                                                  "showFolderSettingsPanel:",
                                                  "importTagsWithFastOptions:",
                                                  "importTagsWithTagOptions:",
                                                  "importTagsWithStreamOptions:",
                                                  "exportTagsToEXIFSidecar:",
                                                  "exportTagsToMIESidecar:",
                                                  "exportTagsToEXVSidecar:",
                                                  "exportTagsToICCSidecar:",
                                                  "exportTagsToVRDSidecar:",
                                                  "exportTagsToXMPSidecar:",
                                                  "exportTagsToCSVSidecar:",
                                                  "exportTagsToJSONSidecar:",
                                                  "importEXIFSidecar:",
                                                  "importMIESidecar:",
                                                  "importEXVSidecar:",
                                                  "importICCSidecar:",
                                                  "importVRDSidecar:",
                                                  "importXMPSidecar:",
                                                  "importCopiesSidecar:",
                                                  "exportEXIFSidecar:",
                                                  "exportMIESidecar:",
                                                  "exportEXVSidecar:",
                                                  "exportICCSidecar:",
                                                  "exportVRDSidecar:",
                                                  "exportXMPSidecar:",
                                                  "importCSVTable:",
                                                  "exportCSVTableWithAllTags:",
                                                  "exportCSVTableWithOptions:",
                                                  "exportFilesToPhotosApp:",
                                                  "transferFilesToWrenlow:",
                                                  "removeSelectedFiles:",
                                                  "removeAllFiles:",
                                                  "cut:",
                                                  "copy:",
                                                  "paste:",
                                                  "selectAll:",
                                                  "editSelectedTableValue:",
                                                  "quickActionSelectedTableValue:",
                                                  "rawEditSelectedTableValue:",
                                                  "clearSelectedTableValue:",
                                                  "restoreSelectedTableValue:",
                                                  "forceSelectedTableValue:",
                                                  "copySelectedTableValue:",
                                                  "cutSelectedTableValue:",
                                                  "pasteSelectedTableValue:",
                                                  "syncSelectedDateTags:",
                                                  "syncDisplayedDateTags:",
                                                  "copySelectedTags:",
                                                  "clearAndPasteTags:",
                                                  "pasteAndMergeTags:",
                                                  "clearSelectedTags:",
                                                  "restoreSelectedTags:",
                                                  "selectAllTags:",
                                                  "deselectAllTags:",
                                                  "invertTagSelection:",
                                                  "selectPreviousTags:",
                                                  "selectNextTags:",
                                                  "selectDateTags:",
                                                  "showTagSelectPanel:",
                                                  "selectAllFiles:",
                                                  "deselectAllFiles:",
                                                  "invertFileSelection:",
                                                  "selectPreviousFile:",
                                                  "selectNextFile:",
                                                  "showFileSelectPanel:",
                                                  "switchToPreviewSection:",
                                                  "switchToTagsSection:",
                                                  "switchToMapSection:",
                                                  "switchToRawSection:",
                                                  "inspectSelectedFiles:",
                                                  "uninspectSelectedFiles:",
                                                  "toggleFileViewMode:",
                                                  "toggleAllColumnsInFileList:",
                                                  "toggleEditingSidebar:",
                                                  "enableEditingSidebar:",
                                                  "disableEditingSidebar:",
                                                  "sortFilesUsingAscendingFilename:",
                                                  "sortFilesUsingDescendingFilename:",
                                                  "sortFilesUsingAscendingPath:",
                                                  "sortFilesUsingDescendingPath:",
                                                  "showFileSortPanel:",
                                                  "showTagFilterPanel:",
                                                  "showTagManagePanel:",
                                                  "toggleQuickLook:",
                                                  "showQuicklook:",
                                                  "hideQuicklook:",
                                                  "showTaskManager:",
                                                  "copyAllStreams:",
                                                  "copyChosenStreams:",
                                                  "copyDisplayedTags:",
                                                  "restoreAllStreams:",
                                                  "restoreChosenStreams:",
                                                  "restoreDisplayedTags:",
                                                  "clearAllStreams:",
                                                  "clearChosenStreams:",
                                                  "clearDisplayedTags:",
                                                  "copyEXIFTags:",
                                                  "copyIPTCTags:",
                                                  "copyXMPTags:",
                                                  "copyQuicktimeTags:",
                                                  "restoreEXIFTags:",
                                                  "restoreIPTCTags:",
                                                  "restoreXMPTags:",
                                                  "restoreQuicktimeTags:",
                                                  "clearEXIFTags:",
                                                  "clearIPTCTags:",
                                                  "clearXMPTags:",
                                                  "clearQuicktimeTags:",
                                                  "deleteAllStreamBlocks:",
                                                  "deleteChosenStreamBlock:",
                                                  "deleteEXIFStreamBlock:",
                                                  "deleteIPTCStreamBlock:",
                                                  "deleteXMPStreamBlock:",
                                                  "deleteQuicktimeStreamBlock:",
                                                  "deleteItunMoviPlist:",
                                                  "showSyncFolderTagsPanel:",
                                                  "updateAllDates:",
                                                  "syncAllDates:",
                                                  "rotateLeft:",
                                                  "rotateRight:",
                                                  "horizontalFlip:",
                                                  "verticalFlip:",
                                                  "exifRotateLeft:",
                                                  "exifRotateRight:",
                                                  "exifHorizontalFlip:",
                                                  "exifVerticalFlip:",
                                                  "quicktimeRotateLeft:",
                                                  "quicktimeRotateRight:",
                                                  "quicktimeHorizontalFlip:",
                                                  "quicktimeVerticalFlip:",
                                                  "clearEXIFThumbnail:",
                                                  "restoreEXIFThumbnail:",
                                                  "exportEXIFThumbnail:",
                                                  "exportJPGFromRaw:",
                                                  "editQuicktimeCovertArt:",
                                                  "downloadVideoInfo:",
                                                  "searchLocation:",
                                                  "clearLocation:",
                                                  "restoreLocation:",
                                                  "copyLocationTags:",
                                                  "cutLocationTags:",
                                                  "pasteLocationTags:",
                                                  "copyCoordinates:",
                                                  "copyCoordinatesDDddddd:",
                                                  "copyCoordinatesPreDDMMmmm:",
                                                  "copyCoordinatesPostDDMMSSs:",
                                                  "copyCoordinatesISO6709:",
                                                  "pasteCoordinates:",
                                                  "copyEXIFGPSLocationTags:",
                                                  "copyIPTCLocationTags:",
                                                  "copyXMPLocationTags:",
                                                  "copyQuicktimeLocationTags:",
                                                  "pasteEXIFGPSLocationTags:",
                                                  "pasteIPTCLocationTags:",
                                                  "pasteXMPLocationTags:",
                                                  "pasteQuicktimeLocationTags:",
                                                  "clearEXIFGPSLocation:",
                                                  "clearIPTCLocation:",
                                                  "clearXMPLocation:",
                                                  "clearQuicktimeLocation:",
                                                  "restoreEXIFGPSLocation:",
                                                  "restoreIPTCLocation:",
                                                  "restoreXMPLocation:",
                                                  "restoreQuicktimeLocation:",
                                                  "copyEXIFGPSCoordinate:",
                                                  "copyXMPCoordinate:",
                                                  "copyQuicktimeCoordinate:",
                                                  "copyIPTCLocationAddress:",
                                                  "pasteEXIFGPSCoordinate:",
                                                  "pasteXMPCoordinate:",
                                                  "pasteQuicktimeCoordinate:",
                                                  "importLocation:",
                                                  "importEXIFGPSCoordinate:",
                                                  "importXMPCoordinate:",
                                                  "importQuicktimeCoordinate:",
                                                  "autocompleteUsingEXIFCoordinate:",
                                                  "autocompleteUsingXMPCoordinate:",
                                                  "autocompleteUsingQuickTimeCoordinate:",
                                                  "autocompleteUsingIPTCAddress:",
                                                  "autocompleteUsingXMPAddress:",
                                                  "syncEXIFGPSStamp:",
                                                  "copyEXIFGPSStampTags:",
                                                  "pasteEXIFGPSStampTags:",
                                                  "clearEXIFGPSStamp:",
                                                  "restoreEXIFGPSStamp:",
                                                  "importGeotags:",
                                                  "exportGPXGeotags:",
                                                  "exportKMLGeotags:"};
    return actions;
}

// Flattens a menu tree into the actions that send something. Entries without a selector, such as
// separators, are left out, so callers can treat each result as a command. The pointers still
// belong to the menus, so the result must not be used after the menu object is gone.
std::vector<QAction*> items(QMenu& menu) {
    std::vector<QAction*> found;
    for (QMenu* each : recursiveListSubmenus(menu))
        for (QAction* action : each->actions())
            if (!action->property(ActionRegistry::selectorProperty).toString().isEmpty())
                found.push_back(action);
    return found;
}

// An action without the property gives an empty string, because a missing Qt property reads as an
// invalid variant. Callers that walk a menu's actions directly, without items(), therefore meet
// empty selectors at separators.
std::string selectorOf(const QAction& action) {
    return action.property(ActionRegistry::selectorProperty).toString().toStdString();
}

// The check runs both ways: every listed selector must turn up once in the menus, and the menus
// may hold no selector beyond the list.
TEST(EditorMenus, TheMainMenuHoldsEveryActionOfTheWindowEachOnceWithAnEnglishTitle) {
    MainMenu menu;
    std::vector<std::string> titles;
    // A multiset keeps repeats, so a command placed in two menus counts as 2 and fails; a plain
    // set would hide the second one.
    std::multiset<std::string> selectors;
    for (QMenu* top : {menu.fileMenu, menu.editMenu, menu.viewMenu, menu.tagsMenu, menu.locationMenu})
        for (QAction* action : items(*top)) {
            selectors.insert(selectorOf(*action));
            const std::string title = action->text().toStdString();
            // A text that begins with "MainMenu" fails just as an empty one does. The selector is
            // printed first, so an action with an empty title can still be found.
            EXPECT_FALSE(title.empty() || title.starts_with("MainMenu")) << selectorOf(*action) << ": " << title;
        }
    for (const auto& action : windowActions())
        EXPECT_EQ(selectors.count(action), 1u) << action;
    // With each listed selector already counted once, equal totals leave no room for an unlisted
    // one. If the list had 3 entries and the menus held those plus a stranger, the sizes would be
    // 4 and 3.
    EXPECT_EQ(selectors.size(), windowActions().size()) << "nothing else";
    std::vector<std::string> tops;
    for (QAction* item : menu.root().actions())
        tops.push_back(item->text().toStdString());
    // The order counts here, unlike in the selector check. The bar has nine titles but only five
    // menus were walked above, so a selector found under one of the other four is not part of the
    // count.
    EXPECT_EQ(tops, (std::vector<std::string>{"Lumora", "File", "Edit", "View", "Tags", "Location", "Presets", "Window",
                                              "Help"}));
}

// Covers both sides of validation with one unedited file open: some commands must be enabled and
// others disabled, so a registry that gave the same answer to everything would fail.
TEST(EditorMenus, AnActionNoFamilyClaimsIsDisabled) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    world.window()->switchToTagsSection();
    // Validation starts from this widget, so the answers are those for the section on show. The
    // pointer is fetched after the switch because the switch can replace the section controller
    // and its view.
    QWidget* from = world.window()->editorViewController()->view();
    MainMenu menu;
    // Returns the selectors in one menu tree that the registry accepts from the current section.
    // It is a set, so the expectations below test for presence only, not for order or number.
    const auto enabledIn = [&](QMenu& top) {
        std::set<std::string> enabled;
        for (QAction* action : items(top)) {
            // Each action gets a fresh item, so nothing that validation writes into one can carry
            // over to the next.
            ValidatedItem item{selectorOf(*action), 0, std::nullopt};
            if (ActionRegistry::shared().validate(item, from))
                enabled.insert(item.action);
        }
        return enabled;
    };
    // The location menu is kept apart from the other four, so its expectations cannot be met by a
    // command that is enabled elsewhere.
    const auto location = enabledIn(*menu.locationMenu);
    EXPECT_TRUE(location.contains("copyLocationTags:") && location.contains("searchLocation:"));
    // Both names are joined by "or" inside one negated check, so either of them being enabled is
    // enough to fail it.
    EXPECT_FALSE(location.contains("restoreLocation:") || location.contains("copyCoordinates:"))
        << "the file has neither an edited location tag nor a coordinate";
    std::set<std::string> enabled;
    // merge moves the entries out of the temporary set, and a selector that is already present
    // stays behind in it, so the result holds each enabled selector once.
    for (QMenu* top : {menu.fileMenu, menu.editMenu, menu.viewMenu, menu.tagsMenu})
        enabled.merge(enabledIn(*top));
    // These need no more than a selected file, or another section to go to. Clearing tags and
    // deleting blocks are offered although nothing has been edited.
    for (const char* action : {"removeSelectedFiles:", "revealSelectedFilesInFinder:", "inspectSelectedFiles:",
                               "switchToRawSection:", "clearEXIFTags:", "deleteAllStreamBlocks:"})
        EXPECT_TRUE(enabled.contains(action)) << action;
    // Each of these lacks its condition: there is no edit to save, no table row to clear, no
    // further file to select and no inspected file to release. "inspectSelectedFiles:" is enabled
    // above while its opposite is disabled here, so the two must not share one condition.
    for (const char* action :
         {"saveSelectedFiles:", "clearSelectedTags:", "selectAllFiles:", "uninspectSelectedFiles:"})
        EXPECT_FALSE(enabled.contains(action)) << action << ": one file selected, none edited, no row selected";
}

// A disabled command gives no reason by itself, so the three folder commands carry a tooltip. The
// test checks that they are disabled, that the hint is there, and that the menu around them is set
// to show it.
TEST(EditorMenus, TheFolderCommandsSayTheyWorkOnFolderItemsWhileTheyAreDisabled) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    world.window()->switchToTagsSection();
    QWidget* from = world.window()->editorViewController()->view();
    MainMenu menu;
    std::set<std::string> hinted;
    for (QAction* action : items(*menu.locationMenu)) {
        const auto selector = selectorOf(*action);
        // The ending picks out the folder commands: "exportGPXGeotags:" passes, while
        // "copyLocationTags:" is skipped. The comparison after the loop makes sure that the filter
        // caught the right ones.
        if (!selector.ends_with("Geotags:"))
            continue;
        ValidatedItem item{selector, 0, std::nullopt};
        EXPECT_FALSE(ActionRegistry::shared().validate(item, from)) << selector << ": a plain file is selected";
        // The hint is read from the menu's action, not from the validated item, so it has to be on
        // the action itself. Only the words "folder items" are required; the rest of the text may
        // change.
        EXPECT_NE(action->toolTip().toStdString().find("folder items"), std::string::npos) << selector;
        // The menu is reached through the action's parent, so the action has to be created as a
        // child of the menu that shows it. The assertion ends the test before a null result of the
        // cast could be used on the next line.
        ASSERT_TRUE(qobject_cast<QMenu*>(action->parent()));
        // Qt menus do not show the tooltips of their actions unless this property is turned on, so
        // a hint alone would never reach the user.
        EXPECT_TRUE(qobject_cast<QMenu*>(action->parent())->toolTipsVisible()) << selector;
        hinted.insert(selector);
    }
    // Without this comparison the test would also pass if the loop had found no folder command at
    // all.
    EXPECT_EQ(hinted, (std::set<std::string>{"importGeotags:", "exportGPXGeotags:", "exportKMLGeotags:"}));
}

// Looks at the two menus that the window supplies itself: the one for opening files, and the
// contextual menu that the section builds for the file list.
TEST(EditorMenus, TheWindowsOwnMenusSendTheirActions) {
    EditorWorld world;
    auto& window = *world.window();
    std::vector<std::string> open;
    // Separators are not skipped here, so one added to this menu would show up as an empty string
    // and fail the comparison.
    for (QAction* action : window.openFilesMenu()->actions())
        open.push_back(selectorOf(*action));
    // This is read before any file is opened, so the menu has to be complete in an empty window.
    // Its selectors say "From", while the main menu's similar ones say "In"; they are different
    // strings.
    EXPECT_EQ(open, (std::vector<std::string>{"openFilesFromFinder:", "openFilesFromPhotos:"}));

    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    // The caller owns the returned menu, and the smart pointer deletes it when the test ends. The
    // section controller is asked for only after a file has been opened.
    std::unique_ptr<QMenu> copy(window.editorViewController()->makeFileContextualMenu(nullptr));
    ASSERT_TRUE(copy);
    std::vector<std::string> contextual;
    for (QAction* action : copy->actions())
        if (!action->isSeparator())
            contextual.push_back(selectorOf(*action));
    // The order is part of the expectation, so moving an item within the contextual menu fails the
    // test as much as dropping one does.
    EXPECT_EQ(contextual,
              (std::vector<std::string>{
                  "revealSelectedFilesInFinder:", "toggleQuickLook:", "saveSelectedFiles:", "reloadSelectedFiles:",
                  "restoreSelectedFiles:", "inspectSelectedFiles:", "showFolderSettingsPanel:",
                  "exportFilesToPhotosApp:", "transferFilesToWrenlow:", "removeSelectedFiles:"}));
    // This compares addresses, not texts: the new menu must hold the very action objects of the
    // window's menu. A Qt action can sit in several menus at once, so a change to its state shows
    // in both, which separate duplicates would not give.
    EXPECT_EQ(copy->actions().front(), window.fileContextualMenu()->actions().front()) << "the window's own items";
}

} // namespace

namespace {

// Checks both halves of the rule in the tags menu: the six movie commands are hidden once the menu
// has been validated, and no other command there is hidden with them.
TEST(EditorMenus, TheMovieCommandsAreHiddenInABuildThatOpensNoMovies) {
    EditorWorld world;
    ASSERT_TRUE(world.openJpegs({"one.jpg"}));
    world.window()->switchToTagsSection();
    QWidget* from = world.window()->editorViewController()->view();
    MainMenu menu;
    // Having "quicktime" in a selector is not what puts it here: "clearQuicktimeTags:" is absent,
    // so if the tags menu holds it, the last loop expects it to stay visible.
    const std::set<std::string> movieOnly{"deleteItunMoviPlist:",     "quicktimeRotateLeft:",   "quicktimeRotateRight:",
                                          "quicktimeHorizontalFlip:", "quicktimeVerticalFlip:", "downloadVideoInfo:"};
    std::set<std::string> seen;
    for (QMenu* each : recursiveListSubmenus(*menu.tagsMenu)) {
        // Validation works on one menu at a time, so every submenu has to go through it. It must
        // come before the visibility checks, which read the state that validation leaves on the
        // actions.
        ActionRegistry::shared().validateMenu(*each, from);
        for (QAction* action : each->actions()) {
            const auto selector = selectorOf(*action);
            // This loop takes the actions straight from the menu, separators included; those have
            // an empty selector and drop out here.
            if (!movieOnly.contains(selector))
                continue;
            seen.insert(selector);
            // This reads the action's own visible flag, so the menu does not have to be open on
            // screen.
            EXPECT_FALSE(action->isVisible()) << selector;
        }
    }
    // Guards against an empty success: if one of the six were missing from the menu, its check
    // above would never have run.
    EXPECT_EQ(seen, movieOnly);
    // A second pass, after all the submenus have been validated, catches hiding that reaches too
    // far. Disabled commands pass, because only visibility is tested.
    for (QAction* action : items(*menu.tagsMenu)) {
        if (!movieOnly.contains(selectorOf(*action))) {
            EXPECT_TRUE(action->isVisible()) << selectorOf(*action);
        }
    }
}

} // namespace
