#pragma once

#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/TextRowsTableModel.hpp"

#include <functional>
#include <memory>
#include <vector>

/// The four columns of the tag copy rules: the source tag's name, ">", the destination tag's name, and the row's
/// ellipsis button (its object value is the row index). Rows are dragged and dropped through the controller's
/// callbacks.
class TagValueSyncTableModel : public RowsReloadingModel<FileItemTableModel> {
public:
    struct Source {
        std::function<const std::vector<TagSyncPair>&()> rules;
        std::function<std::unique_ptr<QMimeData>(const platform::IndexSet& rows)> writeRows;
        QString dragType;
        TextRowsTableModel::Drop validateDrop;
        TextRowsTableModel::Drop acceptDrop;
    };

    TagValueSyncTableModel(std::vector<TableColumn> columns, Source source, QObject* parent = nullptr);

    QVariant objectValue(int row, int column) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    bool forward(const TextRowsTableModel::Drop& drop, const QMimeData* data, int row, const QModelIndex& parent) const;

    Source source_;
};
