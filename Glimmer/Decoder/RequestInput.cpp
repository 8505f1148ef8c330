/*
 * Chooses where a request's bytes come from: an empty file path means those it carries, which are
 * viewed and not copied, otherwise the file is opened and mapped.
 */
#include "Glimmer/Decoder/RequestInput.hpp"

#include "Platform/InputFile.hpp"

#include <variant>

std::optional<RequestInput> RequestInput::of(const platform::PictureRequest& request) {
    RequestInput input;
    if (request.file.empty()) {
        input.carried_ = request.bytes;
        return input;
    }
    const auto opened = platform::InputFile::open(request.file);
    const auto* file = std::get_if<std::shared_ptr<const platform::InputFile>>(&opened);
    if (!file)
        return std::nullopt;
    input.mapped_ = (*file)->bytes();
    if (!input.mapped_)
        return std::nullopt;
    return input;
}
