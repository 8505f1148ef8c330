#pragma once

class QPainter;
class QStyleOptionViewItem;

/// The row view of a tag's row in the comparison table: drawn as the platform draws a row, its selection included.
class InspectorValueTableRowView {
public:
    static constexpr const char* defaultIdentifier = "InspectorValueTableRowView";
    static constexpr const char* columnIdentifier = "InspectorValueTableColumn";

    InspectorValueTableRowView() = delete;

    /// The platform's background of the item `option` describes.
    static void draw(QPainter& painter, const QStyleOptionViewItem& option);
};
