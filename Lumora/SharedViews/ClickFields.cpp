/*
 * Turns two text-like fields into click targets that run the owner's action on the left press,
 * without waiting for the release. ClickTextField overrides the mouse handlers; ClickTokenField
 * filters its own events and those of its inner editor, since a press may land on either.
 */
#include "Lumora/SharedViews/ClickFields.hpp"

#include <QEvent>
#include <QMouseEvent>

ClickTextField::ClickTextField(QWidget* parent)
    : QLineEdit(parent) {
    setFocusPolicy(Qt::NoFocus);
    setReadOnly(true);
    setCursor(Qt::PointingHandCursor);
}

void ClickTextField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The check matters because calling an empty std::function throws.
    if (event->button() == Qt::LeftButton && action)
        action();
}

void ClickTextField::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click.
    mousePressEvent(event);
}

void ClickTextField::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

ClickTokenField::ClickTokenField(QWidget* parent)
    : TokenField(parent) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    editor()->setFocusPolicy(Qt::NoFocus);
    editor()->setReadOnly(true);
    editor()->installEventFilter(this);
    installEventFilter(this);
}

bool ClickTokenField::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && action)
            action();
        // Other buttons are swallowed too, so the editor sees no press that could start a
        // selection.
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}
