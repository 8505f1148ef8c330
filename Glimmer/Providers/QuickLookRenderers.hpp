#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

#include <array>
#include <memory>

/// The renderers a provider asks, in order: the raw renderer, the image renderer, then the renderer of the previews
/// files hold in their metadata. Made afresh for each request.
std::array<std::unique_ptr<const QuickLookImageRenderer>, 3> makeQuickLookRenderers();
