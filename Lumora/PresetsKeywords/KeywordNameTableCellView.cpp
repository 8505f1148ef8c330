/*
 * Sets the title, widths and left edge of the name column and supplies its text, building on the
 * base's column and rectangles.
 */
#include "Lumora/PresetsKeywords/KeywordNameTableCellView.hpp"

#include "Lumora/Shared/TL.hpp"

TableColumn KeywordNameTableCellView::makeTableColumn() const {
    auto column = KeywordItemTableCellView::makeTableColumn();
    column.title = TL("KeywordNameTableColumnTitle");
    column.width = 280;
    column.minWidth = 120;
    column.maxWidth = 4000;
    return column;
}

std::vector<QRect> KeywordNameTableCellView::componentRects(const std::vector<Component>& components, const QRect& cell,
                                                            const QStyleOptionViewItem& option) const {
    auto rects = KeywordItemTableCellView::componentRects(components, cell, option);
    // setLeft moves only the left edge and keeps the right one: in a cell starting at 100, each
    // rectangle starts at 104 and its width changes accordingly.
    for (QRect& rect : rects)
        rect.setLeft(cell.left() + 4);
    return rects;
}

QString KeywordNameTableCellView::text(const KeywordItem* item) const {
    return item ? QString::fromStdString(item->name()) : QString();
}
