#include "Glimmer/Decoder/RequestInput.hpp"

#include "Platform/InputFile.hpp"

#include <variant>

std::optional<std::string> RequestInput::bytes(const platform::PictureRequest& request) {
    if (request.file.empty())
        return request.bytes;
    const auto opened = platform::InputFile::open(request.file);
    const auto* file = std::get_if<std::shared_ptr<const platform::InputFile>>(&opened);
    return file ? (*file)->bytes() : std::nullopt;
}
