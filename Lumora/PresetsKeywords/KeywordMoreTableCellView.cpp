/*
 * Turns a click on a row's button into a menu copied from the outline's own, with its commands
 * bound to that row. componentClicked copies the items and enables them through validateRowItem,
 * which asks the matching check. Choosing an item runs the action method, which checks again
 * before it hands the keyword to the window controller. The class adds no fields: controller and
 * keyword are looked up from the view and the index at each call.
 */
#include "Lumora/PresetsKeywords/KeywordMoreTableCellView.hpp"

#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordManagerWindowController.hpp"
#include "Lumora/SharedViews/RightClickViews.hpp"

#include <QAbstractItemView>
#include <QMenu>

// Must equal the height of the other keyword cells, because the outline is set to uniform row
// heights.
int KeywordMoreTableCellView::height(const QVariant&) const {
    return KeywordItemTableCellView::rowHeight;
}

std::shared_ptr<KeywordManagerWindowController>
KeywordMoreTableCellView::windowController(const QAbstractItemView* view) {
    return view ? KeywordManagerWindowController::controllerOf(view->window()) : nullptr;
}

KeywordItem::Pointer KeywordMoreTableCellView::keywordItem(const QModelIndex& index) {
    return KeywordItemTableCellView::keywordItem(index);
}

bool KeywordMoreTableCellView::canCreateKeyword(const QModelIndex& index, const QAbstractItemView* view) const {
    const auto controller = windowController(view);
    const auto item = keywordItem(index);
    return controller && item && controller->canPerformCreateKeywordItem(item);
}

// Unlike create and edit, this does not ask the controller about the keyword: having a controller
// and a keyword is enough.
bool KeywordMoreTableCellView::canDeleteKeywords(const QModelIndex& index, const QAbstractItemView* view) const {
    return windowController(view) && keywordItem(index);
}

bool KeywordMoreTableCellView::canEditKeyword(const QModelIndex& index, const QAbstractItemView* view) const {
    const auto controller = windowController(view);
    const auto item = keywordItem(index);
    return controller && item && controller->canPerformEditKeywordItem(item);
}

// The check is repeated here because the tree may change while the menu is open; it also ensures
// that the controller dereferenced below is not null.
void KeywordMoreTableCellView::createKeyword(const QModelIndex& index, const QAbstractItemView* view) {
    if (canCreateKeyword(index, view))
        windowController(view)->performCreateKeywordItem(keywordItem(index));
}

void KeywordMoreTableCellView::editKeyword(const QModelIndex& index, const QAbstractItemView* view) {
    if (canEditKeyword(index, view))
        windowController(view)->performEditKeywordItem(keywordItem(index));
}

void KeywordMoreTableCellView::deleteKeywords(const QModelIndex& index, const QAbstractItemView* view) {
    if (canDeleteKeywords(index, view))
        windowController(view)->performDeleteKeywordItem(keywordItem(index));
}

bool KeywordMoreTableCellView::validateRowItem(ValidatedItem& item, const QModelIndex& index,
                                               const QAbstractItemView* view) const {
    if (item.action == "createKeyword:")
        return canCreateKeyword(index, view);
    if (item.action == "editKeyword:")
        return canEditKeyword(index, view);
    if (item.action == "deleteKeywords:")
        return canDeleteKeywords(index, view);
    return validateUserInterfaceItem(item);
}

void KeywordMoreTableCellView::componentClicked(std::size_t, const QModelIndex& index, QAbstractItemView* view,
                                                const QPoint& globalPosition) {
    // Another kind of view gives null here, and then no menu opens.
    auto* outline = dynamic_cast<RightClickOutlineView*>(view);
    QMenu* source = outline ? outline->menu.data() : nullptr;
    if (!source)
        return;
    // popup returns at once, so the menu lives on the heap and deletes itself on closing;
    // otherwise each click would leave one behind until the view goes.
    auto* menu = new QMenu(view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName("KeywordMoreMenu");
    // The user chooses later, when rows may have moved: a persistent index follows its row and
    // turns invalid if the row is removed.
    const QPersistentModelIndex row(index);
    for (QAction* item : source->actions()) {
        if (item->isSeparator()) {
            menu->addSeparator();
            continue;
        }
        ValidatedItem validated{item->property(ActionRegistry::selectorProperty).toString().toStdString(), 0,
                                std::nullopt};
        QAction* copy = menu->addAction(item->text());
        copy->setProperty(ActionRegistry::selectorProperty, item->property(ActionRegistry::selectorProperty));
        copy->setEnabled(validateRowItem(validated, index, view));
        // With the menu as context, the connection ends when the menu is deleted.
        QObject::connect(copy, &QAction::triggered, menu, [this, row, view, selector = validated.action] {
            if (selector == "createKeyword:")
                createKeyword(row, view);
            else if (selector == "editKeyword:")
                editKeyword(row, view);
            else if (selector == "deleteKeywords:")
                deleteKeywords(row, view);
        });
    }
    menu->popup(globalPosition);
}
