/*
 * Declares the name cell, which replaces the column, the component rectangles and the text of its
 * base and leaves the rest to it.
 */
#pragma once

#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"

/// The keyword's name, 4 points after the cell's leading edge; empty without a keyword.
class KeywordNameTableCellView : public KeywordItemTableCellView {
public:
    using KeywordItemTableCellView::KeywordItemTableCellView;
    std::string columnIdentifier() const override { return "KeywordNameTableColumn"; }
    std::string defaultIdentifier() const override { return "KeywordNameTableCellView"; }
    TableColumn makeTableColumn() const override;
    std::vector<QRect> componentRects(const std::vector<Component>& components, const QRect& cell,
                                      const QStyleOptionViewItem& option) const override;

protected:
    // `item` may be null, so an override must test it before reading the name.
    QString text(const KeywordItem* item) const override;
};
