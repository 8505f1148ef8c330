/*
 * Helpers that walk, build and mirror menus and read a control's tag. A mirrored menu shares the
 * source's actions instead of cloning them, so a changed action shows in both.
 */
#include "Lumora/Kestrel/Views/MenuHelpers.hpp"

#include "Lumora/Kestrel/Views/SegmentedControl.hpp"

#include <QAction>
#include <QMenu>
#include <QPointer>

// A menu with submenus A, which holds B, and C gives the menu, A, B, C.
std::vector<QMenu*> recursiveListSubmenus(QMenu& menu) {
    std::vector<QMenu*> menus{&menu};
    for (QAction* item : menu.actions())
        if (QMenu* submenu = item->menu()) {
            const auto nested = recursiveListSubmenus(*submenu);
            menus.insert(menus.end(), nested.begin(), nested.end());
        }
    return menus;
}

void setOnState(QAction& item, bool on) {
    item.setCheckable(true);
    item.setChecked(on);
}

QAction* menuItem(const QString& title, int tag, QWidget* parent) {
    auto* item = new QAction(title, parent);
    item->setData(tag);
    return item;
}

QAction* addSeparatorIfNeeded(QMenu& menu) {
    const auto items = menu.actions();
    if (items.isEmpty() || items.back()->isSeparator())
        return nullptr;
    return menu.addSeparator();
}

std::optional<int> findUserSelectedTag(const QWidget& control) {
    if (const auto* segmented = dynamic_cast<const SegmentedControl*>(&control))
        return segmented->selectedSegment();
    // Only an unset property gives no tag; a value that does not convert to a number reads as 0.
    const QVariant tag = control.property("tag");
    if (!tag.isValid())
        return std::nullopt;
    return tag.toInt();
}

QMenu* menuCopy(QMenu& source, QWidget* parent) {
    auto* copy = new QMenu(source.title(), parent);
    // clear() deletes only actions the copy owns, so the source's survive. Once the source is
    // gone, the copy opens empty.
    const auto refill = [copy, source = QPointer<QMenu>(&source)] {
        copy->clear();
        if (source)
            copy->addActions(source->actions());
    };
    refill();
    QObject::connect(copy, &QMenu::aboutToShow, copy, refill);
    return copy;
}
