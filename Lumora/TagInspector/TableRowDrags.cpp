/*
 * Turns dragged cells into row sets and Qt's drop positions into a row with an on or above
 * operation.
 */
#include "Lumora/TagInspector/TableRowDrags.hpp"

#include <QMimeData>

QMimeData* TableRowDrags::mimeData(const QModelIndexList& indexes) const {
    platform::IndexSet rows;
    for (const auto& index : indexes)
        if (index.isValid())
            rows.insert(static_cast<std::size_t>(index.row()));
    // `release` passes ownership of the data to the caller.
    return rows.empty() || !writeRows ? nullptr : writeRows(rows).release();
}

bool TableRowDrags::forward(const TextRowsTableModel::Drop& drop, const QMimeData* data, int row,
                            const QModelIndex& parent, int rowCount) {
    if (!drop || !data)
        return false;
    if (parent.isValid())
        return drop(*data, static_cast<std::size_t>(parent.row()), TableDropOperation::on);
    // With 5 rows, -1 becomes 5, the place after the last row; 2 stays 2.
    return drop(*data, static_cast<std::size_t>(row < 0 ? rowCount : row), TableDropOperation::above);
}
