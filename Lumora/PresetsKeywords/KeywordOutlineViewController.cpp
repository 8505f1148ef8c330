/*
 * Builds the keyword outline and keeps it in step with the shared KeywordManager. Notes from the
 * tree go to the model through changeRows, after which reloadSelection restores the store's
 * selection; a selection made in the outline goes the other way, through
 * outlineViewSelectionDidChange. A counter keeps the two directions from feeding each other. A
 * drag writes a row number, which validateDrop and acceptDrop turn back into a keyword. makeView
 * must run before viewDidLoad, which uses the outline and its model.
 */
#include "Lumora/PresetsKeywords/KeywordOutlineViewController.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/Kestrel/Views/KeyInterceptor.hpp"
#include "Lumora/PresetsKeywords/KeywordHeaderTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/KeywordMoreTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordNameTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordOutlineModel.hpp"
#include "Lumora/PresetsKeywords/KeywordPersonTableCellView.hpp"
#include "Lumora/PresetsKeywords/KeywordSynonymsTableCellView.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/SharedViews/OutlineRows.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QHeaderView>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

const QString& KeywordOutlineViewController::keywordOutlineViewRowPBType() {
    static const QString type = makePrivateDragType("keywordOutlineViewRow");
    return type;
}

KeywordOutlineViewController::KeywordOutlineViewController(
    const std::shared_ptr<KeywordManagerWindowController>& controller)
    : managerWindowController_(controller) {}

KeywordOutlineViewController::~KeywordOutlineViewController() = default;

QWidget* KeywordOutlineViewController::makeView() {
    // The order of this list is the order of the columns, and the same list serves the model and
    // the view, so the two agree.
    const std::vector<FileItemTableCellView*> types{new KeywordNameTableCellView, new KeywordHeaderTableCellView,
                                                    new KeywordPersonTableCellView, new KeywordSynonymsTableCellView,
                                                    new KeywordMoreTableCellView};
    auto* outline = new RightClickOutlineView;
    outlineView_ = outline;
    outline->setObjectName("KeywordOutlineView");
    model_ = new KeywordOutlineModel(KeywordManager::shared(),
                                     {FileTableRowView::columns(types), keywordOutlineViewRowPBType(),
                                      [this](const QModelIndex& row) { return writeRow(row); },
                                      [this](const QMimeData& data, const QModelIndex& parent, int childIndex) {
                                          return validateDrop(data, parent, childIndex);
                                      },
                                      [this](const QMimeData& data, const QModelIndex& parent, int childIndex) {
                                          return acceptDrop(data, parent, childIndex);
                                      }},
                                     outline);
    // The selection model that setupComponents connects to comes with this call; setting another
    // model later would replace it and lose that connection.
    outline->setModel(model_);
    outline->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    OutlineRows::installColumns(*outline, types);
    return outline;
}

// shared_from_this needs a shared pointer that already owns the controller, so this work cannot
// move into the constructor.
void KeywordOutlineViewController::viewDidLoad() {
    setupComponents();
    const auto self = std::static_pointer_cast<KeywordOutlineViewController>(shared_from_this());
    keywordManagerDidChangeItemsSubscriber_.subscribe<KeywordOutlineViewController>(
        KeywordManager::didChangeItemsNotification(), &KeywordManager::shared(), NoteDelivery::postingThread, self,
        &KeywordOutlineViewController::keywordManagerDidChangeItems);
    keywordItemDidChangeChildrenSubscriber_.subscribe<KeywordOutlineViewController>(
        KeywordItem::didChangeChildrenNotification(), nullptr, NoteDelivery::postingThread, self,
        &KeywordOutlineViewController::keywordItemDidChangeChildren);
    keywordItemDidChangeInfoSubscriber_.subscribe<KeywordOutlineViewController>(
        KeywordItem::didChangeInfoNotification(), nullptr, NoteDelivery::postingThread, self,
        &KeywordOutlineViewController::keywordItemDidChangeInfo);
}

void KeywordOutlineViewController::setupComponents() {
    RightClickOutlineView& outline = *outlineView_;
    outline.header()->setSectionsMovable(false);
    // The view then measures one row and uses its height for the others, so the cell types must
    // agree on their height.
    outline.setUniformRowHeights(true);
    outline.setAllColumnsShowFocus(true);
    outline.setSelectionBehavior(QAbstractItemView::SelectRows);
    outline.setSelectionMode(QAbstractItemView::SingleSelection);
    outline.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click edits the keyword, so it must not also open or close the branch.
    outline.setExpandsOnDoubleClick(false);
    outline.setDragDropMode(QAbstractItemView::DragDrop);
    // Drops insert between rows or go onto a row as a child; they do not overwrite a row.
    outline.setDragDropOverwriteMode(false);
    outline.setDefaultDropAction(Qt::MoveAction);
    outline.setDropIndicatorShown(true);

    // These selectors must match the ones tested in KeywordMoreTableCellView: its copied menu does
    // nothing for a selector it does not know.
    auto* menu = new QMenu(&outline);
    menu->setObjectName("KeywordOutlineMenu");
    const ActionRegistry& registry = ActionRegistry::shared();
    menu->addAction(
        registry.makeAction(QString::fromStdString(TL("KeywordOutlineMenuCreate")), "createKeyword:", menu));
    menu->addAction(registry.makeAction(QString::fromStdString(TL("KeywordOutlineMenuEdit")), "editKeyword:", menu));
    menu->addSeparator();
    menu->addAction(
        registry.makeAction(QString::fromStdString(TL("KeywordOutlineMenuDelete")), "deleteKeywords:", menu));
    registry.installMenuValidation(*menu);
    // The row's ellipsis button copies its items from this menu.
    outline.menu = menu;

    // The slots hold the controller weakly: they do not keep it alive, and a signal that comes
    // after its end does nothing.
    const std::weak_ptr<KeywordOutlineViewController> weak =
        std::static_pointer_cast<KeywordOutlineViewController>(shared_from_this());
    const auto run = [weak](void (KeywordOutlineViewController::*step)()) {
        return [weak, step] {
            if (const auto self = weak.lock())
                ((*self).*step)();
        };
    };
    QObject::connect(outline.selectionModel(), &QItemSelectionModel::selectionChanged, &outline,
                     run(&KeywordOutlineViewController::outlineViewSelectionDidChange));
    // Opening or closing a branch changes which rows are shown. When the last shown row of the
    // selected keyword disappears, reloadSelection clears the store's selection too.
    QObject::connect(&outline, &QTreeView::expanded, &outline, run(&KeywordOutlineViewController::reloadSelection));
    QObject::connect(&outline, &QTreeView::collapsed, &outline, run(&KeywordOutlineViewController::reloadSelection));
    QObject::connect(&outline, &QAbstractItemView::doubleClicked, &outline, [weak] {
        if (const auto self = weak.lock())
            if (const auto window = self->managerWindowController_.lock())
                window->editKeyword();
    });
    // Return goes on to the window, which edits.
    new KeyInterceptor(outline, {Qt::Key_Backspace, Qt::Key_Delete},
                       run(&KeywordOutlineViewController::deleteBackward));
    // Brings the store's selection into the new outline, which starts with none.
    reloadSelection();
}

std::vector<QModelIndex> KeywordOutlineViewController::shownRows() const {
    return outlineView_ && model_ ? OutlineRows::shownRows(*outlineView_) : std::vector<QModelIndex>();
}

// Collects the shown rows of the selected keyword first, then replaces the outline's selection as
// a whole. Running it again without a change in between gives the same result.
void KeywordOutlineViewController::reloadSelection() {
    if (!outlineView_)
        return;
    auto& manager = KeywordManager::shared();
    std::vector<QModelIndex> selected;
    if (const auto& item = manager.selectedItem())
        for (const QModelIndex& row : shownRows())
            if (model_->keywordItem(row) == item)
                selected.push_back(row);
    if (selected.empty())
        manager.setSelectedItem(nullptr);
    QItemSelection rows;
    const int lastColumn = model_->columnCount() - 1;
    // One range from the given index to the last column covers the row.
    for (const QModelIndex& row : selected)
        rows.select(row, row.siblingAtColumn(lastColumn));
    // A counter rather than a flag: if this runs inside changeRows, it goes from 2 back to 1 and
    // the outer change stays ignored.
    ++selectionChangesIgnored_;
    outlineView_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the current index, from which the arrow keys start, without touching the
    // selection just made.
    if (!selected.empty())
        outlineView_->selectionModel()->setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
    --selectionChangesIgnored_;
}

void KeywordOutlineViewController::outlineViewSelectionDidChange() {
    if (selectionChangesIgnored_ || !outlineView_)
        return;
    KeywordItem::Pointer first;
    const QItemSelectionModel& selection = *outlineView_->selectionModel();
    // Row numbers count within a parent, so the parent has to be passed too. The first match from
    // the top wins.
    for (const QModelIndex& row : shownRows())
        if (selection.isRowSelected(row.row(), row.parent())) {
            first = model_->keywordItem(row);
            break;
        }
    // With no selected row, `first` is still null and clears the store's selection.
    KeywordManager::shared().setSelectedItem(first);
}

// The view may shift or drop its selection while rows come and go; taking that as the user's
// choice would overwrite the store's selection.
void KeywordOutlineViewController::changeRows(const std::function<void()>& change) {
    if (!model_)
        return;
    ++selectionChangesIgnored_;
    change();
    --selectionChangesIgnored_;
    reloadSelection();
}

void KeywordOutlineViewController::keywordManagerDidChangeItems(const platform::Notification& note) {
    const auto edition = KeywordManager::itemEdition(note);
    // This edition concerns the selection alone, so the model is left as it is; other notes,
    // including those without an edition, go to the model.
    if (edition && std::holds_alternative<KeywordManager::ItemEdition::ReloadSelection>(edition->value))
        return reloadSelection();
    changeRows([&] { model_->managerDidChangeItems(note); });
}

void KeywordOutlineViewController::keywordItemDidChangeChildren(const platform::Notification& note) {
    changeRows([&] { model_->itemDidChangeChildren(note); });
}

// Goes straight to the model without changeRows, as a changed name, flag or synonym adds and
// removes no rows.
void KeywordOutlineViewController::keywordItemDidChangeInfo(const platform::Notification& note) {
    if (model_)
        model_->itemDidChangeInfo(note);
}

void KeywordOutlineViewController::deleteBackward() {
    if (const auto window = managerWindowController_.lock())
        window->deleteKeywords();
}

std::unique_ptr<QMimeData> KeywordOutlineViewController::writeRow(const QModelIndex& row) const {
    return outlineView_ ? OutlineRows::writeRow(*outlineView_, row, keywordOutlineViewRowPBType()) : nullptr;
}

// `row` is written only when the data names a shown row, so callers test the result before they
// use it.
KeywordItem::Pointer KeywordOutlineViewController::draggedKeyword(const QMimeData& data, QModelIndex* row) const {
    const auto shown =
        outlineView_ ? OutlineRows::draggedRow(*outlineView_, data, keywordOutlineViewRowPBType()) : std::nullopt;
    if (!shown)
        return nullptr;
    if (row)
        *row = *shown;
    return model_->keywordItem(*shown);
}

bool KeywordOutlineViewController::validateDrop(const QMimeData& data, const QModelIndex& parent, int) const {
    const auto dragged = draggedKeyword(data);
    if (!dragged)
        return false;
    // The top level lies in no keyword's branch, so any dragged keyword may go there.
    if (!parent.isValid())
        return true;
    const auto proposed = model_->keywordItem(parent);
    // A keyword placed below its own descendant would form a loop cut off from the tree.
    return proposed && !dragged->hasChild(*proposed);
}

// Removes the keyword from its old place, then inserts it in the new one. The refusals come before
// the removal, so a refused drop leaves the tree as it was.
bool KeywordOutlineViewController::acceptDrop(const QMimeData& data, const QModelIndex& parent, int childIndex) {
    QModelIndex row;
    const auto dragged = draggedKeyword(data, &row);
    if (!dragged)
        return false;
    // The keywords are looked up before the tree changes, because plain model indexes must not be
    // used once rows have moved. `current` is null for a row of the top level.
    const auto current = model_->keywordItem(row.parent());
    const auto proposed = model_->keywordItem(parent);
    if (parent.isValid() && (!proposed || dragged->hasChild(*proposed)))
        return false;
    auto& manager = KeywordManager::shared();
    const auto& siblings = current ? current->children() : manager.items();
    const auto found = std::find(siblings.begin(), siblings.end(), dragged);
    if (found == siblings.end())
        return false;
    // childIndex still counts the dragged keyword. Moving A in A, B, C, D to index 3 has old
    // position 0, so the index becomes 2 once A is out, giving B, C, A, D.
    const auto oldPosition = static_cast<int>(found - siblings.begin());
    // A drop below the last row, onto no row, goes to the end of the top level.
    if (!parent.isValid() && childIndex < 0)
        childIndex = static_cast<int>(manager.items().size());
    // Moved down within its own parent, the keyword lands where it was dropped.
    if (current == proposed && childIndex > oldPosition)
        --childIndex;
    if (current)
        current->removeChildren(platform::IndexSet{static_cast<std::size_t>(oldPosition)});
    else
        manager.removeItems({static_cast<std::size_t>(oldPosition)});
    // Counted after the removal, so it is the highest position allowed. Moving the second of four
    // top-level keywords to the end starts with index 4, which becomes 3; three keywords remain,
    // so it goes last.
    const std::size_t count = proposed ? proposed->children().size() : manager.items().size();
    // A negative index is left only for a drop onto a keyword, and means its first child.
    const std::size_t position = childIndex < 0 ? 0 : std::min(static_cast<std::size_t>(childIndex), count);
    if (proposed)
        proposed->insertChildren({dragged}, position);
    else
        manager.insertItems({dragged}, position);
    // Reached only after a completed move, so refused drops do not mark the keywords for saving.
    if (const auto window = managerWindowController_.lock())
        window->setItemsShouldBeSaved(true);
    return true;
}
