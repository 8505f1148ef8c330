#pragma once

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

/// The row of the stream picker: a mark on the picked stream, then the stream's name.
class TagStreamPickerNameTableCellView : public PickerNameTableCellView {
public:
    using PickerNameTableCellView::PickerNameTableCellView;
    std::string columnIdentifier() const override { return "TagStreamPickerNameTableColumn"; }
    std::string defaultIdentifier() const override { return "TagStreamPickerNameTableCellView"; }
};
