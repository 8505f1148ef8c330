#pragma once

#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>
#include <stdexcept>

/// The decodes of the renderers, in the decoder program: a picture, none, or the word that the decoder ran out of
/// time, which ends the request (another renderer would spin on the same file).
class RendererDecoding {
public:
    RendererDecoding() = delete;

    /// Thrown when the decoder used up its time on the file.
    class TimedOut : public std::runtime_error {
    public:
        TimedOut()
            : std::runtime_error("the decoder ran out of time") {}
    };

    /// The decoder's picture; none when it has none. Throws TimedOut.
    static std::optional<DecodedPicture> decode(const platform::PictureRequest& request);
};
