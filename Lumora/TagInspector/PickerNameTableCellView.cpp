/*
 * Turns a picker row's model data into a mark image and a text. `components` tries the row's
 * object value as a tag first, then as a stream, and reads the picked flag only to choose the
 * image. Both readers compare the exact meta type before unpacking, so a value of another type
 * gives none instead of a converted or default-made entry.
 */
#include "Lumora/TagInspector/PickerNameTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"

namespace {

// Made once and shared by every cell.
const QIcon& pickedImage() {
    static const QIcon image = systemOrNamed("checkmark.circle");
    return image;
}

const QIcon& unpickedImage() {
    static const QIcon image = systemOrNamed("circle");
    return image;
}

} // namespace

bool PickerNameTableCellView::isSelected(const QModelIndex& index) {
    const QVariant value = index.data(isSelectedRole);
    // A row without the flag gives an invalid variant, which counts as not picked.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

std::optional<TagItem> PickerNameTableCellView::tagItem(const QModelIndex& index) {
    const QVariant value = objectValue(index);
    if (value.metaType() != QMetaType::fromType<std::optional<TagItem>>())
        return std::nullopt;
    return value.value<std::optional<TagItem>>();
}

std::optional<TagStream> PickerNameTableCellView::tagStream(const QModelIndex& index) {
    const QVariant value = objectValue(index);
    if (value.metaType() != QMetaType::fromType<TagStream>())
        return std::nullopt;
    return value.value<TagStream>();
}

// An empty optional tag is not a stream either, so it ends in the blank pair.
std::vector<FileItemTableCellView::Component> PickerNameTableCellView::components(const QModelIndex& index) const {
    QString text;
    if (const auto item = tagItem(index))
        text = QString::fromStdString(item->displayName());
    else if (const auto stream = tagStream(index))
        text = QString::fromStdString(stream->rawValue);
    else
        return {Component::button({}, false), Component::label({})};
    return {Component::button(isSelected(index) ? pickedImage() : unpickedImage(), false), Component::label(text)};
}
