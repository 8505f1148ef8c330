#pragma once

#include "Platform/PictureAnswer.hpp"
#include "Platform/PictureRequest.hpp"

#include <optional>
#include <string_view>

/// The image framework's decoding (Qt's image readers, libheif, the previews files hold in their metadata), in a
/// module the decoder program loads on the first request that needs it: a JPEG or a raw file never loads it.
class FrameworkModule {
public:
    FrameworkModule() = delete;

    /// The module's answer to the request on its input `bytes`; none when the module cannot be loaded.
    static std::optional<platform::PictureAnswer> answer(const platform::PictureRequest& request,
                                                         std::string_view bytes);

    /// The name of the function the module exports, which fills an answer for a request and its input.
    static constexpr const char* entryName = "lumoraDecoderModuleAnswer";
    using Entry = void (*)(const platform::PictureRequest&, std::string_view, platform::PictureAnswer&);
};
