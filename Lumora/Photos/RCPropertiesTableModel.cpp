/*
 * Presents the fixed list of editable properties as a table of one column. The rows are the same
 * with or without a profile, so `setProfile` only swaps the pointer and has the cells redrawn. For
 * each request `data` turns the row into its property and answers by role, with headers and values
 * using different cells.
 */
#include "Lumora/Photos/RCPropertiesTableModel.hpp"

#include "Lumora/Photos/RCPropertyContent.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentTableRowView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"

#include <QSize>

void RCPropertiesTableModel::setProfile(std::shared_ptr<PhotosRemoteProfile> profile) {
    profile_ = std::move(profile);
    reloadFirstColumn();
}

void RCPropertiesTableModel::reloadFirstColumn() {
    // The list of properties is never empty, so the last row exists and the range is valid.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0));
}

RCProfileEditableProperty RCPropertiesTableModel::property(int row) {
    // `at` throws for a row outside 0 to 8, so `data` and `flags` check the index first.
    return allRCProfileEditableProperties().at(static_cast<std::size_t>(row));
}

int RCPropertiesTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells have no children in this flat table.
    return parent.isValid() ? 0 : static_cast<int>(allRCProfileEditableProperties().size());
}

int RCPropertiesTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant RCPropertiesTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto shown = property(index.row());
    switch (role) {
    case ContentTableRowView::isHeaderRole:
        return isHeader(shown);
    case ContentTableRowView::cellIdentifierRole:
        return QString::fromLatin1(isHeader(shown) ? ContentHeaderTableCellView::defaultIdentifier
                                                   : ContentValueTableCellView::defaultIdentifier);
    case ContentItemTableCellView::objectValueRole:
        if (isHeader(shown))
            return ContentItemTableCellView::objectValueData(TL(titleKey(shown)));
        // The pointer passed on is null while no profile is set.
        return ContentItemTableCellView::objectValueData(contentValue(shown, profile_.get()));
    case Qt::SizeHintRole:
        // Value rows are measured by their cell.
        return isHeader(shown) ? QVariant(QSize(0, headerHeight)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags RCPropertiesTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    // Headers cannot be selected, which keeps the selection on rows that have a sheet to open.
    return isHeader(property(index.row())) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
