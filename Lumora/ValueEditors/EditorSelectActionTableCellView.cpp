/*
 * Builds an action row from its object value as a mark and a title. The two icons are made at the
 * first text row and shared by later ones.
 */
#include "Lumora/ValueEditors/EditorSelectActionTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"

std::vector<FileItemTableCellView::Component>
EditorSelectActionTableCellView::components(const QModelIndex& index) const {
    const QVariant value = objectValue(index);
    // Both components are returned even here, so each row has the same two kinds.
    if (value.typeId() != QMetaType::QString)
        return {Component::button({}, false), Component::label({})};
    static const QIcon picked = systemOrNamed("checkmark.circle");
    static const QIcon unpicked = systemOrNamed("circle");
    return {Component::button(isSelected(index) ? picked : unpicked, false), Component::label(value.toString())};
}
