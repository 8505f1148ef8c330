/*
 * Wires a table to its cell types and gives the model base that feeds them. install puts each type
 * on the column of its position, and the model answers objectValueRole through objectValue, so
 * types and model columns must agree in order. Set the model before calling install, because
 * header sections exist only for the model's columns.
 */
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

void FileTableRowView::install(QTableView& table, const std::vector<FileItemTableCellView*>& types) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setShowGrid(false);
    table.verticalHeader()->hide();
    int rowHeight = 0;
    for (std::size_t column = 0; column < types.size(); ++column) {
        FileItemTableCellView* type = types[column];
        // setItemDelegateForColumn does not take ownership; the parent does, and deletes the type
        // with the table.
        type->setParent(&table);
        table.setItemDelegateForColumn(static_cast<int>(column), type);
        // All rows get the height of the tallest type: 42 and 56 give 56.
        rowHeight = std::max(rowHeight, type->height({}));
    }
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (rowHeight > 0)
        table.verticalHeader()->setDefaultSectionSize(rowHeight);
    const auto made = columns(types);
    QHeaderView& header = *table.horizontalHeader();
    header.setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (std::size_t column = 0; column < made.size(); ++column) {
        const TableColumn& shown = made[column];
        const int section = static_cast<int>(column);
        if (shown.width > 0)
            header.resizeSection(section, shown.width);
        // Width and bounds of 80 give a fixed column; bounds of 100 and 400 a stretching one;
        // bounds of 0 leave the header's mode alone.
        if (shown.isFixedWidth())
            header.setSectionResizeMode(section, QHeaderView::Fixed);
        else if (shown.isFlexibleWidth())
            header.setSectionResizeMode(section, QHeaderView::Stretch);
    }
}

std::vector<TableColumn> FileTableRowView::columns(const std::vector<FileItemTableCellView*>& types) {
    std::vector<TableColumn> made;
    for (const FileItemTableCellView* type : types)
        made.push_back(type->makeTableColumn());
    return made;
}

FileItemTableModel::FileItemTableModel(std::vector<TableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , columns_(std::move(columns)) {}

int FileItemTableModel::columnCount(const QModelIndex& parent) const {
    // A table has no children, so a valid parent gives no columns.
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant FileItemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TableColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(column.title);
    case Qt::ToolTipRole:
        return column.headerToolTip.empty() ? QVariant() : QString::fromStdString(column.headerToolTip);
    default:
        // Alignment is among the roles left empty, so the header falls back to the default that
        // install sets.
        return {};
    }
}

void FileItemTableModel::setColumns(std::vector<TableColumn> columns) {
    // The change must happen between the two calls; attached views then drop their selection and
    // read the columns afresh.
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

QVariant FileItemTableModel::data(const QModelIndex& index, int role) const {
    // The display role gets nothing, so a delegate outside the family would show blank cells.
    if (!index.isValid() || role != FileItemTableCellView::objectValueRole)
        return {};
    return objectValue(index.row(), index.column());
}
