#pragma once

#include <QKeySequence>

#include <vector>

/// One line of a menu of the main menu: an item sending an action (with a tooltip that says what it works on, when
/// that is not plain), a separator, a submenu, or a menu of tag sections (filled by the tag pickers, identified by its
/// object name).
struct MenuEntry {
    enum class Kind { item, separator, submenu, sectionMenu };

    Kind kind;
    const char* titleKey;
    const char* selector;
    QKeySequence shortcut;
    std::vector<MenuEntry> entries;
    const char* identifier;
    const char* toolTipKey = nullptr;
};

/// The items of the main menu's File, Edit, View, Tags and Location menus: every action of the editor window, each
/// enabled only while a responder claims it.
struct MainMenuEntries {
    MainMenuEntries() = delete;

    static const std::vector<MenuEntry>& file();
    static const std::vector<MenuEntry>& edit();
    static const std::vector<MenuEntry>& view();
    static const std::vector<MenuEntry>& tags();
    static const std::vector<MenuEntry>& location();
};
