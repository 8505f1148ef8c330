/*
 * Presents the rules to the table without holding a copy: a lookup calls the function given at
 * construction and reads the list as it is at that moment.
 */
#include "Lumora/ValueEditors/TagValueSyncTableModel.hpp"

TagValueSyncTableModel::TagValueSyncTableModel(std::vector<TableColumn> columns, Rules rules, TableRowDrags drags,
                                               QObject* parent)
    : RowDraggingModel(std::move(columns), parent)
    , rules_(std::move(rules)) {
    setRowDrags(std::move(drags));
}

QVariant TagValueSyncTableModel::objectValue(int row, int column) const {
    const auto& rules = rules_();
    // A row past the end of the current list gives an empty value.
    if (row < 0 || static_cast<std::size_t>(row) >= rules.size())
        return {};
    const auto& rule = rules[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        return QString::fromStdString(rule.from.rawValue());
    case 1:
        return QStringLiteral(">");
    case 2:
        return QString::fromStdString(rule.to.rawValue());
    case 3:
        return row;
    default:
        return {};
    }
}

Qt::ItemFlags TagValueSyncTableModel::flags(const QModelIndex& index) const {
    const auto base = FileItemTableModel::flags(index);
    // Qt uses the invalid index for the places between and below rows, so drops are enabled there;
    // a valid index gains only dragging.
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}
