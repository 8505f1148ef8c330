/*
 * Builds the application's menus once, under a root menu that serves as their container, and lends
 * them to windows. The constructor fills each top-level menu with actions made by ActionRegistry
 * from a title and a selector, keeps pointers to the items and menus needed later, and ends by
 * installing menu validation. install() then puts the same menu objects, not copies, into a
 * window's menu bar.
 */
#include "Lumora/Shell/MainMenu.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shell/MenuSources.hpp"
#include "Lumora/Shell/TL.hpp"

#include <QMainWindow>
#include <QMenuBar>

// Set as the object names of the four section submenus, so code that looks a submenu up by name
// depends on these exact strings.
const char* const MainMenu::copyTagsSectionMenuIdentifier = "CopyTagsSectionPopUpMenu";
const char* const MainMenu::restoreTagsSectionMenuIdentifier = "RestoreTagsSectionPopUpMenu";
const char* const MainMenu::clearTagsSectionMenuIdentifier = "ClearTagsSectionPopUpMenu";
const char* const MainMenu::csvExportTagsSectionMenuIdentifier = "CSVExportTagsSectionPopUpMenu";

namespace {

// The action is a child of the menu and goes away with it. Without a shortcut argument an empty
// key sequence is set, which means no shortcut.
QAction* addItem(QMenu& menu, const std::string& title, const Selector& selector, const QKeySequence& shortcut = {}) {
    QAction* item = ActionRegistry::shared().makeAction(QString::fromStdString(title), selector, &menu);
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

// The order of the calls is the order in the menu bar, since each menu is appended to the root.
MainMenu::MainMenu()
    : root_(std::make_unique<QMenu>())
    , toolbarHelp_(std::make_unique<QMenu>()) {
    applicationMenu = addMenu(TL("MainMenuApplication"));
    // A submenu's title belongs to its menu action, so this is the item to change when the
    // application menu is to be renamed.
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
    addItem(*fileMenu, TL("MainMenuOpenFiles"), "openFilesInFinder:", QKeySequence::Open);
    addItem(*fileMenu, TL("MainMenuOpenFilesInPhotos"), "openFilesInPhotos:");

    editMenu = addMenu(TL("MainMenuEdit"));
    addItem(*editMenu, TL("MainMenuCut"), "cut:", QKeySequence::Cut);
    addItem(*editMenu, TL("MainMenuCopy"), "copy:", QKeySequence::Copy);
    addItem(*editMenu, TL("MainMenuPaste"), "paste:", QKeySequence::Paste);
    addItem(*editMenu, TL("MainMenuSelectAll"), "selectAll:", QKeySequence::SelectAll);

    tagsMenu = addMenu(TL("MainMenuTags"));
    addSectionMenu(*tagsMenu, TL("MainMenuCopyTagsSection"), copyTagsSectionMenuIdentifier);
    addSectionMenu(*tagsMenu, TL("MainMenuRestoreTagsSection"), restoreTagsSectionMenuIdentifier);
    addSectionMenu(*tagsMenu, TL("MainMenuClearTagsSection"), clearTagsSectionMenuIdentifier);
    addSectionMenu(*tagsMenu, TL("MainMenuCSVExportTagsSection"), csvExportTagsSectionMenuIdentifier);

    // Built by MenuSources instead of addMenu(), so it has to be appended to the root by hand to
    // be found by install().
    presetsMenu = MenuSources::makePresetMenu(QString::fromStdString(TL("MainMenuPresets")), root_.get());
    root_->addMenu(presetsMenu);

    windowMenu = addMenu(TL("MainMenuWindow"));
    addItem(*windowMenu, TL("MainMenuMetadataEditor"), "toggleMetadataEditor:");
    addItem(*windowMenu, TL("MainMenuPhotosRemoteControl"), "togglePhotosRemoteControl:");
    addItem(*windowMenu, TL("MainMenuPresetManager"), "togglePresetManager:");
    addItem(*windowMenu, TL("MainMenuKeywordManager"), "toggleKeywordManager:");

    helpMenu = addMenu(TL("MainMenuHelp"));
    helpAppMenuItem = addItem(*helpMenu, TL("HelpGenericMainMenuItem"), "showHelp:", QKeySequence::HelpContents);

    // This menu stays outside the root and so out of the menu bar. It shows the very same help and
    // about actions as the menus above, which must therefore be filled first; adding an existing
    // action does not transfer its ownership.
    toolbarItemHelpMenu = toolbarHelp_.get();
    toolbarItemHelpMenu->addAction(helpAppMenuItem);
    toolbarItemHelpMenu->addAction(aboutAppMenuItem);
    ActionRegistry::shared().installMenuValidation(*toolbarItemHelpMenu);

    // Names the top-level menus one by one: a new menu must be added here too, or it gets no
    // validation from this constructor.
    for (QMenu* menu : {applicationMenu, fileMenu, editMenu, tagsMenu, presetsMenu, windowMenu, helpMenu})
        ActionRegistry::shared().installMenuValidation(*menu);
}

MainMenu::~MainMenu() = default;

QMenu* MainMenu::addMenu(const std::string& title) {
    auto* menu = new QMenu(QString::fromStdString(title), root_.get());
    root_->addMenu(menu);
    return menu;
}

// QMenuBar does not take ownership of a menu added this way. The menus remain children of the
// root, so this object must outlive their use in the window.
void MainMenu::install(QMainWindow& window) const {
    for (QAction* item : root_->actions())
        if (QMenu* menu = item->menu())
            window.menuBar()->addMenu(menu);
}
