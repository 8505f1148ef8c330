#pragma once

#include "Platform/PictureAnswer.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>
#include <string_view>

/// The decoding the decoder program does itself, without the image framework: JPEG pictures through libjpeg,
/// decoded at the reduction the size asked allows, and raw developments through LibRaw.
class DirectDecoding {
public:
    DirectDecoding() = delete;

    /// The answer to the request on its input `bytes`; none when the input is not one of these kinds, or they do not
    /// decode it (a CMYK JPEG, a raw LibRaw cannot develop): the image framework is then asked.
    static std::optional<platform::PictureAnswer> answer(const platform::PictureRequest& request,
                                                         std::string_view bytes);
};
