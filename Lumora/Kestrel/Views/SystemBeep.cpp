/*
 * Holds the replacement sound in a function-local static; an empty one means the desktop's beep.
 */
#include "Lumora/Kestrel/Views/SystemBeep.hpp"

#include <QApplication>

#include <utility>

namespace {

SystemBeep::Sound& replacedSound() {
    static SystemBeep::Sound sound;
    return sound;
}

} // namespace

void SystemBeep::beep() {
    if (const auto& sound = replacedSound())
        sound();
    else
        QApplication::beep();
}

SystemBeep::Sound SystemBeep::setSound(Sound sound) {
    // Passing the returned sound back in later restores the earlier state.
    return std::exchange(replacedSound(), std::move(sound));
}
