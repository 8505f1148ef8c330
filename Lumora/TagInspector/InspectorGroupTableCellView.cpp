/*
 * Paints a group heading row as a tag symbol followed by the group's name in bold capitals. The
 * name comes from the index's object value, and the row height is fixed, so neither the width nor
 * the value affects the layout's height.
 */
#include "Lumora/TagInspector/InspectorGroupTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/Kestrel/Views/SystemFont.hpp"
#include "Lumora/SharedViews/FileItemTableCellView.hpp"

#include <QPainter>

namespace {

QFont headingFont() {
    return systemFont(systemFontSize(ControlSize::regular), QFont::Bold);
}

} // namespace

InspectorGroupTableCellView::InspectorGroupTableCellView(QObject* parent)
    : QStyledItemDelegate(parent) {
    setObjectName(defaultIdentifier);
}

qreal InspectorGroupTableCellView::height(qreal, const QVariant&) {
    return 38;
}

// Only an actual QString counts; a number gives an empty text although QVariant could convert it,
// and paint then shows the symbol alone.
QString InspectorGroupTableCellView::text(const QVariant& objectValue) {
    return objectValue.typeId() == QMetaType::QString ? objectValue.toString().toUpper() : QString();
}

void InspectorGroupTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    // Made at the first paint and shared by all cells after that.
    static const QIcon symbol = systemOrNamed("tag");
    painter->save();
    const QRect cell = option.rect;
    const QRect symbolRect(cell.left(), cell.center().y() - symbolSize / 2, symbolSize, symbolSize);
    symbol.paint(painter, symbolRect);
    painter->setFont(headingFont());
    painter->setPen(SystemColors::label(option.palette));
    // QRect::right() is left + width - 1, hence the + 1 to get past the symbol. The width makes
    // the text end exactly at the cell's right edge.
    const QRect textRect(symbolRect.right() + 1 + spacing, cell.top(), cell.right() - symbolRect.right() - spacing,
                         cell.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      text(index.data(FileItemTableCellView::objectValueRole)));
    painter->restore();
}

QSize InspectorGroupTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return {option.rect.width(), static_cast<int>(height(option.rect.width(), index.data()))};
}
