#pragma once

#include "Glimmer/Renderers/QuickLookImageRenderer.hpp"

#include <array>
#include <memory>

/// The renderers a provider asks, in order: the raw renderer, then the image renderer. Made afresh for each request.
std::array<std::unique_ptr<const QuickLookImageRenderer>, 2> makeQuickLookRenderers();
