/*
 * Keeps one process-wide map from window to factory; each make() runs the factory again, so
 * keeping the controller is left to the caller.
 */
#include "Lumora/Shared/AuxiliaryWindows.hpp"

namespace {

std::map<AuxiliaryWindow, AuxiliaryWindows::Factory>& factories() {
    static std::map<AuxiliaryWindow, AuxiliaryWindows::Factory> registered;
    return registered;
}

} // namespace

void AuxiliaryWindows::registerWindow(AuxiliaryWindow window, Factory factory) {
    // An empty factory is erased, not stored: a stored one would count as registered and throw
    // when called.
    if (factory)
        factories()[window] = std::move(factory);
    else
        factories().erase(window);
}

bool AuxiliaryWindows::isRegistered(AuxiliaryWindow window) {
    return factories().count(window) != 0;
}

std::shared_ptr<WindowController> AuxiliaryWindows::make(AuxiliaryWindow window) {
    const auto found = factories().find(window);
    return found == factories().end() ? nullptr : found->second();
}
