#pragma once

#include <QString>

#include <optional>

#include <vector>

class QAction;
class QMenu;
class QWidget;

/// The menu, then each of its items' submenus with their own submenus, depth first.
std::vector<QMenu*> recursiveListSubmenus(QMenu& menu);
/// A check mark for true, none for false.
void setOnState(QAction& item, bool on);
/// A menu item with a tag (kept as the action's data).
QAction* menuItem(const QString& title, int tag, QWidget* parent);
/// Appends a separator unless the menu is empty or already ends with one; gives the separator, or null.
QAction* addSeparatorIfNeeded(QMenu& menu);
/// A new menu that shows the items of `source`, as they are each time it opens; `source` keeps owning them.
QMenu* menuCopy(QMenu& source, QWidget* parent = nullptr);
/// The chosen tag of a control: the selected segment of a segmented control, else the control's "tag" property.
std::optional<int> findUserSelectedTag(const QWidget& control);
