/*
 * Turns a row's index into a single label: components() looks up the keyword and hands it,
 * possibly null, to the subclass's text().
 */
#include "Lumora/PresetsKeywords/KeywordItemTableCellView.hpp"

#include "Lumora/ValueEditors/KeywordEditionKeywordTableCellView.hpp"

KeywordItem::Pointer KeywordItemTableCellView::keywordItem(const QModelIndex& index) {
    return KeywordEditionKeywordTableCellView::keywordItem(index);
}

std::vector<FileItemTableCellView::Component> KeywordItemTableCellView::components(const QModelIndex& index) const {
    return {Component::label(text(keywordItem(index).get()))};
}
