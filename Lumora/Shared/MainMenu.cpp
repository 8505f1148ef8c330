/*
 * Builds the application's tree of Qt menus once and shares it with the main windows. The
 * constructor creates the top-level menus under a root menu, fills five of them from the
 * MainMenuEntries tables through addEntries and the others by hand, then has the ActionRegistry
 * validate them. install() later adds these same menus to a window's bar, so an item retitled or
 * disabled here changes in every window at once.
 */
#include "Lumora/Shared/MainMenu.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/MainMenuEntries.hpp"
#include "Lumora/Shared/MenuSources.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QMainWindow>
#include <QMenuBar>

const char* const MainMenu::copyTagsSectionMenuIdentifier = "CopyTagsSectionPopUpMenu";
const char* const MainMenu::restoreTagsSectionMenuIdentifier = "RestoreTagsSectionPopUpMenu";
const char* const MainMenu::clearTagsSectionMenuIdentifier = "ClearTagsSectionPopUpMenu";
const char* const MainMenu::csvExportTagsSectionMenuIdentifier = "CSVExportTagsSectionPopUpMenu";

namespace {

// Not an owner: the constructor sets it and the destructor clears it, so it does not outlive the
// menu it points to.
MainMenu* currentMenu = nullptr;

QAction* addItem(QMenu& menu, const std::string& title, const Selector& selector, const QKeySequence& shortcut = {}) {
    QAction* item = ActionRegistry::shared().makeAction(QString::fromStdString(title), selector, &menu);
    // The default empty sequence leaves the item without a shortcut.
    item->setShortcut(shortcut);
    menu.addAction(item);
    return item;
}

void addSectionMenu(QMenu& parent, const std::string& title, const char* identifier) {
    QMenu* menu = MenuSources::makeSectionMenu(QString::fromStdString(title), &parent);
    menu->setObjectName(identifier);
    parent.addMenu(menu);
}

} // namespace

void MainMenu::addEntries(QMenu& menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& entry : entries)
        switch (entry.kind) {
        case MenuEntry::Kind::item: {
            QAction* item = addItem(menu, TL(entry.titleKey), entry.selector, entry.shortcut);
            if (entry.toolTipKey) {
                item->setToolTip(QString::fromStdString(TL(entry.toolTipKey)));
                // QMenu hides the tooltips of its items by default. This turns them on for the
                // whole menu, not just for this item.
                menu.setToolTipsVisible(true);
            }
            break;
        }
        case MenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case MenuEntry::Kind::submenu: {
            auto* submenu = new QMenu(QString::fromStdString(TL(entry.titleKey)), &menu);
            addEntries(*submenu, entry.entries);
            // Each nested menu is registered here, during the recursion, because the loop at the
            // end of the constructor reaches only the top-level menus.
            ActionRegistry::shared().installMenuValidation(*submenu);
            menu.addMenu(submenu);
            break;
        }
        case MenuEntry::Kind::sectionMenu:
            addSectionMenu(menu, TL(entry.titleKey), entry.identifier);
            break;
        }
}

MainMenu::MainMenu()
    : root_(std::make_unique<QMenu>())
    , toolbarHelp_(std::make_unique<QMenu>()) {
    // From here on current() returns this object, although its menu pointers are still null until
    // the lines below fill them.
    currentMenu = this;
    applicationMenu = addMenu(TL("MainMenuApplication"));
    appNameMenuItem = applicationMenu->menuAction();
    aboutAppMenuItem = addItem(*applicationMenu, TL("AboutGenericMenuItem"), "orderFrontStandardAboutPanel:");
    applicationMenu->addSeparator();
    preferencesMenuItem = addItem(*applicationMenu, TL("MainMenuPreferences"),
                                  "openPreferences:", QKeySequence(Qt::CTRL | Qt::Key_Comma));
    applicationMenu->addSeparator();
    hideAppMenuItem = addItem(*applicationMenu, TL("HideGenericMainMenuItem"), "hide:");
    applicationMenu->addSeparator();
    quitAppMenuItem = addItem(*applicationMenu, TL("QuitGenericMainMenuItem"), "terminate:", QKeySequence::Quit);

    fileMenu = addMenu(TL("MainMenuFile"));
    addEntries(*fileMenu, MainMenuEntries::file());
    editMenu = addMenu(TL("MainMenuEdit"));
    addEntries(*editMenu, MainMenuEntries::edit());
    viewMenu = addMenu(TL("MainMenuView"));
    addEntries(*viewMenu, MainMenuEntries::view());
    tagsMenu = addMenu(TL("MainMenuTags"));
    addEntries(*tagsMenu, MainMenuEntries::tags());
    locationMenu = addMenu(TL("MainMenuLocation"));
    addEntries(*locationMenu, MainMenuEntries::location());

    // MenuSources makes this menu itself, so it bypasses addMenu() and has to be added to the root
    // by hand, at its place between Location and Window.
    presetsMenu = MenuSources::makePresetMenu(QString::fromStdString(TL("MainMenuPresets")), root_.get());
    root_->addMenu(presetsMenu);

    windowMenu = addMenu(TL("MainMenuWindow"));
    addItem(*windowMenu, TL("MainMenuMetadataEditor"), "toggleMetadataEditor:");
    addItem(*windowMenu, TL("MainMenuPhotosRemoteControl"), "togglePhotosRemoteControl:");
    addItem(*windowMenu, TL("MainMenuPresetManager"), "togglePresetManager:");
    addItem(*windowMenu, TL("MainMenuKeywordManager"), "toggleKeywordManager:");

    helpMenu = addMenu(TL("MainMenuHelp"));
    helpAppMenuItem = addItem(*helpMenu, TL("HelpGenericMainMenuItem"), "showHelp:", QKeySequence::HelpContents);

    toolbarItemHelpMenu = toolbarHelp_.get();
    // The toolbar menu shows the same two actions as the main menu, not copies, so a title set
    // once appears in both. Both items must exist by now.
    toolbarItemHelpMenu->addAction(helpAppMenuItem);
    toolbarItemHelpMenu->addAction(aboutAppMenuItem);
    ActionRegistry::shared().installMenuValidation(*toolbarItemHelpMenu);

    for (QMenu* menu :
         {applicationMenu, fileMenu, editMenu, viewMenu, tagsMenu, locationMenu, presetsMenu, windowMenu, helpMenu})
        ActionRegistry::shared().installMenuValidation(*menu);
}

MainMenu::~MainMenu() {
    // With two menus, A and then B, destroying A leaves B current, while destroying B leaves none:
    // A does not become current again.
    if (currentMenu == this)
        currentMenu = nullptr;
}

MainMenu* MainMenu::current() {
    return currentMenu;
}

QMenu* MainMenu::addMenu(const std::string& title) {
    // The parent owns the menu, as QMenu::addMenu takes no ownership. The order of these calls is
    // the order in the menu bar.
    auto* menu = new QMenu(QString::fromStdString(title), root_.get());
    root_->addMenu(menu);
    return menu;
}

void MainMenu::install(QMainWindow& window) const {
    // The bar does not take ownership either, so this object must live as long as the windows are
    // to show its menus.
    for (QAction* item : root_->actions())
        if (QMenu* menu = item->menu())
            window.menuBar()->addMenu(menu);
}
