#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

/// The text cells of the keyword manager's outline: one read-only text of the row's keyword (the cell's object
/// value), in rows 22 points high. The outline's model redraws a row when its keyword changes.
class KeywordItemTableCellView : public FileTextTableCellView {
public:
    static constexpr int rowHeight = 22;

    using FileTextTableCellView::FileTextTableCellView;
    int height(const QVariant&) const override { return rowHeight; }

    /// The keyword a cell shows; none when its object value is no keyword.
    static KeywordItem::Pointer keywordItem(const QModelIndex& index);

    std::vector<Component> components(const QModelIndex& index) const override;

protected:
    /// The text shown for the keyword (null: a cell without one).
    virtual QString text(const KeywordItem* item) const = 0;
};
