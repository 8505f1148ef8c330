/*
 * Shows a preset's entry count as a secondary label, at the height shared through
 * PresetOutlineItem.
 */
#include "Lumora/PresetsKeywords/PresetCountTableCellView.hpp"

#include "Lumora/PresetsKeywords/PresetOutlineItem.hpp"

int PresetCountTableCellView::height(const QVariant&) const {
    return PresetOutlineItem::rowHeight;
}

std::vector<FileItemTableCellView::Component> PresetCountTableCellView::components(const QModelIndex& index) const {
    const auto shown = PresetOutlineItem::of(index);
    // Without a preset there are no components at all, rather than a zero.
    if (!shown.presetItem)
        return {};
    auto count = Component::label(QString::number(shown.presetItem->entries().size()));
    count.secondary = true;
    return {count};
}
