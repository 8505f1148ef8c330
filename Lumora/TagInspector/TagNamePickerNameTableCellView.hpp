#pragma once

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

/// The row of the tag name picker: a mark on the picked tag, then the tag's display name.
class TagNamePickerNameTableCellView : public PickerNameTableCellView {
public:
    using PickerNameTableCellView::PickerNameTableCellView;
    std::string columnIdentifier() const override { return "TagNamePickerNameTableColumn"; }
    std::string defaultIdentifier() const override { return "TagNamePickerNameTableCellView"; }
};
