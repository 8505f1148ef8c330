/*
 * Lays out the name column: an icon, then a title, both taken from the object that the row's index
 * yields. A row without an object gets no components, so it is drawn empty.
 */
#include "Lumora/PresetsKeywords/PresetNameTableCellView.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"
#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/PresetsKeywords/PresetOutlineItem.hpp"
#include "Lumora/Shared/TL.hpp"

TableColumn PresetNameTableCellView::makeTableColumn() const {
    auto column = FileTextTableCellView::makeTableColumn();
    column.width = 220;
    column.minWidth = 120;
    column.maxWidth = 4000;
    return column;
}

int PresetNameTableCellView::height(const QVariant&) const {
    return PresetOutlineItem::rowHeight;
}

std::vector<FileItemTableCellView::Component> PresetNameTableCellView::components(const QModelIndex& index) const {
    const auto shown = PresetOutlineItem::of(index);
    if (!shown.object)
        return {};
    // Made once, shared by every cell.
    static const QIcon folder = systemOrNamed("folder");
    static const QIcon bolt = systemOrNamed("bolt");
    // An object that is neither group nor preset leaves the name empty, so it shows the bolt and
    // the untitled title.
    const std::string name = shown.presetGroup  ? shown.presetGroup->name()
                             : shown.presetItem ? shown.presetItem->name()
                                                : std::string();
    // Only the shown text falls back to the untitled title; the stored name stays blank.
    const auto shownName = nonBlank(name);
    return {Component::button(shown.presetGroup ? folder : bolt, false),
            Component::label(QString::fromStdString(shownName ? *shownName : TL("PresetItemUntitledName")))};
}
