#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Lumora/ValueEditors/KeywordTreeModel.hpp"

#include <functional>
#include <memory>
#include <vector>

class QMimeData;

/// The keyword manager's outline: the keyword tree in the columns of its cell types (every cell's object value is
/// the row's keyword), its rows dragged and dropped through the owner's callbacks.
class KeywordOutlineModel : public KeywordTreeModel {
public:
    /// A drop into `parent` (invalid: the top level) before its child at `childIndex` (-1: onto `parent` itself).
    using Drop = std::function<bool(const QMimeData& data, const QModelIndex& parent, int childIndex)>;

    struct Source {
        std::vector<TableColumn> columns;
        /// The drag type the outline takes drops of.
        QString dragType;
        /// The drag data of a row; none: the row is not dragged.
        std::function<std::unique_ptr<QMimeData>(const QModelIndex& row)> writeRow;
        Drop validateDrop;
        Drop acceptDrop;
    };

    KeywordOutlineModel(const KeywordManager& manager, Source source, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    QStringList mimeTypes() const override;
    /// The first row's drag data: one keyword per drag.
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    bool forward(const Drop& drop, const QMimeData* data, int row, const QModelIndex& parent) const;

    Source source_;
};
