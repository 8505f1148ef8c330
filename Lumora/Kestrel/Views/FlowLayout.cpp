/*
 * Places items in rows, with arrange() serving both measuring and placing: heightForWidth runs it
 * without applying and setGeometry with, so the promised height matches the rows. The layout owns
 * the items in items_, whose order is the visual order; growing_ merely points at one of them.
 */
#include "Lumora/Kestrel/Views/FlowLayout.hpp"

#include <QWidget>
#include <QWidgetItem>

#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent, int spacing)
    : QLayout(parent)
    , spacing_(spacing) {}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.push_back(item);
}

void FlowLayout::addGrowingWidget(QWidget* widget) {
    addChildWidget(widget);
    growing_ = new QWidgetItem(widget);
    items_.push_back(growing_);
    invalidate();
}

void FlowLayout::insertWidget(int index, QWidget* widget) {
    addChildWidget(widget);
    // Out-of-range positions are clamped: with three items, -1 inserts at the front and 99
    // appends.
    const auto position = items_.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items_));
    items_.insert(position, new QWidgetItem(widget));
    invalidate();
}

int FlowLayout::count() const {
    return static_cast<int>(items_.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    // The caller may delete the item, so growing_ must not keep pointing at it.
    if (item == growing_)
        growing_ = nullptr;
    invalidate();
    return item;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const {
    return minimumSize();
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        QSize size = item->sizeHint();
        // The growing item is tested for fit by its minimum width and widened only once its row is
        // settled.
        if (item == growing_)
            size.setWidth(item->minimumSize().width());
        // right() is the last pixel inside, hence the + 1. In a width of 100 with spacing 4, items
        // 40 wide start at 0 and 44; a third at 88 would end at 128, so it wraps. The first test
        // keeps an overwide item from leaving an empty row.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + spacing_;
            rowHeight = 0;
        }
        if (item == growing_)
            size.setWidth(std::max(size.width(), area.right() + 1 - x));
        size.setWidth(std::min(size.width(), std::max(area.width(), 1)));
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + spacing_;
        rowHeight = std::max(rowHeight, size.height());
    }
    // y already contains the top margin, so only the bottom one is added.
    const QMargins margins = contentsMargins();
    return y + rowHeight - rect.y() + margins.bottom();
}
