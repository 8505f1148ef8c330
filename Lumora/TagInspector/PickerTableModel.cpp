/*
 * Answers a picker table's questions by calling two functions with the row number, so it stores no
 * entries itself. Whatever those functions capture must outlive the model.
 */
#include "Lumora/TagInspector/PickerTableModel.hpp"

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

PickerTableModel::PickerTableModel(TableColumn column, std::function<QVariant(std::size_t)> objectValue,
                                   std::function<bool(std::size_t)> isPicked, QObject* parent)
    : RowsReloadingModel<FileItemTableModel>(std::vector{std::move(column)}, parent)
    , objectValue_(std::move(objectValue))
    , isPicked_(std::move(isPicked)) {}

QVariant PickerTableModel::objectValue(int row, int column) const {
    // The bounds keep the callback from seeing a row it has no entry for: with 3 rows, row 3 gives
    // an empty value.
    if (row < 0 || row >= rowCount() || column != 0)
        return {};
    return objectValue_(static_cast<std::size_t>(row));
}

QVariant PickerTableModel::data(const QModelIndex& index, int role) const {
    if (role != PickerNameTableCellView::isSelectedRole)
        return FileItemTableModel::data(index, role);
    // An invalid index has row -1, which the cast below would turn into a huge number.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    return isPicked_(static_cast<std::size_t>(index.row()));
}
