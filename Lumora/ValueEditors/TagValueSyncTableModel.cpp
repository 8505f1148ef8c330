#include "Lumora/ValueEditors/TagValueSyncTableModel.hpp"

#include <QMimeData>

TagValueSyncTableModel::TagValueSyncTableModel(std::vector<TableColumn> columns, Source source, QObject* parent)
    : RowsReloadingModel<FileItemTableModel>(std::move(columns), parent)
    , source_(std::move(source)) {}

QVariant TagValueSyncTableModel::objectValue(int row, int column) const {
    const auto& rules = source_.rules();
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
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

QStringList TagValueSyncTableModel::mimeTypes() const {
    return {source_.dragType};
}

QMimeData* TagValueSyncTableModel::mimeData(const QModelIndexList& indexes) const {
    platform::IndexSet rows;
    for (const auto& index : indexes)
        if (index.isValid())
            rows.insert(static_cast<std::size_t>(index.row()));
    return rows.empty() || !source_.writeRows ? nullptr : source_.writeRows(rows).release();
}

bool TagValueSyncTableModel::forward(const TextRowsTableModel::Drop& drop, const QMimeData* data, int row,
                                     const QModelIndex& parent) const {
    if (!drop || !data)
        return false;
    if (parent.isValid())
        return drop(*data, static_cast<std::size_t>(parent.row()), TableDropOperation::on);
    return drop(*data, static_cast<std::size_t>(row < 0 ? rowCount() : row), TableDropOperation::above);
}

bool TagValueSyncTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                             const QModelIndex& parent) const {
    return forward(source_.validateDrop, data, row, parent);
}

bool TagValueSyncTableModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                          const QModelIndex& parent) {
    return forward(source_.acceptDrop, data, row, parent);
}
