/*
 * Presents the grid's rows without holding any assets: the model keeps only a row count and asks
 * its callback for the asset at a row. The callback's data must therefore already be in its new
 * state when the count or the rows change.
 */
#include "Lumora/Photos/OpenPhotosGridModel.hpp"

#include "Lumora/Photos/PhotoCollectionViewItem.hpp"

#include <algorithm>

OpenPhotosGridModel::OpenPhotosGridModel(AssetAt assetAt, QObject* parent)
    : QAbstractListModel(parent)
    , assetAt_(std::move(assetAt)) {}

QVariant OpenPhotosGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return {};
    if (role == PhotoCollectionViewItem::assetRole)
        return PhotoCollectionViewItem::assetValue(assetAt_(index.row()));
    if (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole) {
        const auto asset = assetAt_(index.row());
        return asset ? QString::fromStdString(asset->originalFilename) : QString();
    }
    return {};
}

void OpenPhotosGridModel::reloadData(std::size_t count) {
    beginResetModel();
    // The count changes between the begin and end calls, as Qt requires for views to stay in step.
    rows_ = static_cast<int>(count);
    endResetModel();
}

void OpenPhotosGridModel::performBatchUpdates(const platform::IndexSet& removed, const platform::IndexSet& inserted,
                                              const platform::IndexSet& changed) {
    // Removals from the end, so that each position still counts in the rows before the change.
    for (auto position = removed.rbegin(); position != removed.rend(); ++position) {
        // With rows 1 and 3 of five removed, 3 goes first and 1 is still the right row. The other
        // way round, 3 would by then be the old row 4.
        const int row = static_cast<int>(*position);
        if (row >= rows_)
            continue;
        beginRemoveRows({}, row, row);
        --rows_;
        endRemoveRows();
    }
    for (const std::size_t position : inserted) {
        // A position past the end is clamped, so the row is appended.
        const int row = std::min(static_cast<int>(position), rows_);
        beginInsertRows({}, row, row);
        ++rows_;
        endInsertRows();
    }
    for (const std::size_t position : changed)
        if (static_cast<int>(position) < rows_)
            emit dataChanged(index(static_cast<int>(position)), index(static_cast<int>(position)));
}
