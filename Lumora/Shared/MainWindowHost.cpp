#include "Lumora/Shared/MainWindowHost.hpp"

#include "Lumora/EditorWindow/EditorWindowController.hpp"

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
    if (factory())
        if (auto host = factory()())
            return host;
    return EditorWindowController::shared();
}
