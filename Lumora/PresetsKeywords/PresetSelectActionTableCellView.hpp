#pragma once

#include "Lumora/ValueEditors/EditorSelectActionTableCellView.hpp"

/// The row of the entry sheet's action list: a mark on the chosen operation, then its title.
class PresetSelectActionTableCellView : public EditorSelectActionTableCellView {
public:
    using EditorSelectActionTableCellView::EditorSelectActionTableCellView;
    std::string columnIdentifier() const override { return "PresetSelectActionTableColumn"; }
    std::string defaultIdentifier() const override { return "PresetSelectActionTableCellView"; }
};
