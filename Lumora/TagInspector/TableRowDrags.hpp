#pragma once

#include "Lumora/TagInspector/TextRowsTableModel.hpp"
#include "Platform/IndexSet.hpp"

#include <QModelIndexList>
#include <QString>

#include <functional>
#include <memory>

class QMimeData;

/// What dragging a table's rows writes and what a drop on the table does, as its controller decides: the drag data
/// of the rows, the one drag type taken, and the checks and acts of a drop at a row.
struct TableRowDrags {
    std::function<std::unique_ptr<QMimeData>(const platform::IndexSet& rows)> writeRows;
    QString type;
    TextRowsTableModel::Drop validateDrop;
    TextRowsTableModel::Drop acceptDrop;

    /// The drag data of the rows of the valid indexes; none without such rows or without `writeRows`.
    QMimeData* mimeData(const QModelIndexList& indexes) const;
    /// Hands the drop to `drop` onto `parent`'s row when it is valid, else above `row` (-1: below the last of
    /// `rowCount` rows); false without `drop` or data.
    static bool forward(const TextRowsTableModel::Drop& drop, const QMimeData* data, int row, const QModelIndex& parent,
                        int rowCount);
};
