#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// One HTTP request: a GET, or a POST with a body, to an http or https URL, with header fields of its own and the
/// largest answer body it accepts.
struct HttpRequest {
    enum class Method { get, post };

    static constexpr std::size_t defaultMaximumResponseBytes = 4 * 1024 * 1024;

    Method method = Method::get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::size_t maximumResponseBytes = defaultMaximumResponseBytes;
};

} // namespace platform
