#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The name column of the preset manager's outline: "folder" for a group, "bolt" for a preset (an image only, not
/// a button one can press), then the name, or the untitled title for a blank one.
class PresetNameTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "PresetNameTableColumn"; }
    std::string defaultIdentifier() const override { return "PresetNameTableCellView"; }
    TableColumn makeTableColumn() const override;
    int height(const QVariant& objectValue) const override;
    std::vector<Component> components(const QModelIndex& index) const override;
};
