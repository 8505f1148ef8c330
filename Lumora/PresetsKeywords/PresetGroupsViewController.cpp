/*
 * Shows the shared preset store as an outline and carries changes both ways between them. Notes
 * about groups and their presets go through changeRows, which lets the model update its rows,
 * unfolds them and puts the store's selection back; a selection made by the user travels the other
 * way, into the store. A counter closes that second path while rows or selection are changed from
 * here. A drop edits the store, not the model, and the rows follow from the store's notes. The
 * view must exist before viewDidLoad, which sets it up and then subscribes.
 */
#include "Lumora/PresetsKeywords/PresetGroupsViewController.hpp"

#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Lumora/Kestrel/Views/ActionRegistry.hpp"
#include "Lumora/PresetsKeywords/ListPosition.hpp"
#include "Lumora/PresetsKeywords/PresetCountTableCellView.hpp"
#include "Lumora/PresetsKeywords/PresetGroupsModel.hpp"
#include "Lumora/PresetsKeywords/PresetManagerWindowController.hpp"
#include "Lumora/PresetsKeywords/PresetMoreTableCellView.hpp"
#include "Lumora/PresetsKeywords/PresetNameTableCellView.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/SharedViews/OutlineRows.hpp"
#include "Lumora/TagInspector/PrivateDragType.hpp"

#include <QHeaderView>
#include <QMenu>
#include <QMimeData>

#include <algorithm>

const QString& PresetGroupsViewController::presetOutlineViewRowPBType() {
    // Made on the first call and kept, so a row written to a drag and the drop that reads it use
    // the same type.
    static const QString type = makePrivateDragType("presetOutlineViewRow");
    return type;
}

PresetGroupsViewController::PresetGroupsViewController(const std::shared_ptr<PresetManagerWindowController>& controller)
    : windowController_(controller) {}

PresetGroupsViewController::~PresetGroupsViewController() = default;

QWidget* PresetGroupsViewController::makeView() {
    // One view for each column, from left to right. The same list goes to the model's columns and
    // to the outline's, which keeps the two matched.
    const std::vector<FileItemTableCellView*> types{new PresetNameTableCellView, new PresetCountTableCellView,
                                                    new PresetMoreTableCellView};
    auto* outline = new RightClickOutlineView;
    outlineView_ = outline;
    outline->setObjectName("PresetOutlineView");
    // The model is a child of the outline and is destroyed with it, while model_ is a plain
    // pointer that isn't cleared. The outline's QPointer does turn null, so methods test
    // outlineView_ before they use the model.
    model_ = new PresetGroupsModel(PresetManager::shared(),
                                   {FileTableRowView::columns(types), presetOutlineViewRowPBType(),
                                    [this](const QModelIndex& row) { return writeRow(row); },
                                    [this](const QMimeData& data, const QModelIndex& parent, int childIndex) {
                                        return validateDrop(data, parent, childIndex);
                                    },
                                    [this](const QMimeData& data, const QModelIndex& parent, int childIndex) {
                                        return acceptDrop(data, parent, childIndex);
                                    }},
                                   outline);
    // Setting a model gives the outline a new selection model, so setupComponents can connect to
    // the selection only after this.
    outline->setModel(model_);
    outline->header()->hide();
    OutlineRows::installColumns(*outline, types);
    return outline;
}

void PresetGroupsViewController::viewDidLoad() {
    setupComponents();
    const auto self = std::static_pointer_cast<PresetGroupsViewController>(shared_from_this());
    presetManagerDidChangeGroupsSubscriber_.subscribe<PresetGroupsViewController>(
        PresetManager::didChangeGroupsNotification(), &PresetManager::shared(), NoteDelivery::postingThread, self,
        &PresetGroupsViewController::presetManagerDidChangeGroups);
    // No sender is named, since groups come and go; the model finds the row by comparing the
    // note's sender with its groups.
    presetGroupDidChangePresetsSubscriber_.subscribe<PresetGroupsViewController>(
        PresetGroup::didChangePresetsNotification(), nullptr, NoteDelivery::postingThread, self,
        &PresetGroupsViewController::presetGroupDidChangePresets);
    // These notes add and remove no rows, so they go straight to the model instead of through
    // changeRows, and the selection isn't touched.
    itemDidChangeSubscriber_.subscribe<PresetGroupsViewController>(
        {PresetGroup::didChangeInfoNotification(), PresetItem::didChangeInfoNotification(),
         PresetItem::didChangeEntriesNotification()},
        {nullptr}, NoteDelivery::postingThread, self,
        [](PresetGroupsViewController& controller, const platform::Notification& note) {
            if (controller.model_)
                controller.model_->itemDidChange(note);
        });
}

void PresetGroupsViewController::setupComponents() {
    RightClickOutlineView& outline = *outlineView_;
    outline.header()->setSectionsMovable(false);
    outline.setRootIsDecorated(false);
    // Keeps the user from folding groups. expandAll() still works, and changeRows calls it again
    // because new or reset rows start folded.
    outline.setItemsExpandable(false);
    outline.setExpandsOnDoubleClick(false);
    outline.setAllColumnsShowFocus(true);
    outline.setSelectionBehavior(QAbstractItemView::SelectRows);
    outline.setSelectionMode(QAbstractItemView::ExtendedSelection);
    outline.setEditTriggers(QAbstractItemView::NoEditTriggers);
    outline.setDragDropMode(QAbstractItemView::DragDrop);
    outline.setDragDropOverwriteMode(false);
    outline.setDefaultDropAction(Qt::MoveAction);
    outline.setDropIndicatorShown(true);
    outline.expandAll();

    auto* menu = new QMenu(&outline);
    menu->setObjectName("PresetOutlineMenu");
    const ActionRegistry& registry = ActionRegistry::shared();
    const auto add = [&](const char* key, const char* selector) {
        menu->addAction(registry.makeAction(QString::fromStdString(TL(key)), selector, menu));
    };
    add("PresetManagerMenuCreatePreset", "createPreset:");
    add("PresetManagerMenuDuplicate", "duplicateItem:");
    menu->addSeparator();
    add("PresetManagerMenuDelete", "deleteItem:");
    registry.installMenuValidation(*menu);
    outline.menu = menu;

    // Held weakly so that the connection, which lives as long as the outline, doesn't keep the
    // controller alive.
    const std::weak_ptr<PresetGroupsViewController> weak =
        std::static_pointer_cast<PresetGroupsViewController>(shared_from_this());
    QObject::connect(outline.selectionModel(), &QItemSelectionModel::selectionChanged, &outline, [weak] {
        if (const auto self = weak.lock())
            self->outlineViewSelectionDidChange();
    });
    // Brings in the selection the store already has, before any note has arrived.
    reloadSelection();
}

std::vector<QModelIndex> PresetGroupsViewController::shownRows() const {
    return outlineView_ && model_ ? OutlineRows::shownRows(*outlineView_) : std::vector<QModelIndex>();
}

void PresetGroupsViewController::reloadSelection() {
    if (!outlineView_)
        return;
    auto& manager = PresetManager::shared();
    const auto& selected = manager.selectedItems();
    QItemSelection rows;
    const int lastColumn = model_->columnCount() - 1;
    // The topmost selected row, which becomes the current one.
    QModelIndex first;
    for (const QModelIndex& row : shownRows()) {
        const auto item = model_->item(row);
        if (std::find(selected.begin(), selected.end(), item) == selected.end())
            continue;
        rows.select(row, row.siblingAtColumn(lastColumn));
        if (!first.isValid())
            first = row;
    }
    // Without the counter, the signal sent by select() would write to the store from inside this
    // change.
    ++selectionChangesIgnored_;
    outlineView_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // NoUpdate moves the keyboard position without altering the rows just selected.
    if (first.isValid())
        outlineView_->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    --selectionChangesIgnored_;
    // The signal was muted above, so the selection is handed to the store by this direct call.
    outlineViewSelectionDidChange();
}

void PresetGroupsViewController::outlineViewSelectionDidChange() {
    if (selectionChangesIgnored_ || !outlineView_)
        return;
    PresetManager::Selection items;
    const QItemSelectionModel& selection = *outlineView_->selectionModel();
    // Walks the rows from the top because the selection model's own ranges needn't be in row
    // order. A row counts only when all its columns are selected, which is why reloadSelection
    // selects up to the last column.
    for (const QModelIndex& row : shownRows())
        if (selection.isRowSelected(row.row(), row.parent()))
            if (auto item = model_->item(row))
                items.push_back(std::move(item));
    PresetManager::shared().setSelectedItems(std::move(items));
}

void PresetGroupsViewController::changeRows(const std::function<void()>& change) {
    if (!model_ || !outlineView_)
        return;
    // Qt drops removed rows from the selection and signals it. Unmuted, that would overwrite the
    // store's selection with what is left before reloadSelection could read it.
    ++selectionChangesIgnored_;
    change();
    outlineView_->expandAll();
    // Has to come before reloadSelection: with the counter still raised, its closing call would
    // return early and the store would keep items that no longer have a row.
    --selectionChangesIgnored_;
    reloadSelection();
    outlineView_->viewport()->update();
}

void PresetGroupsViewController::presetManagerDidChangeGroups(const platform::Notification& note) {
    const auto edition = PresetManager::groupEdition(note);
    // The rows are unchanged here, so an empty change is enough to select the store's items again.
    if (edition && std::holds_alternative<PresetManager::GroupEdition::ReloadSelection>(edition->value))
        return changeRows([] {});
    changeRows([&] { model_->managerDidChangeGroups(note); });
}

void PresetGroupsViewController::presetGroupDidChangePresets(const platform::Notification& note) {
    changeRows([&] { model_->groupDidChangePresets(note); });
}

std::unique_ptr<QMimeData> PresetGroupsViewController::writeRow(const QModelIndex& row) const {
    return outlineView_ ? OutlineRows::writeRow(*outlineView_, row, presetOutlineViewRowPBType()) : nullptr;
}

std::shared_ptr<EquatableObject> PresetGroupsViewController::draggedItem(const QMimeData& data,
                                                                         QModelIndex* row) const {
    const auto shown =
        outlineView_ ? OutlineRows::draggedRow(*outlineView_, data, presetOutlineViewRowPBType()) : std::nullopt;
    if (!shown)
        return nullptr;
    // Written only when the data names a shown row; otherwise the caller's index stays as it was.
    if (row)
        *row = *shown;
    return model_->item(*shown);
}

bool PresetGroupsViewController::validateDrop(const QMimeData& data, const QModelIndex& parent, int) const {
    const auto dragged = draggedItem(data);
    // Unreadable drag data gives a null item, which fails both casts and is refused at the end.
    if (std::dynamic_pointer_cast<PresetGroup>(dragged))
        return !parent.isValid();
    // item() gives null for the top level and a preset for a preset row, so neither passes as a
    // group to drop into.
    if (std::dynamic_pointer_cast<PresetItem>(dragged))
        return std::dynamic_pointer_cast<PresetGroup>(model_->item(parent)) != nullptr;
    return false;
}

bool PresetGroupsViewController::acceptDrop(const QMimeData& data, const QModelIndex& parent, int childIndex) {
    QModelIndex row;
    const auto dragged = draggedItem(data, &row);
    if (!dragged || !validateDrop(data, parent, childIndex))
        return false;
    auto& manager = PresetManager::shared();
    // Both parents are looked up now because taking the item out changes the rows, after which the
    // indexes may no longer fit. A group's row has no parent, so oldParent is null for it.
    const auto oldParent = std::dynamic_pointer_cast<PresetGroup>(model_->item(row.parent()));
    const auto newParent = std::dynamic_pointer_cast<PresetGroup>(model_->item(parent));
    // The position comes from the store's own list, since that is the list the item is removed
    // from.
    const auto oldPosition =
        oldParent ? positionOf(oldParent->presets(), dragged.get()) : positionOf(manager.groups(), dragged.get());
    if (!oldPosition)
        return false;
    // Below the last row, onto no row: the end of the groups.
    if (!parent.isValid() && childIndex < 0)
        childIndex = static_cast<int>(manager.groups().size());
    // Moved down within its own list, the item lands where it was dropped.
    if (oldParent == newParent && childIndex > static_cast<int>(*oldPosition))
        --childIndex;
    // From here until the insertion the item is in no list; the shared pointer in dragged keeps it
    // alive. With A, B, C and A dropped between B and C, childIndex 2 has become 1, so B, C turns
    // into B, A, C. For groups both parents are null, which counts as the same list.
    if (oldParent)
        oldParent->removePresets({*oldPosition});
    else
        manager.removeGroups({*oldPosition});
    // Counted after the removal, so a position equal to the count appends. A childIndex of -1 on a
    // group gives 0, its first place.
    const std::size_t count = newParent ? newParent->presets().size() : manager.groups().size();
    const std::size_t position = childIndex < 1 ? 0 : std::min(static_cast<std::size_t>(childIndex), count);
    // validateDrop has tied the item's type to the target: a preset when there is a new parent, a
    // group when there is none. The static casts depend on that.
    if (newParent)
        newParent->insertPresets({std::static_pointer_cast<PresetItem>(dragged)}, position);
    else
        manager.insertGroups({std::static_pointer_cast<PresetGroup>(dragged)}, position);
    // Taken out, the item left the selection; the moved item is the one to go on with.
    manager.selectItem(dragged);
    // The move stands even when the window is gone; only the saving is left out.
    if (const auto window = windowController_.lock())
        window->saveToDefaults();
    return true;
}
