#pragma once

#include "Lumora/SharedViews/FileItemTableCellView.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <QMetaType>

#include <optional>

// Rows hold their tag as an optional, which Qt can make empty: catalogue items have no empty form.
Q_DECLARE_METATYPE(std::optional<TagItem>)
Q_DECLARE_METATYPE(TagStream)

/// The cell of a row of a sheet that picks one entry: a mark, then the entry's text — a tag's display name or a
/// stream's name. The mark is "checkmark.circle" on the picked entry's row (the model says which under
/// `isSelectedRole`) and "circle" on the others; it takes no clicks, which reach the row. A cell whose object value
/// is neither a tag nor a stream shows nothing.
class PickerNameTableCellView : public FileTextTableCellView {
public:
    /// The role under which a picker's model tells whether a row shows the picked entry (a Boolean).
    static constexpr int isSelectedRole = objectValueRole + 1;

    using FileTextTableCellView::FileTextTableCellView;

    std::vector<Component> components(const QModelIndex& index) const override;

    static bool isSelected(const QModelIndex& index);
    /// The object value of a tag's row.
    static QVariant objectValue(const TagItem& item) { return QVariant::fromValue(std::optional<TagItem>(item)); }
    static QVariant objectValue(const TagStream& stream) { return QVariant::fromValue(stream); }
    using FileTextTableCellView::objectValue;

    /// The object value as a tag, or none.
    static std::optional<TagItem> tagItem(const QModelIndex& index);
    /// The object value as a stream, or none.
    static std::optional<TagStream> tagStream(const QModelIndex& index);
};
