#pragma once

#include <Qt>

#include <optional>

/// The keys of the events the interface reacts to by code.
enum class EventKeyCode { space, escape, enter, delete_, leftArrow, rightArrow, downArrow, upArrow };

/// The Qt key of a key code.
Qt::Key qtKey(EventKeyCode code);
/// The key code of a Qt key, none for the other keys.
std::optional<EventKeyCode> eventKeyCode(int qtKey);

/// The state of the keyboard's modifier keys now (the Option key is Alt here). Tests script it.
class CurrentEvent {
public:
    CurrentEvent() = delete;

    static Qt::KeyboardModifiers modifierFlags();
    static bool isOptionKeyDown() { return modifierFlags().testFlag(Qt::AltModifier); }

    /// Makes `modifierFlags()` answer `flags` until scripted again (none: the real keyboard).
    static void script(std::optional<Qt::KeyboardModifiers> flags);
};
