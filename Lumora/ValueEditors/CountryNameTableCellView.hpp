#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The cells of the country editor's list: the row text, "name: alpha-2 code".
class CountryNameTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "CountryNameTableColumn"; }
    std::string defaultIdentifier() const override { return "CountryNameTableCellView"; }
    int height(const QVariant&) const override { return 24; }
};
