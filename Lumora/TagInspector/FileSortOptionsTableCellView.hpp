#pragma once

#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

/// The row of the file sort sheet: a mark on the sort tag, then the tag's display name.
class FileSortOptionsTableCellView : public PickerNameTableCellView {
public:
    using PickerNameTableCellView::PickerNameTableCellView;
    std::string columnIdentifier() const override { return "FileSortOptionsTableColumn"; }
    std::string defaultIdentifier() const override { return "FileSortOptionsTableCellView"; }
};
