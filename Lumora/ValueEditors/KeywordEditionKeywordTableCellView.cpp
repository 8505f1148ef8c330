/*
 * Turns a row's object value back into its keyword node and draws the node's name as one label,
 * left empty when the value is no node.
 */
#include "Lumora/ValueEditors/KeywordEditionKeywordTableCellView.hpp"

KeywordItem::Pointer KeywordEditionKeywordTableCellView::keywordItem(const QModelIndex& index) {
    const QVariant value = objectValue(index);
    return value.canConvert<KeywordItem::Pointer>() ? value.value<KeywordItem::Pointer>() : nullptr;
}

std::vector<FileItemTableCellView::Component>
KeywordEditionKeywordTableCellView::components(const QModelIndex& index) const {
    const auto item = keywordItem(index);
    return {Component::label(item ? QString::fromStdString(item->name()) : QString())};
}
