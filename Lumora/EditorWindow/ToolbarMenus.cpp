/*
 * Picks entries out of a menu list by title key and builds menus from such lists. A run of entries
 * is found by its two ends and copied, so it can be passed on to makeToolbarMenu().
 */
#include "Lumora/EditorWindow/ToolbarMenus.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Shared/MainMenu.hpp"

#include <QMenu>

#include <algorithm>
#include <cstring>

const MenuEntry* findMenuEntry(const std::vector<MenuEntry>& entries, const char* titleKey) {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry& entry) {
        // Entries without a title key are passed over, as strcmp must not be given null.
        return entry.titleKey && std::strcmp(entry.titleKey, titleKey) == 0;
    });
    return found == entries.end() ? nullptr : &*found;
}

std::vector<MenuEntry> menuEntriesBetween(const std::vector<MenuEntry>& entries, const char* first, const char* last) {
    const MenuEntry* from = findMenuEntry(entries, first);
    const MenuEntry* to = findMenuEntry(entries, last);
    // Both pointers lead into the same vector, so they compare by position: ends at 2 and 5 give
    // four entries, and ends in the wrong order give none.
    return from && to && from <= to ? std::vector<MenuEntry>(from, to + 1) : std::vector<MenuEntry>{};
}

QMenu* makeToolbarMenu(const std::vector<MenuEntry>& entries) {
    auto* menu = new QMenu;
    MainMenu::addEntries(*menu, entries);
    // The search is recursive, so submenu items lose their shortcuts too. A shortcut held by two
    // active actions is ambiguous to Qt and triggers neither.
    for (QAction* action : menu->findChildren<QAction*>())
        action->setShortcut({});
    ActionRegistry::shared().installMenuValidation(*menu);
    return menu;
}
