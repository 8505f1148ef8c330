/*
 * Looks up a maker for each content section in one process-wide map and falls back to the built-in
 * controllers when the map gives none.
 */
#include "Lumora/EditorWindow/EditorSections.hpp"

#include "Lumora/EditorWindow/EditorPlaceholderViewController.hpp"
#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"
#include "Lumora/EditorWindow/EditorWelcomeViewController.hpp"

#include <map>

namespace {

// The map is a function-local static, built on first use, so a registration made during static
// initialisation still finds it.
std::map<EditorContentSection, EditorSections::Factory>& sectionFactories() {
    static std::map<EditorContentSection, EditorSections::Factory> registered;
    return registered;
}

} // namespace

void EditorSections::registerFactory(EditorContentSection section, Factory factory) {
    // An empty factory is erased, not stored, so make() never calls an empty function.
    if (factory)
        sectionFactories()[section] = std::move(factory);
    else
        sectionFactories().erase(section);
}

std::shared_ptr<EditorViewController> EditorSections::make(EditorContentSection section,
                                                           const std::shared_ptr<EditorWindowController>& window) {
    // A factory that returns null counts as none: control falls through to the built-in choices
    // below.
    if (const auto found = sectionFactories().find(section); found != sectionFactories().end())
        if (auto controller = found->second(window))
            return controller;
    if (section == EditorContentSection::welcome)
        return EditorViewController::make<EditorWelcomeViewController>(window);
    if (section == EditorContentSection::preview)
        return EditorViewController::make<EditorPreviewViewController>(window);
    return EditorViewController::make<EditorPlaceholderViewController>(window, section);
}
