/*
 * Keeps one process-wide factory in a function-local static; make() calls it, or gives null while
 * none is set.
 */
#include "Lumora/Shared/MainWindowHost.hpp"

namespace {

MainWindowHost::Factory& factory() {
    static MainWindowHost::Factory made;
    return made;
}

} // namespace

void MainWindowHost::setFactory(Factory made) {
    factory() = std::move(made);
}

std::shared_ptr<MainWindowHost> MainWindowHost::make() {
    return factory() ? factory()() : nullptr;
}
