/*
 * A dynamic_cast checks the window's current section; it gives null for a missing or differently
 * typed controller, so both cases throw.
 */
#include "EditorPreview.hpp"

#include "EditorWorld.hpp"

#include "Lumora/EditorWindow/EditorPreviewViewController.hpp"

#include <stdexcept>

namespace filelisttest {

EditorPreviewViewController& previewOf(const editortest::EditorWorld& world) {
    auto* preview = dynamic_cast<EditorPreviewViewController*>(world.window()->editorViewController());
    if (!preview)
        throw std::runtime_error("the window shows no preview section");
    return *preview;
}

} // namespace filelisttest
