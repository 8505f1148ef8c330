/*
 * Keeps a content widget at the frame's rectangle minus the insets, laying it out again on each
 * resize or change of insets.
 */
#include "Vellum/InsetFrame.hpp"

#include <QResizeEvent>

InsetFrame::InsetFrame(QWidget* content, QWidget* parent)
    : QWidget(parent)
    , content_(content) {
    content_->setParent(this);
    layoutContent();
}

void InsetFrame::setContentInsets(const QMargins& insets) {
    if (insets == insets_)
        return;
    insets_ = insets;
    layoutContent();
    updateGeometry();
}

QSize InsetFrame::sizeHint() const {
    return content_->sizeHint().grownBy(insets_);
}

QSize InsetFrame::minimumSizeHint() const {
    // Negative insets can push the sum below zero: a height of 10 with a top inset of -20 gives
    // -10, raised to 0.
    return content_->minimumSizeHint().grownBy(insets_).expandedTo({0, 0});
}

void InsetFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutContent();
}

void InsetFrame::layoutContent() {
    content_->setGeometry(rect().marginsRemoved(insets_));
}
