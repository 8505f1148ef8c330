#pragma once

#include <QStyledItemDelegate>

/// The cell of a stream's heading row in the comparison table: a tag symbol, then the stream's name in bold
/// capitals, centred vertically. Its object value is the name as a string; anything else shows an empty text.
class InspectorGroupTableCellView : public QStyledItemDelegate {
public:
    static constexpr const char* defaultIdentifier = "InspectorGroupTableCellView";
    static constexpr const char* columnIdentifier = "InspectorGroupTableColumn";
    static constexpr int symbolSize = 15;
    static constexpr int spacing = 4;

    explicit InspectorGroupTableCellView(QObject* parent = nullptr);

    /// The height of every heading row, whatever the width and the value.
    static qreal height(qreal width, const QVariant& objectValue);
    /// What the cell shows: the object value's text in capitals, or the empty text.
    static QString text(const QVariant& objectValue);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
