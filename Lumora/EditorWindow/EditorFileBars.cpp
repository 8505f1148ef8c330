#include "Lumora/EditorWindow/EditorFileBars.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"

#include <map>

namespace {

std::map<FileViewModeUserChoice, EditorFileBars::Factory>& factories() {
    static std::map<FileViewModeUserChoice, EditorFileBars::Factory> registered;
    return registered;
}

} // namespace

void EditorFileBars::registerFactory(FileViewModeUserChoice mode, Factory factory) {
    if (factory)
        factories()[mode] = std::move(factory);
    else
        factories().erase(mode);
}

std::shared_ptr<EditorFileBarController> EditorFileBars::make(FileViewModeUserChoice mode,
                                                              EditorViewController& section) {
    if (const auto found = factories().find(mode); found != factories().end())
        if (auto bar = found->second(section))
            return bar;
    return EditorBarController::make<EditorFileListBarController>(section);
}
