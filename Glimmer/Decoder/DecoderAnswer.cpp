/*
 * Opens the request's input, then offers its bytes to each decoder in turn; a missing input or a
 * standard exception gives an empty answer.
 */
#include "Glimmer/Decoder/DecoderAnswer.hpp"

#include "Glimmer/Decoder/DirectDecoding.hpp"
#include "Glimmer/Decoder/FrameworkModule.hpp"
#include "Glimmer/Decoder/RequestInput.hpp"

#include <exception>

platform::PictureAnswer DecoderAnswer::to(const platform::PictureRequest& request) {
    try {
        const auto input = RequestInput::of(request);
        if (!input)
            return {};
        // A tooLarge status counts as an answer too, so the module is not tried after it.
        if (auto direct = DirectDecoding::answer(request, input->bytes()))
            return std::move(*direct);
        return FrameworkModule::answer(request, input->bytes()).value_or(platform::PictureAnswer());
    } catch (const std::exception&) {
        return {};
    }
}
