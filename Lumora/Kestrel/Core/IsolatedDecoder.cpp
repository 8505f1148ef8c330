/*
 * Sends a request to the decoder pool and sorts the result into a picture, a too-large mark and a
 * failure; decode keeps just the picture.
 */
#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

#include <QImageReader>

std::optional<DecodedPicture> IsolatedDecoder::decode(platform::PictureRequest request) {
    return attempt(std::move(request)).decoded;
}

IsolatedDecoder::Outcome IsolatedDecoder::attempt(platform::PictureRequest request) {
    // Overwrites whatever the caller set, so the request carries this process's current Qt limit.
    request.allocationMegabytes = QImageReader::allocationLimit();
    const auto result = platform::DecoderPool::decode(request);
    Outcome outcome;
    outcome.failure = result.failure;
    if (result.answer) {
        outcome.tooLarge = result.answer->status == platform::PictureAnswer::Status::tooLarge;
        outcome.decoded = DecodedPicture::fromAnswer(*result.answer);
    }
    return outcome;
}
