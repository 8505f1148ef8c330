/*
 * Translates between the interface's own key codes and Qt's, and answers which modifier keys and
 * mouse buttons are held. Each state query looks first at a scripted value shared by the whole
 * process and asks Qt only when none is set, so a script stays in force for later callers until it
 * is reset with none.
 */
#include "Lumora/Kestrel/Views/CurrentEvent.hpp"

#include <QGuiApplication>

namespace {

std::optional<Qt::KeyboardModifiers>& scripted() {
    static std::optional<Qt::KeyboardModifiers> flags;
    return flags;
}

std::optional<Qt::MouseButtons>& scriptedButtons() {
    static std::optional<Qt::MouseButtons> buttons;
    return buttons;
}

} // namespace

Qt::Key qtKey(EventKeyCode code) {
    switch (code) {
    case EventKeyCode::space:
        return Qt::Key_Space;
    case EventKeyCode::escape:
        return Qt::Key_Escape;
    case EventKeyCode::enter:
        return Qt::Key_Return;
    case EventKeyCode::delete_:
        return Qt::Key_Backspace;
    case EventKeyCode::leftArrow:
        return Qt::Key_Left;
    case EventKeyCode::rightArrow:
        return Qt::Key_Right;
    case EventKeyCode::downArrow:
        return Qt::Key_Down;
    case EventKeyCode::upArrow:
        return Qt::Key_Up;
    }
    // Reached only by a value outside the enumerators; with no default case above, a compiler can
    // warn when a new enumerator is left out.
    return Qt::Key_unknown;
}

// Return and Enter share one code, as do Backspace and Delete, so going back through qtKey() does
// not restore the key: Qt::Key_Delete becomes delete_, then Qt::Key_Backspace.
std::optional<EventKeyCode> eventKeyCode(int key) {
    switch (key) {
    case Qt::Key_Space:
        return EventKeyCode::space;
    case Qt::Key_Escape:
        return EventKeyCode::escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return EventKeyCode::enter;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return EventKeyCode::delete_;
    case Qt::Key_Left:
        return EventKeyCode::leftArrow;
    case Qt::Key_Right:
        return EventKeyCode::rightArrow;
    case Qt::Key_Down:
        return EventKeyCode::downArrow;
    case Qt::Key_Up:
        return EventKeyCode::upArrow;
    default:
        return std::nullopt;
    }
}

Qt::KeyboardModifiers CurrentEvent::modifierFlags() {
    // A scripted Qt::NoModifier still counts as scripted and means "no key held"; only an empty
    // optional falls through to Qt.
    if (scripted())
        return *scripted();
    return QGuiApplication::queryKeyboardModifiers();
}

void CurrentEvent::script(std::optional<Qt::KeyboardModifiers> flags) {
    scripted() = flags;
}

Qt::MouseButtons CurrentEvent::mouseButtons() {
    if (scriptedButtons())
        return *scriptedButtons();
    return QGuiApplication::mouseButtons();
}

void CurrentEvent::scriptMouseButtons(std::optional<Qt::MouseButtons> buttons) {
    scriptedButtons() = buttons;
}
