#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The cells of the enumerated editor's choices: the row text, "choice: label".
class EnumDescriptionTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "EnumDescriptionTableColumn"; }
    std::string defaultIdentifier() const override { return "EnumDescriptionTableCellView"; }
    int height(const QVariant&) const override { return 24; }
};
