#pragma once

#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/RowDraggingModel.hpp"

#include <functional>
#include <memory>
#include <optional>

class QItemSelectionModel;

/// The rows of the favourites' table: the saved locations of LocationManager::shared(), in order, each cell's
/// object value the LocationItem::Pointer of its row. It follows each of the manager's editions with the change
/// calls it stands for, and redraws a row whose item changes its name. Rows are edited in place, dragged and
/// dropped through the owner's callbacks.
class FavoriteLocationsTableModel
    : public RowDraggingModel<SelectableArrayModel<LocationItem::Pointer, FileItemTableModel>> {
public:
    FavoriteLocationsTableModel(std::vector<TableColumn> columns, TableRowDrags drags, QObject* parent = nullptr);

    /// The rows holding an item equal to the manager's selected one.
    static platform::IndexSet selectedItemRows();

    /// Follows the manager's edition (none, or one that does not fit: everything reloaded), then selects exactly
    /// the rows of the manager's selected item.
    void follow(const std::optional<LocationManager::ItemEdition>& edition, QItemSelectionModel& selection);

    QVariant objectValue(int row, int column) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void itemDidChangeInfo(const platform::Notification& note);

    NoteSubscriber itemDidChangeInfoSubscriber_;
};
