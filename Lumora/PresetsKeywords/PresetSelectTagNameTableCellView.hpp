#pragma once

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

/// The row of a preset step's tag list: a mark on the chosen tag, then the tag's display name.
class PresetSelectTagNameTableCellView : public PickerNameTableCellView {
public:
    using PickerNameTableCellView::PickerNameTableCellView;
    std::string columnIdentifier() const override { return "PresetSelectTagNameTableColumn"; }
    std::string defaultIdentifier() const override { return "PresetSelectTagNameTableCellView"; }
};
