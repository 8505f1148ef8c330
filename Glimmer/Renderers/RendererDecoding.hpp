#pragma once

#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>

/// The decodes of the renderers, in the thumbnailer's own process: it is started for one file under its own limits
/// (ResourceLimits), which are the decoder's isolation. Each decode is given the decoder program's processor time per
/// request; a decode that uses it up ends the process with the thumbnailer's time-limit failure.
class RendererDecoding {
public:
    RendererDecoding() = delete;

    /// The decoder's picture; none when it has none.
    static std::optional<DecodedPicture> decode(platform::PictureRequest request);
};
