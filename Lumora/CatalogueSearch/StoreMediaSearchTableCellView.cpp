/*
 * Paints and measures the text cells of the catalogue tables. Both paths take the text from the
 * model's object value role and use the same flags and horizontal margin, so the measured height
 * matches the wrapping that is painted.
 */
#include "Lumora/CatalogueSearch/StoreMediaSearchTableCellView.hpp"

#include <QApplication>
#include <QPainter>
#include <QStyle>

std::optional<QString> StoreMediaSearchTableCellView::objectValue(const QModelIndex& index) {
    const QVariant value = index.data(objectValueRole);
    // A value of another type is not converted: the number 5 gives no text, not "5".
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString StoreMediaSearchTableCellView::displayedText(const QModelIndex& index) {
    return objectValue(index).value_or(QString());
}

int StoreMediaSearchTableCellView::heightForWidth(const QStyleOptionViewItem& option, const QModelIndex& index,
                                                  int width) const {
    const QString text = displayedText(index);
    if (text.isEmpty())
        return option.fontMetrics.height() + verticalMargin;
    // The huge height leaves the wrapped text room to grow, and the width is kept at 1 or more: a
    // column of 100 lays out at 96, one of 3 at 1.
    const QRect bounds =
        option.fontMetrics.boundingRect(QRect(0, 0, std::max(1, width - horizontalMargin), 1 << 20), textFlags, text);
    return bounds.height() + verticalMargin;
}

void StoreMediaSearchTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // With the text cleared, the style draws the background and selection without it; otherwise
    // the text would be drawn twice.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QString text = displayedText(index);
    if (text.isEmpty())
        return;
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The painter is used for other cells too, so font and pen are put back.
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const int half = horizontalMargin / 2;
    painter->drawText(option.rect.adjusted(half, 0, -half, 0), textFlags, text);
    painter->restore();
}

QSize StoreMediaSearchTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int width = option.rect.width() > 0 ? option.rect.width() : 200;
    return {width, heightForWidth(option, index, width)};
}
