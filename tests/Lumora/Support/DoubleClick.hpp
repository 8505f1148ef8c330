#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace testsupport {

/// Double-clicks the widget at the point (its centre for a null one) and lets the button go, as a mouse does.
/// QTest's double click alone leaves the button held for the whole application, so that every later resize of a
/// split view looks like a drag.
inline void doubleClick(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier, QPoint point = QPoint()) {
    QTest::mouseDClick(widget, button, modifiers, point);
    QTest::mouseRelease(widget, button, modifiers, point);
}

} // namespace testsupport
