#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// A synonym row of the keyword edit sheet: the synonym's text (the row's display text), then the ellipsis button that
/// opens the table's menu.
class KeywordSynonymTableCellView : public FileMoreTableCellView {
public:
    using FileMoreTableCellView::FileMoreTableCellView;
    std::string columnIdentifier() const override { return "KeywordSynonymTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordSynonymTableCellView"; }
    int height(const QVariant&) const override { return 24; }
    std::vector<Component> components(const QModelIndex& index) const override;
};
