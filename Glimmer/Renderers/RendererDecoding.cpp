#include "Glimmer/Renderers/RendererDecoding.hpp"

#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

std::optional<DecodedPicture> RendererDecoding::decode(const platform::PictureRequest& request) {
    auto outcome = IsolatedDecoder::attempt(request);
    if (outcome.failure == platform::DecoderPool::Failure::timedOut)
        throw TimedOut();
    return std::move(outcome.decoded);
}
