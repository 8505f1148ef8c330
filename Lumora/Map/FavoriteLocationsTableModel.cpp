/*
 * Keeps a table's rows in step with the items of the shared LocationManager. Each edition of the
 * manager is translated into a change of the selectable list, applied together with the manager's
 * current items, and followed by setting the selection to the manager's selected item. The
 * manager's list must already have changed when an edition is followed. A change inside an item
 * comes separately, by notification, and only repaints the rows showing it.
 */
#include "Lumora/Map/FavoriteLocationsTableModel.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"

#include <QMimeData>

namespace {

/// The edition in the terms of a selectable list; none for an insertion that is not one run of rows.
std::optional<SelectableArrayEdition> arrayEdition(const std::optional<LocationManager::ItemEdition>& edition,
                                                   const platform::IndexSet& selection) {
    using Edition = LocationManager::ItemEdition;
    if (!edition)
        return SelectableArrayEdition::reload(selection);
    if (const auto* insert = std::get_if<Edition::InsertItems>(&edition->value)) {
        // Sorted distinct indexes form one run when their span equals their count: 3, 4, 5 span 5
        // - 3 + 1 = 3 and pass, while 3, 5 span 3 with a count of 2 and fail. The empty test must
        // come first, as an empty set has no first or last index to read.
        if (insert->indexes.empty() ||
            *insert->indexes.rbegin() - *insert->indexes.begin() + 1 != insert->indexes.size())
            return std::nullopt;
        return SelectableArrayEdition::insert(insert->indexes.size(), *insert->indexes.begin());
    }
    if (const auto* remove = std::get_if<Edition::RemoveItems>(&edition->value))
        return SelectableArrayEdition::remove(remove->indexes);
    if (const auto* move = std::get_if<Edition::MoveItems>(&edition->value))
        return SelectableArrayEdition::move(move->indexes, move->destination);
    if (std::holds_alternative<Edition::ReloadSelection>(edition->value))
        return SelectableArrayEdition::select(selection);
    return SelectableArrayEdition::reload(selection);
}

} // namespace

FavoriteLocationsTableModel::FavoriteLocationsTableModel(std::vector<TableColumn> columns, TableRowDrags drags,
                                                         QObject* parent)
    : RowDraggingModel(std::move(columns), parent) {
    setRowDrags(std::move(drags));
    apply(SelectableArrayEdition::reload({}), LocationManager::shared().items());
    itemDidChangeInfoSubscriber_.subscribe(LocationItem::didChangeInfoNotification(), nullptr,
                                           NoteDelivery::postingThread,
                                           [this](const platform::Notification& note) { itemDidChangeInfo(note); });
}

platform::IndexSet FavoriteLocationsTableModel::selectedItemRows() {
    const auto& selected = LocationManager::shared().selectedItem();
    if (!selected)
        return {};
    return indexes(LocationManager::shared().items(), [&](const auto& item) { return *item == *selected; });
}

void FavoriteLocationsTableModel::follow(const std::optional<LocationManager::ItemEdition>& edition,
                                         QItemSelectionModel& selection) {
    // These rows count in the manager's new list, so they are selected only after the model has
    // taken that list over.
    const auto rows = selectedItemRows();
    const auto& items = LocationManager::shared().items();
    apply(arrayEdition(edition, rows).value_or(SelectableArrayEdition::reload(rows)), items);
    selectOnly(selection, rows);
}

QVariant FavoriteLocationsTableModel::objectValue(int row, int) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows().size())
        return {};
    return QVariant::fromValue(rows()[static_cast<std::size_t>(row)]);
}

Qt::ItemFlags FavoriteLocationsTableModel::flags(const QModelIndex& index) const {
    const auto base = FileItemTableModel::flags(index);
    // A row adds no drop flag of its own; the invalid index, which stands for the table's root,
    // does, so that drops can land between rows.
    return index.isValid() ? base | Qt::ItemIsEditable | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

void FavoriteLocationsTableModel::itemDidChangeInfo(const platform::Notification& note) {
    const auto& shown = rows();
    for (std::size_t row = 0; row < shown.size(); ++row)
        if (shown[row].get() == note.sender)
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnCount() - 1));
}
