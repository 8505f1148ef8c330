#pragma once

#include "Lumora/Shared/MainMenuEntries.hpp"

#include <vector>

class QMenu;

// The toolbar menus of the sections, made of the main menu's entries.

/// The entry titled `titleKey` among `entries` (not in their submenus); null when there is none.
const MenuEntry* findMenuEntry(const std::vector<MenuEntry>& entries, const char* titleKey);
/// The entries from the one titled `first` to the one titled `last`, both included; none when either is missing.
std::vector<MenuEntry> menuEntriesBetween(const std::vector<MenuEntry>& entries, const char* first, const char* last);
/// A menu of the main menu's items, without their shortcuts (the main menu has them), validated before it shows.
QMenu* makeToolbarMenu(const std::vector<MenuEntry>& entries);
