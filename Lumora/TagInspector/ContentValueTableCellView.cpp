/*
 * Lays out, measures and draws the value rows: an optional notes button, the label and the value
 * column. Painting, hit testing and popup placement all start from the same layout call, so the
 * button reacts where it is drawn. Row heights take another path, from sizeHint through cellHeight
 * to two static measuring views, which are shared between calls and therefore tied to the main
 * thread. Each measurement lends its value to such a view and takes it back afterwards.
 */
#include "Lumora/TagInspector/ContentValueTableCellView.hpp"

#include "Lumora/Kestrel/Views/SymbolImage.hpp"
#include "Lumora/TagInspector/ContentLabelView.hpp"
#include "Lumora/TagInspector/ContentNotesPopover.hpp"
#include "Lumora/TagInspector/ContentValueView.hpp"
#include "Lumora/TagInspector/MeasuringHeight.hpp"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// What the columns and margins other than the value column take of a row's width.
constexpr qreal valueWidthInset = ContentValueTableCellView::rowMarginX + ContentValueTableCellView::labelWidth +
                                  ContentValueTableCellView::fieldsMarginX + ContentValueTableCellView::rowMarginX;

bool isMainThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

int marginedHeight(qreal contentHeight) {
    // The height is rounded up before the two margins are added, so a fraction never cuts off the
    // last line: 30.2 counts as 31.
    return std::max(ContentValueTableCellView::minimalHeight,
                    static_cast<int>(std::ceil(contentHeight)) + 2 * ContentValueTableCellView::rowMarginY);
}

// A view measuring one value at a time: it holds the value only while measuring, so that no row (and the files it
// shows) outlives its table in it.
template <typename View> class Measuring {
public:
    // The view is held by reference and must outlive this object, as the static views do. Only one
    // measurement may use a view at a time, because the end of either would clear the value.
    Measuring(View& view, const ContentValue& value)
        : view_(view) {
        view_.setContentValue(value);
    }
    ~Measuring() { view_.setContentValue(std::nullopt); }
    Measuring(const Measuring&) = delete;
    Measuring& operator=(const Measuring&) = delete;

    const View* operator->() const { return &view_; }

private:
    View& view_;
};

QWidget* viewport(const QWidget* widget) {
    // Cell rectangles are in viewport coordinates, so positions have to be mapped from the
    // viewport and not from the view around it. Other widgets, and null, pass through unchanged.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return view->viewport();
    return const_cast<QWidget*>(widget);
}

} // namespace

ContentValueTableCellView::ContentValueTableCellView(QObject* parent)
    : ContentItemTableCellView(parent, defaultIdentifier) {}

std::optional<ContentValue> ContentValueTableCellView::contentValue(const std::any& objectValue) {
    if (const auto* value = std::any_cast<ContentValue>(&objectValue))
        return *value;
    return std::nullopt;
}

ContentValueTableCellView::Layout ContentValueTableCellView::layout(const QRectF& cell,
                                                                    const std::optional<ContentValue>& contentValue) {
    ContentLabelView label;
    label.setContentValue(contentValue);
    const QSizeF labelSize = label.intrinsicContentSize();
    // Only the presence of notes counts, so an empty notes string still gets a button.
    const bool hasNotes = contentValue && contentValue->notes;
    const qreal buttonPart = hasNotes ? notesButtonSize + labelSpacing : 0;
    // The cap covers button and label together, so a long label gives up the room the button
    // takes. A short one makes the stack narrower, and the value column then starts further left.
    const qreal stackWidth = std::min<qreal>(labelWidth, buttonPart + labelSize.width());
    const qreal contentHeight = std::max<qreal>(0, cell.height() - 2 * rowMarginY);
    // Limiting to the content height matters most without a value, when the label reports the huge
    // height of the measuring box.
    const qreal stackHeight = std::min(contentHeight, std::max(labelSize.height(), hasNotes ? notesButtonSize : 0.0));
    const qreal left = cell.left() + rowMarginX;
    const qreal top = cell.top() + rowMarginY;

    Layout parts;
    if (hasNotes)
        parts.notesButton = QRectF(left, top + (stackHeight - notesButtonSize) / 2, notesButtonSize, notesButtonSize);
    parts.label = QRectF(left + buttonPart, top, std::max<qreal>(0, stackWidth - buttonPart), stackHeight);
    const qreal valueLeft = left + stackWidth + fieldsMarginX;
    // A row too narrow for its columns gets a value column of width 0 rather than a negative one.
    parts.value = QRectF(valueLeft, top, std::max<qreal>(0, cell.right() - rowMarginX - valueLeft), contentHeight);
    return parts;
}

// The row's width plays no part, because the label is measured at its own fixed width.
int ContentValueTableCellView::labelCellHeight(qreal, const ContentValue& value) {
    Q_ASSERT(isMainThread());
    static ContentLabelView view;
    const Measuring measuring(view, value);
    return marginedHeight(measuring->intrinsicContentSize().height());
}

int ContentValueTableCellView::valueCellHeight(qreal width, const ContentValue& value) {
    Q_ASSERT(isMainThread());
    static ContentValueView view;
    const Measuring measuring(view, value);
    // The inset assumes a full-width label column, so this is the narrowest value column layout
    // can give the row; a shorter label only leaves the value more room than was measured.
    return marginedHeight(measuring->contentSize(QRectF(0, 0, width - valueWidthInset, measuringHeight)).height());
}

int ContentValueTableCellView::cellHeight(qreal width, const std::any& objectValue) {
    const auto* value = std::any_cast<ContentValue>(&objectValue);
    if (!value)
        return minimalHeight;
    // Label and value stand side by side, so the taller one decides.
    return std::max(labelCellHeight(width, *value), valueCellHeight(width, *value));
}

ContentNotesPopover* ContentValueTableCellView::showNotes(const QModelIndex& index,
                                                          const QStyleOptionViewItem& option) const {
    const auto value = contentValue(objectValue(index));
    QWidget* anchorView = viewport(option.widget);
    if (!value || !value->notes || !anchorView)
        return nullptr;
    // Dereferencing is sound because the check above found notes, which is exactly when layout
    // provides a button.
    const QRect button = layout(option.rect, value).notesButton->toAlignedRect();
    auto* popover = new ContentNotesPopover(QString::fromStdString(*value->notes), anchorView);
    popover->showAtBottom(QRect(anchorView->mapToGlobal(button.topLeft()), button.size()));
    return popover;
}

void ContentValueTableCellView::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    const auto value = contentValue(objectValue(index));
    // Rows with another kind of object value show just the card drawn by the row view.
    if (!value)
        return;
    const Layout parts = layout(option.rect, value);
    painter->save();
    painter->setClipRect(option.rect);
    if (parts.notesButton)
        systemOrNamed("info.circle").paint(painter, parts.notesButton->toAlignedRect());
    // Local views hold the value for this call only, unlike the static ones used for measuring.
    ContentLabelView label;
    label.setContentValue(value);
    label.draw(*painter, parts.label, option.palette);
    ContentValueView valueView;
    valueView.setContentValue(value);
    valueView.draw(*painter, parts.value, option.palette);
    painter->restore();
}

QSize ContentValueTableCellView::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* table = qobject_cast<const QTableView*>(option.widget);
    // The width decides how the value wraps and so the height; outside a QTableView the option's
    // rectangle supplies it.
    const int width = table ? table->columnWidth(0) : option.rect.width();
    return {width, cellHeight(width, objectValue(index))};
}

bool ContentValueTableCellView::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
        event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const auto button = layout(option.rect, contentValue(objectValue(index))).notesButton;
    if (mouse->button() != Qt::LeftButton || !button || !button->contains(mouse->position()))
        return false;
    // The popup opens on release; press and double-click on the button are claimed without any
    // effect of their own.
    if (event->type() == QEvent::MouseButtonRelease)
        showNotes(index, option);
    return true;
}
