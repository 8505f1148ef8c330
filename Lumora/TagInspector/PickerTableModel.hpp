#pragma once

#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"

#include <cstddef>
#include <functional>

/// The model of the one-column table of a sheet that picks one entry: each row's object value (the entry) and, under
/// `PickerNameTableCellView::isSelectedRole`, whether the row shows the picked entry.
class PickerTableModel : public RowsReloadingModel<FileItemTableModel> {
public:
    PickerTableModel(TableColumn column, std::function<QVariant(std::size_t row)> objectValue,
                     std::function<bool(std::size_t row)> isPicked, QObject* parent = nullptr);

    QVariant objectValue(int row, int column) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::function<QVariant(std::size_t)> objectValue_;
    std::function<bool(std::size_t)> isPicked_;
};
