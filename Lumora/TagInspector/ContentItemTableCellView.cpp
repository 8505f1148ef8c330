/*
 * Carries a cell's object value through the model: objectValueData wraps a std::any in a QVariant,
 * and objectValue unwraps it for the delegates that draw the cell.
 */
#include "Lumora/TagInspector/ContentItemTableCellView.hpp"

ContentItemTableCellView::ContentItemTableCellView(QObject* parent, const char* identifier)
    : QStyledItemDelegate(parent) {
    setObjectName(QString::fromLatin1(identifier));
}

std::any ContentItemTableCellView::objectValue(const QModelIndex& index) {
    // A variant of another type converts to an empty std::any.
    return index.data(objectValueRole).value<std::any>();
}

QVariant ContentItemTableCellView::objectValueData(std::any objectValue) {
    return QVariant::fromValue(std::move(objectValue));
}

void ContentItemTableCellView::paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const {}
