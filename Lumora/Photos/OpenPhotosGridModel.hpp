#pragma once

#include "Platform/IndexSet.hpp"
#include "Platform/PhotoAsset.hpp"

#include <QAbstractListModel>

#include <cstddef>
#include <functional>
#include <memory>

/// The rows of the photo library browser's grid, one per item shown, each giving its asset to the grid's items;
/// the browser says how their number and content change.
class OpenPhotosGridModel : public QAbstractListModel {
public:
    using AssetAt = std::function<std::shared_ptr<const platform::PhotoAsset>(int row)>;

    OpenPhotosGridModel(AssetAt assetAt, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    /// The asset under the grid items' role; its file name as the tooltip and the accessible text (the picture
    /// alone is drawn).
    QVariant data(const QModelIndex& index, int role) const override;

    /// Every row may show something else, and there are `count` of them now.
    void reloadData(std::size_t count);
    /// One batch: the removed rows (positions before), then the inserted ones and the changed ones (positions
    /// after).
    void performBatchUpdates(const platform::IndexSet& removed, const platform::IndexSet& inserted,
                             const platform::IndexSet& changed);

private:
    AssetAt assetAt_;
    int rows_ = 0;
};
