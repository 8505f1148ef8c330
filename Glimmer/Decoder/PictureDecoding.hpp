#pragma once

#include "Lumora/Kestrel/Core/DecodedPicture.hpp"
#include "Lumora/Kestrel/Core/PictureRequest.hpp"

#include <optional>

/// The decoding the decoder program runs for one request, in its own process: the image readers, libheif, LibRaw
/// and the image framework's previews on one file, taken within bounds (a regular file of at most 512 MiB).
class PictureDecoding {
public:
    PictureDecoding() = delete;

    /// The answer to the request; none when the file cannot be taken or its kind is not the request's.
    static std::optional<DecodedPicture> decode(const PictureRequest& request);
};
