/*
 * Gives the synonym column its fixed width, its title and its number.
 */
#include "Lumora/PresetsKeywords/KeywordSynonymsTableCellView.hpp"

#include "Lumora/Shared/TL.hpp"

TableColumn KeywordSynonymsTableCellView::makeTableColumn() const {
    auto column = KeywordItemTableCellView::makeTableColumn().fixWidth(90);
    column.title = TL("KeywordSynonymsTableColumnTitle");
    return column;
}

// The count is read at each call, so no stored number can go stale.
QString KeywordSynonymsTableCellView::text(const KeywordItem* item) const {
    return QString::number(item ? item->synonyms().size() : 0);
}
