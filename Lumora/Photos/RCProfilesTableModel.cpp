/*
 * Mirrors the shared manager's profiles as table rows, turning each manager edition into the
 * matching list edition. After construction, `applyProfileEdition` is the one path by which the
 * rows change. Cell values are not stored: `objectValue` reads them from the profile and the
 * manager on request, so a changed profile needs only a `dataChanged` for its cell. Drags carry
 * row numbers, and a drop is handed to `acceptDrop` instead of altering the rows here.
 */
#include "Lumora/Photos/RCProfilesTableModel.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QMimeData>

#include <algorithm>

namespace {

enum Column { selectionColumn, nameColumn, commentColumn, moreColumn };

using Edition = PhotosRemoteManager::ProfileEdition;

/// The list edition of a manager edition, with the selection for those that carry one.
SelectableArrayEdition listEdition(const std::optional<Edition>& edition, const platform::IndexSet& selection) {
    if (!edition)
        return SelectableArrayEdition::reload(selection);
    return std::visit(
        [&](const auto& change) {
            using Change = std::decay_t<decltype(change)>;
            if constexpr (std::is_same_v<Change, Edition::InsertProfiles>) {
                const auto& rows = change.indexes;
                // A list insertion takes a count and a first row, so it can describe only a run
                // without gaps. Rows 2, 3 and 4 give 4 - 2 + 1 = 3, equal to the size, and become
                // `insert(3, 2)`; rows 2 and 5 give 4 against a size of 2 and fall back to a
                // reload. The empty set is tested first because it has no first or last element.
                const bool contiguous = !rows.empty() && *rows.rbegin() - *rows.begin() + 1 == rows.size();
                return contiguous ? SelectableArrayEdition::insert(rows.size(), *rows.begin())
                                  : SelectableArrayEdition::reload(selection);
            } else if constexpr (std::is_same_v<Change, Edition::RemoveProfiles>) {
                return SelectableArrayEdition::remove(change.indexes);
            } else if constexpr (std::is_same_v<Change, Edition::MoveProfiles>) {
                // A negative destination names no row, and the cast to an unsigned type would turn
                // it into a huge one, so the list is reloaded instead.
                return change.destination < 0
                           ? SelectableArrayEdition::reload(selection)
                           : SelectableArrayEdition::move(change.indexes, static_cast<std::size_t>(change.destination));
            } else if constexpr (std::is_same_v<Change, Edition::ReloadSelection>) {
                return SelectableArrayEdition::select(selection);
            } else {
                return SelectableArrayEdition::reload(selection);
            }
        },
        edition->value);
}

} // namespace

RCProfilesTableModel::RCProfilesTableModel(std::vector<TableColumn> columns, QString dragType, QObject* parent)
    : SelectableArrayModel(std::move(columns), parent)
    , dragType_(std::move(dragType)) {
    apply(SelectableArrayEdition::reload({}), PhotosRemoteManager::shared().profiles());
    // No sender is named in either subscription, so `profileDidChange` picks out the listed
    // profiles itself. Delivery happens on the posting thread and ends in `dataChanged`, so listed
    // profiles have to be changed on the main thread.
    profileDidChangeInfoSubscriber_.subscribe(
        PhotosRemoteProfile::didChangeInfoNotification(), nullptr, NoteDelivery::postingThread,
        [this](const platform::Notification& note) { profileDidChange(note, nameColumn); });
    profileDidChangeValuesSubscriber_.subscribe(
        PhotosRemoteProfile::didChangeValuesNotification(), nullptr, NoteDelivery::postingThread,
        [this](const platform::Notification& note) { profileDidChange(note, commentColumn); });
}

platform::IndexSet RCProfilesTableModel::rowsToSelect() {
    const auto& manager = PhotosRemoteManager::shared();
    const auto selected = manager.selectedProfiles();
    // Profiles are matched by pointer, so two with the same name and values stay distinct. A
    // selected profile that is not in the list adds no row.
    return indexes(manager.profiles(), [&](const std::shared_ptr<PhotosRemoteProfile>& profile) {
        return std::find(selected.begin(), selected.end(), profile) != selected.end();
    });
}

void RCProfilesTableModel::applyProfileEdition(const std::optional<PhotosRemoteManager::ProfileEdition>& edition,
                                               QItemSelectionModel* selection) {
    // These rows are positions in the manager's present list, so they fit the model only once
    // `apply` has brought its rows to that list.
    const auto rows = rowsToSelect();
    apply(listEdition(edition, rows), PhotosRemoteManager::shared().profiles(), selection);
    // Insert, remove and move editions are built without a selection, so it is set here whatever
    // the edition was.
    if (selection)
        selectOnly(*selection, rows);
    // Both columns can change in rows the edition did not touch. The check mark depends on the
    // manager's selection, and the more cell's value is its own row number: removing row 0 turns
    // the value 3 into 2.
    reloadColumn(selectionColumn);
    reloadColumn(moreColumn);
}

void RCProfilesTableModel::reloadColumn(int column) {
    // An empty list has no last row: `rowCount() - 1` would be -1 and give an invalid index.
    if (rowCount() > 0)
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void RCProfilesTableModel::profileDidChange(const platform::Notification& note, int column) {
    const auto& shown = this->rows();
    for (std::size_t row = 0; row < shown.size(); ++row)
        if (shown[row].get() == note.sender)
            emit dataChanged(index(static_cast<int>(row), column), index(static_cast<int>(row), column));
}

QVariant RCProfilesTableModel::objectValue(int row, int column) const {
    if (row < 0 || row >= rowCount())
        return {};
    const auto& profile = rows()[static_cast<std::size_t>(row)];
    switch (column) {
    case selectionColumn: {
        const auto selected = PhotosRemoteManager::shared().selectedProfiles();
        return !selected.empty() && selected.front() == profile;
    }
    case nameColumn:
        return QString::fromStdString(nonBlank(profile->name()).value_or(TL("RemoteProfileUntitledConfiguration")));
    case commentColumn:
        return QString::fromStdString(TL("RemoteProfilesEditionCount", profile->editionCount()));
    case moreColumn:
        return row;
    default:
        return {};
    }
}

Qt::ItemFlags RCProfilesTableModel::flags(const QModelIndex& index) const {
    const auto base = FileItemTableModel::flags(index);
    // The invalid index stands for the table's root, the target of a drop between or below rows.
    // Adding the drop flag there and the drag flag to real rows lets rows be picked up and put
    // down between others.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

QStringList RCProfilesTableModel::mimeTypes() const {
    return {dragType_};
}

QMimeData* RCProfilesTableModel::mimeData(const QModelIndexList& indexes) const {
    platform::IndexSet rows;
    // Qt passes one index per selected cell, so a selected row arrives once for each of its
    // columns; the set keeps it once.
    for (const auto& index : indexes)
        if (index.isValid())
            rows.insert(static_cast<std::size_t>(index.row()));
    return rows.empty() ? nullptr : RowDragArchive::archive(rows, dragType_).release();
}

bool RCProfilesTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                           const QModelIndex& parent) const {
    // Between rows only: a drop onto a row comes with that row as parent.
    return data && !parent.isValid() && data->hasFormat(dragType_) && acceptDrop;
}

bool RCProfilesTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                        const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    // Qt reports row -1 for a drop on the empty area below the rows. With five rows that becomes
    // 5, the position after the last one.
    return acceptDrop(*data, row < 0 ? static_cast<std::size_t>(rowCount()) : static_cast<std::size_t>(row));
}
