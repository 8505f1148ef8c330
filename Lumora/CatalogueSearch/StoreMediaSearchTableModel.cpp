/*
 * Serves table cells by asking a callback for each text, so the model stores no values of its own;
 * the row count and reloading come from its base class.
 */
#include "Lumora/CatalogueSearch/StoreMediaSearchTableModel.hpp"

#include "Lumora/CatalogueSearch/StoreMediaSearchTableCellView.hpp"

StoreMediaSearchTableModel::StoreMediaSearchTableModel(std::vector<std::string> columnIdentifiers,
                                                       ObjectValue objectValue, QObject* parent)
    : RowsReloadingModel(parent)
    , columnIdentifiers_(std::move(columnIdentifiers))
    , objectValue_(std::move(objectValue)) {}

int StoreMediaSearchTableModel::columnCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no columns.
    return parent.isValid() ? 0 : static_cast<int>(columnIdentifiers_.size());
}

QVariant StoreMediaSearchTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= columnCount() ||
        (role != StoreMediaSearchTableCellView::objectValueRole && role != Qt::DisplayRole))
        return {};
    // The column was checked above before it indexes the identifiers; the row is passed on without
    // a check against the list, so the callback has to bound it.
    const auto value = objectValue_(index.row(), columnIdentifiers_[static_cast<std::size_t>(index.column())]);
    return value ? QVariant(*value) : QVariant();
}

Qt::ItemFlags StoreMediaSearchTableModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
