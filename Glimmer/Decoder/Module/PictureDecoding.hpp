#pragma once

#include "Platform/PictureAnswer.hpp"
#include "Platform/PictureRequest.hpp"

#include <string_view>

/// The decoding of the image framework for one request of the decoder program: the image readers, libheif, LibRaw
/// and the previews files hold in their metadata, on the request's input bytes.
class PictureDecoding {
public:
    PictureDecoding() = delete;

    /// The answer to the request; `nothing` when the input's kind is not the request's.
    static platform::PictureAnswer answer(const platform::PictureRequest& request, std::string_view bytes);
};
