/*
 * Narrows the inherited column to 80 and gives it its own title; a row without a keyword shows the
 * same "no" text as a non-header.
 */
#include "Lumora/PresetsKeywords/KeywordHeaderTableCellView.hpp"

#include "Lumora/Shared/TL.hpp"

TableColumn KeywordHeaderTableCellView::makeTableColumn() const {
    auto column = KeywordItemTableCellView::makeTableColumn().fixWidth(80);
    column.title = TL("KeywordHeaderTableColumnTitle");
    return column;
}

QString KeywordHeaderTableCellView::text(const KeywordItem* item) const {
    return QString::fromStdString(TL(item && item->isHeader() ? "KeywordStateYes" : "KeywordStateNo"));
}
