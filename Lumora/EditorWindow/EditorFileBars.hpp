#pragma once

#include "Lumora/Shared/UserChoices.hpp"

#include <functional>
#include <memory>

class EditorFileBarController;
class EditorViewController;

/// How the sections that show files (tags, map) make their file bar for a view mode: the list bar for the list mode,
/// and for the grid mode the bar registered for it (the list bar while none is).
class EditorFileBars {
public:
    using Factory = std::function<std::shared_ptr<EditorFileBarController>(EditorViewController& section)>;

    EditorFileBars() = delete;

    /// Registers the bar of a mode (none: back to the list bar). A factory makes its bar with
    /// `EditorBarController::make<T>(section)`.
    static void registerFactory(FileViewModeUserChoice mode, Factory factory);
    /// A new bar of the mode for the section.
    static std::shared_ptr<EditorFileBarController> make(FileViewModeUserChoice mode, EditorViewController& section);
};
