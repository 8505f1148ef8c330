/*
 * Paints a tag row's background through the widget's own style, or the application's when the
 * option names no widget.
 */
#include "Lumora/TagInspector/InspectorValueTableRowView.hpp"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionViewItem>

void InspectorValueTableRowView::draw(QPainter& painter, const QStyleOptionViewItem& option) {
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, option.widget);
}
