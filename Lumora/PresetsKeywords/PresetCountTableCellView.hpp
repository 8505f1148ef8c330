#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The count column of the preset manager's outline: the number of entries of a preset; empty on a group row.
class PresetCountTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "PresetCountTableColumn"; }
    std::string defaultIdentifier() const override { return "PresetCountTableCellView"; }
    TableColumn makeTableColumn() const override { return FileTextTableCellView::makeTableColumn().fixWidth(44); }
    int height(const QVariant& objectValue) const override;
    std::vector<Component> components(const QModelIndex& index) const override;
};
