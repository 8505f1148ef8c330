#pragma once

#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Platform/DecoderPool.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>

/// Decodes pictures of outside files and bytes apart from the caller, in the decoder processes of DecoderPool, with
/// Qt's allocation limit: a decoder that crashes or spins on a damaged input costs that one picture. Blocks the
/// calling thread while the request runs: never call it on the main thread. Safe from any thread.
class IsolatedDecoder {
public:
    IsolatedDecoder() = delete;

    /// What a request gave: the picture, or why there is none.
    struct Outcome {
        std::optional<DecodedPicture> decoded;
        /// Whether the decoder answered that the picture is larger than the allocation limit.
        bool tooLarge = false;
        platform::DecoderPool::Failure failure = platform::DecoderPool::Failure::none;
    };

    /// The picture the decoder answers; none when it answers none, cannot be started, fails or is ended.
    static std::optional<DecodedPicture> decode(platform::PictureRequest request);
    /// The answer to the request, with why there is no picture.
    static Outcome attempt(platform::PictureRequest request);
};
