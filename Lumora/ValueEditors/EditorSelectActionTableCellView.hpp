#pragma once

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

/// The row of an action list: a mark ("checkmark.circle" on the chosen action's row, "circle" on the others), then
/// the action's title, the object value. A row whose object value is no text shows nothing.
class EditorSelectActionTableCellView : public PickerNameTableCellView {
public:
    using PickerNameTableCellView::PickerNameTableCellView;
    std::string columnIdentifier() const override { return "EditorSelectActionTableColumn"; }
    std::string defaultIdentifier() const override { return "EditorSelectActionTableCellView"; }
    std::vector<Component> components(const QModelIndex& index) const override;
};
