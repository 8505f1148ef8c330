#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The cells of keyword outlines (the keyword editor's, the keyword manager's): the node's name. The object value
/// is the node.
class KeywordEditionKeywordTableCellView : public FileTextTableCellView {
public:
    using FileTextTableCellView::FileTextTableCellView;
    std::string columnIdentifier() const override { return "KeywordEditionKeywordTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordEditionKeywordTableCellView"; }
    int height(const QVariant&) const override { return 22; }

    /// The node a cell shows; none when its object value is no node.
    static KeywordItem::Pointer keywordItem(const QModelIndex& index);

    std::vector<Component> components(const QModelIndex& index) const override;
};
