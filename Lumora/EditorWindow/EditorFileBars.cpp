/*
 * Keeps one map of factories for the whole process and makes bars from it, with the list bar as
 * the fallback.
 */
#include "Lumora/EditorWindow/EditorFileBars.hpp"

#include "Lumora/EditorWindow/EditorFileListBarController.hpp"

#include <map>

namespace {

std::map<FileViewModeUserChoice, EditorFileBars::Factory>& fileBarFactories() {
    // Created at the first call, so a registration made during static initialization finds the map
    // ready.
    static std::map<FileViewModeUserChoice, EditorFileBars::Factory> registered;
    return registered;
}

} // namespace

void EditorFileBars::registerFactory(FileViewModeUserChoice mode, Factory factory) {
    if (factory)
        fileBarFactories()[mode] = std::move(factory);
    else
        fileBarFactories().erase(mode);
}

std::shared_ptr<EditorFileBarController> EditorFileBars::make(FileViewModeUserChoice mode,
                                                              EditorViewController& section) {
    if (const auto found = fileBarFactories().find(mode); found != fileBarFactories().end())
        if (auto bar = found->second(section))
            return bar;
    return EditorBarController::make<EditorFileListBarController>(section);
}
