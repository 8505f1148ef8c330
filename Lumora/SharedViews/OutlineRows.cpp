/*
 * Sets up an outline's columns and translates between its model indexes and row numbers counted
 * over the rows shown. A drag carries such a number, not an index: writeRow finds it and
 * draggedRow looks it up in a list built anew. The shown rows must therefore stay the same between
 * the two calls, or the number names another row.
 */
#include "Lumora/SharedViews/OutlineRows.hpp"

#include "Lumora/Kestrel/Views/RowDragArchive.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QHeaderView>
#include <QMimeData>
#include <QTreeView>

#include <algorithm>

void OutlineRows::installColumns(QTreeView& outline, const std::vector<FileItemTableCellView*>& types) {
    QHeaderView& header = *outline.header();
    // Otherwise the last section would fill the spare width even when its type asks for a fixed
    // one.
    header.setStretchLastSection(false);
    for (std::size_t column = 0; column < types.size(); ++column) {
        FileItemTableCellView* type = types[column];
        const TableColumn shown = type->makeTableColumn();
        const int section = static_cast<int>(column);
        // A view does not own its delegates; as a child of the outline the type is deleted with
        // it.
        type->setParent(&outline);
        outline.setItemDelegateForColumn(section, type);
        header.resizeSection(section, shown.width);
        // The header needs to have this section already, so the outline's model with its columns
        // must be set before.
        header.setSectionResizeMode(section, shown.isFixedWidth() ? QHeaderView::Fixed : QHeaderView::Stretch);
    }
}

std::vector<QModelIndex> OutlineRows::shownRows(const QTreeView& outline) {
    std::vector<QModelIndex> rows;
    const QAbstractItemModel* model = outline.model();
    if (!model)
        return rows;
    // indexBelow enters expanded rows and passes over collapsed children: with A holding B and
    // followed by C, C is row 2 while A is expanded and row 1 otherwise.
    for (QModelIndex row = model->index(0, 0); row.isValid(); row = outline.indexBelow(row))
        rows.push_back(row);
    return rows;
}

std::unique_ptr<QMimeData> OutlineRows::writeRow(const QTreeView& outline, const QModelIndex& row,
                                                 const QString& type) {
    const auto rows = shownRows(outline);
    // The list holds first-column indexes, so an index from another column has to be brought there
    // to match.
    const auto found = std::find(rows.begin(), rows.end(), row.siblingAtColumn(0));
    if (found == rows.end())
        return nullptr;
    return RowDragArchive::archive({static_cast<std::size_t>(found - rows.begin())}, type);
}

std::optional<QModelIndex> OutlineRows::draggedRow(const QTreeView& outline, const QMimeData& data,
                                                   const QString& type) {
    const auto rows = shownRows(outline);
    const auto dragged = RowDragArchive::unarchive(data, type, rows.size());
    if (!dragged || dragged->empty())
        return std::nullopt;
    return rows[*dragged->begin()];
}
