/*
 * Fills and runs the menu behind a row's ellipsis button. A click makes a fresh copy of the
 * outline's menu, and each copied command carries the row it was opened on, so it acts there and
 * not on the selection. Whether a command is enabled and whether it runs go through the same can…
 * checks. The work itself is passed to the window controller found from the view's window, with
 * the object read from the row's index.
 */
#include "Lumora/PresetsKeywords/PresetMoreTableCellView.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetOutlineItem.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QAbstractItemView>
#include <QMenu>

int PresetMoreTableCellView::height(const QVariant&) const {
    return PresetOutlineItem::rowHeight;
}

std::shared_ptr<PresetManagerWindowController>
PresetMoreTableCellView::windowController(const QAbstractItemView* view) {
    // Looked up anew on each call, so the cell keeps no controller of its own; a null view gives
    // none.
    return view ? PresetManagerWindowController::controllerOf(view->window()) : nullptr;
}

// The rule behind all three commands: a controller for the window and an object in the row. The
// perform calls below dereference the controller with no check of their own, so they rely on this
// one.
bool PresetMoreTableCellView::canCreatePreset(const QModelIndex& index, const QAbstractItemView* view) const {
    return windowController(view) && PresetOutlineItem::of(index).object;
}

bool PresetMoreTableCellView::canDuplicateItem(const QModelIndex& index, const QAbstractItemView* view) const {
    return canCreatePreset(index, view);
}

bool PresetMoreTableCellView::canDeleteItem(const QModelIndex& index, const QAbstractItemView* view) const {
    return canCreatePreset(index, view);
}

void PresetMoreTableCellView::createPreset(const QModelIndex& index, const QAbstractItemView* view) {
    if (canCreatePreset(index, view))
        windowController(view)->performCreatePresetItem(PresetOutlineItem::of(index).object);
}

void PresetMoreTableCellView::duplicateItem(const QModelIndex& index, const QAbstractItemView* view) {
    if (canDuplicateItem(index, view))
        windowController(view)->performDuplicatePresetItem(PresetOutlineItem::of(index).object);
}

void PresetMoreTableCellView::deleteItem(const QModelIndex& index, const QAbstractItemView* view) {
    if (canDeleteItem(index, view))
        windowController(view)->performDeletePresetItem(PresetOutlineItem::of(index).object);
}

bool PresetMoreTableCellView::validateRowItem(ValidatedItem& item, const QModelIndex& index,
                                              const QAbstractItemView* view) const {
    if (item.action == "createPreset:")
        return canCreatePreset(index, view);
    if (item.action == "duplicateItem:")
        return canDuplicateItem(index, view);
    if (item.action == "deleteItem:")
        return canDeleteItem(index, view);
    return validateUserInterfaceItem(item);
}

QMenu* PresetMoreTableCellView::makeRowMenu(const QModelIndex& index, QAbstractItemView* view) {
    auto* outline = dynamic_cast<RightClickOutlineView*>(view);
    // A view of another class, or an outline with no menu set, gives no row menu, and the click
    // then does nothing.
    QMenu* source = outline ? outline->menu.data() : nullptr;
    if (!source)
        return nullptr;
    auto* menu = new QMenu(view);
    // popup() returns at once and no caller keeps the menu, so it has to delete itself on closing;
    // otherwise each click would leave one more child on the view.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName("PresetMoreMenu");
    // A persistent index follows its row when others are inserted or removed while the menu is
    // open; a plain one could then point at a different preset.
    const QPersistentModelIndex row(index);
    for (QAction* item : source->actions()) {
        if (item->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        const QVariant selector = item->property(ActionRegistry::selectorProperty);
        ValidatedItem validated{selector.toString().toStdString(), 0, std::nullopt};
        QAction* copy = menu->addAction(item->text());
        copy->setProperty(ActionRegistry::selectorProperty, selector);
        // Enabled state is worked out once, as the menu is built; the command checks its rule
        // again when it is chosen.
        copy->setEnabled(validateRowItem(validated, index, view));
        QObject::connect(copy, &QAction::triggered, menu, [this, row, view, action = validated.action] {
            if (action == "createPreset:")
                createPreset(row, view);
            else if (action == "duplicateItem:")
                duplicateItem(row, view);
            else if (action == "deleteItem:")
                deleteItem(row, view);
        });
    }
    return menu;
}

void PresetMoreTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView* view,
                                               const QPoint& globalPosition) {
    if (QMenu* menu = makeRowMenu(index, view))
        menu->popup(globalPosition);
}
