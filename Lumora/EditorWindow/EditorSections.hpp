#pragma once

#include "Lumora/Shared/EditorContentSection.hpp"

#include <functional>
#include <memory>

class EditorViewController;
class EditorWindowController;

/// How the editor window makes the controller of each content section. The welcome and preview sections' are built
/// in; the tags, map and raw sections show a placeholder (their toolbar over a plain list of the open files) until
/// the subsystem that builds the section registers its factory. A factory makes its controller with
/// `EditorViewController::make<T>(window, …)`.
class EditorSections {
public:
    using Factory =
        std::function<std::shared_ptr<EditorViewController>(const std::shared_ptr<EditorWindowController>& window)>;

    EditorSections() = delete;

    /// Registers the factory of a section (none: back to the built-in controller).
    static void registerFactory(EditorContentSection section, Factory factory);
    /// A new controller of the section for the window.
    static std::shared_ptr<EditorViewController> make(EditorContentSection section,
                                                      const std::shared_ptr<EditorWindowController>& window);
};
