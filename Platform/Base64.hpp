#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Standard base64 (RFC 4648, with padding) of any bytes.
std::string encodeBase64(std::string_view bytes);

/// The bytes of standard base64 text (padding optional, no blanks); none when the text is not base64.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace platform
