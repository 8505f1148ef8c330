/*
 * Gives the person column a fixed width and a translated yes or no.
 */
#include "Lumora/PresetsKeywords/KeywordPersonTableCellView.hpp"

#include "Lumora/Shared/TL.hpp"

TableColumn KeywordPersonTableCellView::makeTableColumn() const {
    auto column = KeywordItemTableCellView::makeTableColumn().fixWidth(80);
    column.title = TL("KeywordPersonTableColumnTitle");
    return column;
}

// A row without a keyword reads as "KeywordStateNo", not as empty.
QString KeywordPersonTableCellView::text(const KeywordItem* item) const {
    return QString::fromStdString(TL(item && item->isPerson() ? "KeywordStateYes" : "KeywordStateNo"));
}
