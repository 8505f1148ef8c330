/*
 * Adds row dragging to the table model `Base` by handing Qt's drag and drop calls to `drags_`.
 * `setRowDrags` must come before the first drag, because the type, the data and both drop handlers
 * are taken from there. Qt asks `canDropMimeData` while the pointer moves and calls `dropMimeData`
 * on release.
 */
#pragma once

#include "Lumora/TagInspector/TableRowDrags.hpp"

#include <QStringList>

#include <utility>

/// A table model whose rows are moved by dragging them within the table, through the controller's `TableRowDrags`.
template <class Base> class RowDraggingModel : public Base {
public:
    using Base::Base;

    void setRowDrags(TableRowDrags drags) { drags_ = std::move(drags); }

    QStringList mimeTypes() const override { return {drags_.type}; }
    QMimeData* mimeData(const QModelIndexList& indexes) const override { return drags_.mimeData(indexes); }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                         const QModelIndex& parent) const override {
        // The action and column are ignored: only the row, the parent and the current row count
        // place a drop. `this->` is needed because `Base` is a template parameter.
        return TableRowDrags::forward(drags_.validateDrop, data, row, parent, this->rowCount());
    }
    bool dropMimeData(const QMimeData* data, Qt::DropAction, int row, int, const QModelIndex& parent) override {
        return TableRowDrags::forward(drags_.acceptDrop, data, row, parent, this->rowCount());
    }

private:
    TableRowDrags drags_;
};
