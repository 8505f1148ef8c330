#pragma once

#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Lumora/Kestrel/Views/RowsReloadingModel.hpp"
#include "Lumora/SharedViews/FileTableRowView.hpp"
#include "Lumora/TagInspector/RowDraggingModel.hpp"

#include <functional>
#include <memory>
#include <vector>

/// The four columns of the tag copy rules: the source tag's name, ">", the destination tag's name, and the row's
/// ellipsis button (its object value is the row index). Rows are dragged and dropped through the controller's
/// callbacks.
class TagValueSyncTableModel : public RowDraggingModel<RowsReloadingModel<FileItemTableModel>> {
public:
    using Rules = std::function<const std::vector<TagSyncPair>&()>;

    TagValueSyncTableModel(std::vector<TableColumn> columns, Rules rules, TableRowDrags drags,
                           QObject* parent = nullptr);

    QVariant objectValue(int row, int column) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Rules rules_;
};
