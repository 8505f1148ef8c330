/*
 * Acts as the table's single delegate and passes each row on to a cell delegate chosen by name.
 * The model drives the choice: one role marks headers, which get no card, and another holds the
 * identifier looked up among the registered cells. Painting lays down the background, then the
 * card, then the cell's content, while size hints and mouse events are forwarded to the same cell.
 * Cells must be registered under their final object name before the table asks for their rows.
 */
#include "Lumora/TagInspector/ContentTableRowView.hpp"

#include "Lumora/Kestrel/Views/SystemColors.hpp"
#include "Lumora/TagInspector/ContentHeaderTableCellView.hpp"
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QTableView>

namespace {

constexpr qreal shadowOffset = 1;
constexpr qreal shadowBlur = 2;
constexpr qreal shadowAlpha = 0.3;
constexpr qreal outlineWidth = 2;

QPainterPath cardPath(const QRectF& rect) {
    QPainterPath path;
    path.addRoundedRect(rect, ContentTableRowView::cornerRadius, ContentTableRowView::cornerRadius);
    return path;
}

// What the view shows behind its rows.
QBrush viewportBackground(const QStyleOptionViewItem& option) {
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    // The option's widget is the item view, while the background role is set on its viewport, so
    // the viewport is the one to ask. Without a widget the option's palette has to do.
    const QWidget* viewport = view ? view->viewport() : option.widget;
    if (!viewport)
        return option.palette.brush(QPalette::Base);
    return viewport->palette().brush(viewport->backgroundRole());
}

} // namespace

ContentTableRowView::ContentTableRowView(QObject* parent)
    : QStyledItemDelegate(parent) {
    setObjectName(QString::fromLatin1(defaultIdentifier));
}

void ContentTableRowView::registerCell(QAbstractItemDelegate* cell) {
    // Parenting hands over ownership and also lets a header cell reach the table through its
    // ancestors. A later cell with the same object name replaces the earlier one in the lookup.
    cell->setParent(this);
    cells_.insert(cell->objectName(), cell);
}

QAbstractItemDelegate* ContentTableRowView::cell(const QString& identifier) const {
    // An unknown identifier gives null, which callers have to check.
    return cells_.value(identifier);
}

QAbstractItemDelegate* ContentTableRowView::cellFor(const QModelIndex& index) const {
    return cell(index.data(cellIdentifierRole).toString());
}

bool ContentTableRowView::isHeader(const QModelIndex& index) {
    return index.data(isHeaderRole).toBool();
}

bool ContentTableRowView::isEmphasized(const QStyleOptionViewItem& option) {
    // Focus alone is not enough: a table keeps drawing as unemphasized while its window is
    // inactive.
    return option.state.testFlag(QStyle::State_Active) && option.widget && option.widget->hasFocus();
}

QColor ContentTableRowView::cardFill(const QPalette& palette, bool selected, bool emphasized) {
    const QColor background = SystemColors::controlBackground(palette);
    // An emphasized selection keeps the plain fill and is told apart by its outline alone.
    if (selected && !emphasized)
        return SystemColors::blended(SystemColors::unemphasizedSelectedTextBackground(palette), 0.5, background);
    return background;
}

std::optional<QColor> ContentTableRowView::cardOutline(const QPalette& palette, bool selected, bool emphasized) {
    if (!selected)
        return std::nullopt;
    return emphasized ? SystemColors::controlAccent(palette) : SystemColors::secondaryLabel(palette);
}

ContentTableRowView* ContentTableRowView::install(QTableView& table) {
    auto* rowView = new ContentTableRowView(&table);
    rowView->registerCell(new ContentHeaderTableCellView);
    rowView->registerCell(new ContentValueTableCellView);
    // The table does not take ownership of its delegate; the parent given on construction is what
    // deletes the row view.
    table.setItemDelegate(rowView);
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setShowGrid(false);
    table.setWordWrap(true);
    table.horizontalHeader()->hide();
    table.horizontalHeader()->setStretchLastSection(true);
    table.verticalHeader()->hide();
    // Removes the style's lower limit, so that a row can be as low as its size hint asks, down to
    // the 0 of a row without a cell.
    table.verticalHeader()->setMinimumSectionSize(0);
    table.verticalHeader()->setDefaultSectionSize(ContentValueTableCellView::minimalHeight);
    table.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // viewportBackground reads this role back, so the area painted behind a card matches the empty
    // part of the table.
    table.viewport()->setBackgroundRole(QPalette::Window);
    return rowView;
}

void ContentTableRowView::drawCard(QPainter& painter, const QStyleOptionViewItem& option) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const bool emphasized = isEmphasized(option);
    const QRectF card = QRectF(option.rect).adjusted(cardInset, cardInset, -cardInset, -cardInset);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor shadow = QColor::fromRgbF(0, 0, 0);
    if (!SystemColors::isDarkAppearance(option.palette))
        shadow = QColor::fromRgbF(0.5, 0.5, 0.5);
    // The blur is drawn as rings of fading shadow around the offset card.
    for (qreal spread = shadowBlur; spread >= 0; --spread) {
        shadow.setAlphaF(static_cast<float>(shadowAlpha / (spread + 1)));
        painter.fillPath(
            cardPath(card.translated(0, shadowOffset).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2)),
            shadow);
    }
    painter.fillPath(cardPath(card), cardFill(option.palette, selected, emphasized));
    if (const auto outline = cardOutline(option.palette, selected, emphasized)) {
        painter.setPen(QPen(*outline, outlineWidth));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so with a width of 2 and an inset of 0.5 the outline
        // covers 0.5 outside the card's edge and 1.5 inside it.
        painter.drawPath(cardPath(card.adjusted(0.5, 0.5, -0.5, -0.5)));
    }
    painter.restore();
}

void ContentTableRowView::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Over the style's row panel, which fills selected rows with the highlight colour.
    painter->fillRect(option.rect, viewportBackground(option));
    if (!isHeader(index))
        drawCard(*painter, option);
    if (QAbstractItemDelegate* rowCell = cellFor(index))
        rowCell->paint(painter, option, index);
}

QSize ContentTableRowView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // A hint from the model wins, which spares the cell from measuring the row.
    if (const QVariant size = index.data(Qt::SizeHintRole); size.isValid())
        return size.toSize();
    if (QAbstractItemDelegate* rowCell = cellFor(index))
        return rowCell->sizeHint(option, index);
    return {option.rect.width(), 0};
}

bool ContentTableRowView::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    QAbstractItemDelegate* rowCell = cellFor(index);
    // The table talks only to this delegate, so the cells get mouse events only through here.
    // False, also for a row without a cell, leaves the event unhandled.
    return rowCell && rowCell->editorEvent(event, model, option, index);
}
