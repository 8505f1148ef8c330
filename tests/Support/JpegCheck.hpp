#pragma once

#include <optional>
#include <string_view>

namespace testsupport {

/// How many warnings libjpeg gives while decoding the whole picture of the bytes (corrupt or missing scan data);
/// none when the bytes do not decode at all.
std::optional<int> jpegDecodingWarnings(std::string_view bytes);

} // namespace testsupport
