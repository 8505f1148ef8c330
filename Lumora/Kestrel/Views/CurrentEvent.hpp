#pragma once

#include <Qt>

#include <optional>

/// The keys of the events the interface reacts to by code.
enum class EventKeyCode { space, escape, enter, delete_, leftArrow, rightArrow, downArrow, upArrow };

/// The Qt key of a key code.
Qt::Key qtKey(EventKeyCode code);
/// The key code of a Qt key, none for the other keys.
std::optional<EventKeyCode> eventKeyCode(int qtKey);

/// The state of the keyboard's modifier keys and of the mouse buttons now (the Option key is Alt here). Tests
/// script them.
class CurrentEvent {
public:
    CurrentEvent() = delete;

    static Qt::KeyboardModifiers modifierFlags();
    static bool isOptionKeyDown() { return modifierFlags().testFlag(Qt::AltModifier); }
    static Qt::MouseButtons mouseButtons();
    /// Whether the left mouse button is held, as while something is dragged with it.
    static bool isLeftMouseDragging() { return mouseButtons().testFlag(Qt::LeftButton); }

    /// Makes `modifierFlags()` answer `flags` until scripted again (none: the real keyboard).
    static void script(std::optional<Qt::KeyboardModifiers> flags);
    /// Makes `mouseButtons()` answer `buttons` until scripted again (none: the real mouse).
    static void scriptMouseButtons(std::optional<Qt::MouseButtons> buttons);
};
