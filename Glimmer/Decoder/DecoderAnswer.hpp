#pragma once

#include "Platform/PictureAnswer.hpp"
#include "Platform/PictureRequest.hpp"

/// The decoder's answer to one request, in the calling process: its own decoding first, then the image framework's
/// module. The decoder program answers each request with it; the thumbnailer, a process of its own for one file under
/// the same limits, calls it itself.
class DecoderAnswer {
public:
    DecoderAnswer() = delete;

    /// The answer; `nothing` when the input cannot be taken or nothing decodes it.
    static platform::PictureAnswer to(const platform::PictureRequest& request);
};
