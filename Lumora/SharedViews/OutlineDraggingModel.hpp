#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QMimeData>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// What the controller of a manager window's outline gives its model: the columns of its cell types, the one drag
/// type taken, the drag data of a row, and the checks and acts of a drop.
struct OutlineModelSource {
    /// A drop into `parent` (invalid: the top level) before its child at `childIndex` (-1: onto `parent` itself).
    using Drop = std::function<bool(const QMimeData& data, const QModelIndex& parent, int childIndex)>;

    std::vector<TableColumn> columns;
    QString dragType;
    /// The drag data of a row; none: the row is not dragged.
    std::function<std::unique_ptr<QMimeData>(const QModelIndex& row)> writeRow;
    Drop validateDrop;
    Drop acceptDrop;
};

/// An outline model whose columns and row drags are its controller's: one row moves per drag (the first dragged),
/// and drops go to the controller's callbacks in the first column's terms.
template <class Base> class OutlineDraggingModel : public Base {
public:
    using Source = OutlineModelSource;
    using Drop = OutlineModelSource::Drop;

    template <class... Arguments>
    explicit OutlineDraggingModel(Source source, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...)
        , source_(std::move(source)) {}

    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(source_.columns.size()); }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
            return Base::headerData(section, orientation, role);
        const TableColumn& column = source_.columns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return QString::fromStdString(column.title);
        if (role == Qt::ToolTipRole && !column.headerToolTip.empty())
            return QString::fromStdString(column.headerToolTip);
        return {};
    }

    QStringList mimeTypes() const override { return {source_.dragType}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        if (indexes.isEmpty() || !source_.writeRow)
            return nullptr;
        return source_.writeRow(indexes.front().siblingAtColumn(0)).release();
    }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                         const QModelIndex& parent) const override {
        return forward(source_.validateDrop, data, row, parent);
    }
    bool dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) override {
        return forward(source_.acceptDrop, data, row, parent);
    }

private:
    static bool forward(const Drop& drop, const QMimeData* data, int row, const QModelIndex& parent) {
        if (!drop || !data)
            return false;
        return drop(*data, parent.isValid() ? parent.siblingAtColumn(0) : QModelIndex(), row);
    }

    Source source_;
};
