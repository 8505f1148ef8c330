/*
 * Gives a token field a height that follows its width, by asking its layout for the height at that
 * width and adding the inset twice.
 */
#include "Lumora/SharedViews/ResizingTokenField.hpp"

#include <QLayout>

ResizingTokenField::ResizingTokenField(QWidget* parent)
    : TokenField(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    editor()->setAttribute(Qt::WA_MacShowFocusRect, false);
}

int ResizingTokenField::heightForWidth(int width) const {
    // A layout height of 40 gives 44 with the inset of 2.
    return (layout() ? layout()->heightForWidth(width) : TokenField::sizeHint().height()) + 2 * insetDeltaY;
}

QSize ResizingTokenField::sizeHint() const {
    const int width = this->width() > 0 ? this->width() : TokenField::sizeHint().width();
    return QSize(width, heightForWidth(width));
}
