/*
 * Turns the owner's list of properties into table rows and answers the view's questions about them
 * through the owner's callbacks. The list is kept between reloads, while header texts and content
 * values are asked for again on each `data` call. A changed text therefore needs just a redraw,
 * but a changed set of rows needs `reloadData`.
 */
#include "Lumora/PresetsKeywords/PresetEditionsTableModel.hpp"

#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"

PresetEditionsTableModel::PresetEditionsTableModel(Source source, QObject* parent)
    : RowDraggingModel<QAbstractTableModel>(parent)
    , source_(std::move(source)) {}

void PresetEditionsTableModel::reloadData() {
    beginResetModel();
    // The list is replaced between the two reset calls, so that attached views drop their old
    // indexes and count the rows anew.
    properties_ = source_.properties ? source_.properties() : std::vector<PresetEditableProperty>();
    endResetModel();
}

void PresetEditionsTableModel::reloadFirstColumnData() {
    // Without rows the last index would be built from row -1.
    if (!properties_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

int PresetEditionsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(properties_.size());
}

int PresetEditionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant PresetEditionsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PresetEditableProperty& property = properties_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ContentTableRowView::isHeaderRole:
        return property.isHeader();
    case ContentTableRowView::cellIdentifierRole:
        if (property.isHeader())
            return QString::fromLatin1(ContentHeaderTableCellView::defaultIdentifier);
        // Asking for the value itself ties the cell to its content: a row gets the value cell just
        // when there is something to show in it.
        if (source_.contentValue && source_.contentValue(property))
            return QString::fromLatin1(ContentValueTableCellView::defaultIdentifier);
        return {};
    case ContentItemTableCellView::objectValueRole:
        if (property.isHeader())
            return ContentItemTableCellView::objectValueData(source_.headerText ? source_.headerText(property)
                                                                                : std::string());
        if (source_.contentValue)
            if (auto value = source_.contentValue(property))
                return ContentItemTableCellView::objectValueData(std::move(*value));
        return {};
    case Qt::SizeHintRole:
        // Value rows are measured by their cell.
        if (property.isHeader())
            return QSize(0, TagValueTableModel::headerHeight);
        return {};
    default:
        return {};
    }
}

Qt::ItemFlags PresetEditionsTableModel::flags(const QModelIndex& index) const {
    // The invalid index stands for the table itself. Qt asks for its flags when a drop falls
    // between rows or below the last one, so it has to accept drops for rows to be moved.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    if (index.row() < rowCount() && !properties_[static_cast<std::size_t>(index.row())].isHeader())
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
}
