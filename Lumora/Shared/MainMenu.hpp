#pragma once

#include <QMenu>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QMainWindow;
struct MenuEntry;

/// The application's main menu: the top-level menus in order (the application's, File, Edit, View, Tags, Location,
/// Presets, Window, Help) holding every action of the application and its editor window, each sending its action
/// through the ActionRegistry and validated before it shows (an action no responder claims is disabled). Every main
/// window shows the same menus in its menu bar.
class MainMenu {
public:
    /// The identifiers (object names) of the four menus of tag sections in the Tags menu.
    static const char* const copyTagsSectionMenuIdentifier;
    static const char* const restoreTagsSectionMenuIdentifier;
    static const char* const clearTagsSectionMenuIdentifier;
    static const char* const csvExportTagsSectionMenuIdentifier;

    MainMenu();
    ~MainMenu();
    /// The main menu made last, while it lives (the application's, made at launch).
    static MainMenu* current();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    /// The menu whose items are the top-level menus.
    QMenu& root() { return *root_; }
    /// Adds the entries' items, separators and submenus to `menu`, each item sending its action through the
    /// ActionRegistry and each submenu validated before it shows.
    static void addEntries(QMenu& menu, const std::vector<MenuEntry>& entries);
    /// Adds the top-level menus to the window's menu bar.
    void install(QMainWindow& window) const;

    QMenu* applicationMenu = nullptr;
    QMenu* fileMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* tagsMenu = nullptr;
    QMenu* locationMenu = nullptr;
    QMenu* presetsMenu = nullptr;
    QMenu* windowMenu = nullptr;
    QMenu* helpMenu = nullptr;

    // The items the application controller titles at launch.
    QAction* appNameMenuItem = nullptr;
    QAction* aboutAppMenuItem = nullptr;
    QAction* hideAppMenuItem = nullptr;
    QAction* quitAppMenuItem = nullptr;
    QAction* helpAppMenuItem = nullptr;
    QAction* preferencesMenuItem = nullptr;

    /// The menu of the Help item of every window's toolbar.
    QMenu* toolbarItemHelpMenu = nullptr;

private:
    QMenu* addMenu(const std::string& title);

    std::unique_ptr<QMenu> root_;
    std::unique_ptr<QMenu> toolbarHelp_;
};
