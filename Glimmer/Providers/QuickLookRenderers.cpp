/*
 * Sets the order of precedence: the raw renderer turns plain pictures down by their first bytes,
 * leaving them to the image renderer, and embedded previews are the last resort.
 */
#include "Glimmer/Providers/QuickLookRenderers.hpp"

#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"
#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"
#include "Glimmer/Renderers/EmbeddedPreviewQuickLookImageRenderer.hpp"

std::array<std::unique_ptr<const QuickLookImageRenderer>, 3> makeQuickLookRenderers() {
    return {std::make_unique<DevelinQuickLookImageRenderer>(), std::make_unique<CoreImageQuickLookImageRenderer>(),
            std::make_unique<EmbeddedPreviewQuickLookImageRenderer>()};
}
