/*
 * Builds the menus item by item from a title key and a selector string, then sets up their
 * validation as the last step. The selector is the only link between an item and its command, so
 * it must match the string used elsewhere exactly, colon included: toggleQuickLook:, for example,
 * is compared literally in validateViewAction.
 */
#include "Lumora/EditorWindow/EditorWindowMenus.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QMenu>

namespace {

// QMenu does not take ownership of an existing action added to it, so makeAction is given the menu
// too. The title is looked up now and not again when the menu opens.
void addItem(QMenu& menu, const char* titleKey, const Selector& selector) {
    menu.addAction(ActionRegistry::shared().makeAction(QString::fromStdString(TL(titleKey)), selector, &menu));
}

std::unique_ptr<QMenu> validated(std::unique_ptr<QMenu> menu) {
    ActionRegistry::shared().installMenuValidation(*menu);
    return menu;
}

} // namespace

std::unique_ptr<QMenu> EditorWindowMenus::makeOpenFilesMenu() {
    auto menu = std::make_unique<QMenu>();
    addItem(*menu, "EditorWindowOpenFromFinderMenuItem", "openFilesFromFinder:");
    addItem(*menu, "EditorWindowOpenFromPhotosMenuItem", "openFilesFromPhotos:");
    return validated(std::move(menu));
}

// Each call builds a new menu that belongs to the caller.
std::unique_ptr<QMenu> EditorWindowMenus::makeFileContextualMenu() {
    auto menu = std::make_unique<QMenu>();
    addItem(*menu, "MainMenuRevealSelectedFiles", "revealSelectedFilesInFinder:");
    addItem(*menu, "MainMenuToggleQuickLook", "toggleQuickLook:");
    menu->addSeparator();
    addItem(*menu, "MainMenuSaveSelectedFiles", "saveSelectedFiles:");
    addItem(*menu, "MainMenuReloadSelectedFiles", "reloadSelectedFiles:");
    addItem(*menu, "MainMenuRestoreSelectedFiles", "restoreSelectedFiles:");
    menu->addSeparator();
    addItem(*menu, "MainMenuInspectSelectedFiles", "inspectSelectedFiles:");
    addItem(*menu, "MainMenuShowFolderSettingsPanel", "showFolderSettingsPanel:");
    menu->addSeparator();
    addItem(*menu, "MainMenuExportFilesToPhotosApp", "exportFilesToPhotosApp:");
    addItem(*menu, "MainMenuTransferFilesToWrenlow", "transferFilesToWrenlow:");
    menu->addSeparator();
    addItem(*menu, "MainMenuRemoveSelectedFiles", "removeSelectedFiles:");
    return validated(std::move(menu));
}
