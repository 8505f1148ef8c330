/*
 * Offers unmodified key presses to the handlers before Qt, and reports deactivation and closing; a
 * handler left empty is skipped.
 */
#include "Lumora/PresetsKeywords/KeywordManagerWindow.hpp"

#include <QKeyEvent>

KeywordManagerWindow::KeywordManagerWindow(Handlers handlers)
    : handlers_(std::move(handlers)) {
    setObjectName(QStringLiteral("KeywordManagerWindow"));
}

void KeywordManagerWindow::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked out so that Enter on the keypad counts as unmodified; with Shift
    // or Ctrl held, the key goes straight to QMainWindow.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && handlers_.keyDown &&
        handlers_.keyDown(event->key()))
        return event->accept();
    QMainWindow::keyPressEvent(event);
}

void KeywordManagerWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Qt sends ActivationChange on gaining activation as well as on losing it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && handlers_.didResignKey)
        handlers_.didResignKey();
}

void KeywordManagerWindow::closeEvent(QCloseEvent* event) {
    if (handlers_.willClose)
        handlers_.willClose();
    QMainWindow::closeEvent(event);
}
