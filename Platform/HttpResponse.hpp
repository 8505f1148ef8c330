#pragma once

#include <string>

namespace platform {

/// The answer to an HTTP request: its status code and its whole body (decoded when it came compressed).
struct HttpResponse {
    long status = 0;
    std::string body;
};

} // namespace platform
