#pragma once

#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"
#include "Lumora/Kestrel/Core/NoteSubscriber.hpp"
#include "Lumora/Kestrel/Core/SelectableArrayModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <functional>
#include <memory>
#include <optional>

class QItemSelectionModel;

/// The rows of the favourites' table: the saved locations of LocationManager::shared(), in order, each cell's
/// object value the LocationItem::Pointer of its row. It follows each of the manager's editions with the change
/// calls it stands for, and redraws a row whose item changes its name. Rows are edited in place, dragged and
/// dropped through the owner's callbacks.
class FavoriteLocationsTableModel : public SelectableArrayModel<LocationItem::Pointer, FileItemTableModel> {
public:
    struct Drags {
        std::function<std::unique_ptr<QMimeData>(const platform::IndexSet& rows)> writeRows;
        QString type;
        TextRowsTableModel::Drop validateDrop;
        TextRowsTableModel::Drop acceptDrop;
    };

    FavoriteLocationsTableModel(std::vector<TableColumn> columns, Drags drags, QObject* parent = nullptr);

    /// The rows holding an item equal to the manager's selected one.
    static platform::IndexSet selectedItemRows();

    /// Follows the manager's edition (none, or one that does not fit: everything reloaded), then selects exactly
    /// the rows of the manager's selected item.
    void follow(const std::optional<LocationManager::ItemEdition>& edition, QItemSelectionModel& selection);

    QVariant objectValue(int row, int column) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    bool forward(const TextRowsTableModel::Drop& drop, const QMimeData* data, int row, const QModelIndex& parent) const;
    void itemDidChangeInfo(const platform::Notification& note);

    Drags drags_;
    NoteSubscriber itemDidChangeInfoSubscriber_;
};
