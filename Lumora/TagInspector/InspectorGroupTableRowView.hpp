#pragma once

#include <QRect>

class QPainter;
class QPalette;

/// The row view of a stream's heading row in the comparison table: a band in the last alternating content colour
/// with a thin separator along its bottom edge. It draws no selection.
class InspectorGroupTableRowView {
public:
    static constexpr const char* defaultIdentifier = "InspectorGroupTableRowView";
    static constexpr qreal separatorHeight = 0.5;

    InspectorGroupTableRowView() = delete;

    static void draw(QPainter& painter, const QRect& bounds, const QPalette& palette);
};
