#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// The query of a URL, made from names and values that are percent-encoded byte by byte (all but letters, digits
/// and "-._~"), so that no text of a user or a server changes what the URL says.
struct URLQuery {
    std::vector<std::pair<std::string, std::string>> items;

    /// "?name=value&…", empty without items.
    std::string text() const;

    /// Every byte of the text but the unreserved ones as "%XX".
    static std::string percentEncoded(std::string_view text);
};

} // namespace platform
