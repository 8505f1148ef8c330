#include "Lumora/PresetsKeywords/KeywordOutlineModel.hpp"

#include <QMimeData>

KeywordOutlineModel::KeywordOutlineModel(const KeywordManager& manager, Source source, QObject* parent)
    : KeywordTreeModel(manager, parent)
    , source_(std::move(source)) {}

int KeywordOutlineModel::columnCount(const QModelIndex&) const {
    return static_cast<int>(source_.columns.size());
}

QVariant KeywordOutlineModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return KeywordTreeModel::headerData(section, orientation, role);
    const TableColumn& column = source_.columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole)
        return QString::fromStdString(column.title);
    if (role == Qt::ToolTipRole && !column.headerToolTip.empty())
        return QString::fromStdString(column.headerToolTip);
    return {};
}

Qt::ItemFlags KeywordOutlineModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return KeywordTreeModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList KeywordOutlineModel::mimeTypes() const {
    return {source_.dragType};
}

QMimeData* KeywordOutlineModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty() || !source_.writeRow)
        return nullptr;
    return source_.writeRow(indexes.front().siblingAtColumn(0)).release();
}

bool KeywordOutlineModel::forward(const Drop& drop, const QMimeData* data, int row, const QModelIndex& parent) const {
    if (!drop || !data)
        return false;
    return drop(*data, parent.isValid() ? parent.siblingAtColumn(0) : QModelIndex(), row);
}

bool KeywordOutlineModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                          const QModelIndex& parent) const {
    return forward(source_.validateDrop, data, row, parent);
}

bool KeywordOutlineModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) {
    return forward(source_.acceptDrop, data, row, parent);
}
