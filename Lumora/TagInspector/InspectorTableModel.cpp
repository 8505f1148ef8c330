/*
 * Presents a comparator source as a Qt table model without copying it: counts, titles and cells
 * are read from the source whenever a view asks. A change in the source therefore has to be
 * followed by reload(), or attached views go on working with the old rows. The heading test
 * decides both what a cell holds and whether it can be selected.
 */
#include "Lumora/TagInspector/InspectorTableModel.hpp"

#include "Corvane/Kit/Sources/Comparison/TagComparatorSource.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/TagInspector/InspectorValueTableCellView.hpp"

InspectorTableModel::InspectorTableModel(const TagComparatorSource& source, QObject* parent)
    : QAbstractTableModel(parent)
    , source_(source) {}

void InspectorTableModel::reload() {
    beginResetModel();
    endResetModel();
}

bool InspectorTableModel::isHeading(int row) const {
    // The range is checked first, so a row such as -1 gives false and never reaches dataRow as a
    // huge unsigned number.
    return row >= 0 && row < rowCount() && source_.dataRow(static_cast<std::size_t>(row)).asGroupName();
}

int InspectorTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(source_.numberOfRows());
}

int InspectorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(source_.numberOfColumns());
}

QVariant InspectorTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const TagComparatorRow& row = source_.dataRow(static_cast<std::size_t>(index.row()));
    // Answered ahead of the role filter and for each column, since the delegate asks on whichever
    // cell it draws.
    if (role == isHeadingRole)
        return row.asGroupName() != nullptr;
    if (role != FileItemTableCellView::objectValueRole && role != Qt::DisplayRole)
        return {};
    if (const auto* name = row.asGroupName())
        return index.column() == 0 ? QVariant(QString::fromStdString(name->text())) : QVariant();
    // Headings have returned above, and the unchecked asGroupEntry() relies on that.
    const auto value = row.asGroupEntry()->search(static_cast<std::size_t>(index.column()), source_.search(), false);
    // The display role carries the raw text, whereas the cell draws the value's text().
    if (role == Qt::DisplayRole)
        return value.rawText ? QVariant(QString::fromStdString(*value.rawText)) : QVariant();
    return InspectorValueTableCellView::objectValue(value);
}

QVariant InspectorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return {};
    return QString::fromStdString(source_.title(static_cast<std::size_t>(section)));
}

Qt::ItemFlags InspectorTableModel::flags(const QModelIndex& index) const {
    // Heading rows take no click, so that clicking one leaves the selection as it was.
    if (!index.isValid() || isHeading(index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
