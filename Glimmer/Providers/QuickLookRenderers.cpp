#include "Glimmer/Providers/QuickLookRenderers.hpp"

#include "Glimmer/Renderers/CoreImageQuickLookImageRenderer.hpp"
#include "Glimmer/Renderers/DevelinQuickLookImageRenderer.hpp"

std::array<std::unique_ptr<const QuickLookImageRenderer>, 2> makeQuickLookRenderers() {
    return {std::make_unique<DevelinQuickLookImageRenderer>(), std::make_unique<CoreImageQuickLookImageRenderer>()};
}
