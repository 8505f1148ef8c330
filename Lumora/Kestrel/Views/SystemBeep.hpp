#pragma once

#include <functional>

/// The desktop's warning sound, behind a seam that tests replace to count the beeps. Main thread only.
class SystemBeep {
public:
    using Sound = std::function<void()>;

    SystemBeep() = delete;

    /// Sounds the beep: `QApplication::beep()` unless replaced.
    static void beep();
    /// Replaces the sound (none: the desktop's); gives back the previous one.
    static Sound setSound(Sound sound);
};
