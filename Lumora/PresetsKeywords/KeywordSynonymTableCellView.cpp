/*
 * Puts the label before the base's components, so their positions each go up by one.
 */
#include "Lumora/PresetsKeywords/KeywordSynonymTableCellView.hpp"

std::vector<FileItemTableCellView::Component> KeywordSynonymTableCellView::components(const QModelIndex& index) const {
    auto parts = FileMoreTableCellView::components(index);
    parts.insert(parts.begin(), Component::label(index.data(Qt::DisplayRole).toString()));
    return parts;
}
