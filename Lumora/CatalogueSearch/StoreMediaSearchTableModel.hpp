#pragma once

#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A table of the catalogue sheet over rows its controller keeps: one column per identifier, each cell's object
/// value (a text or nothing) from the controller, under `StoreMediaSearchTableCellView::objectValueRole` and as
/// the cell's display text. `reload` follows the controller's list.
class StoreMediaSearchTableModel : public RowsReloadingModel<QAbstractTableModel> {
public:
    using ObjectValue = std::function<std::optional<QString>(int row, const std::string& columnIdentifier)>;

    StoreMediaSearchTableModel(std::vector<std::string> columnIdentifiers, ObjectValue objectValue,
                               QObject* parent = nullptr);

    const std::vector<std::string>& columnIdentifiers() const { return columnIdentifiers_; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<std::string> columnIdentifiers_;
    ObjectValue objectValue_;
};
