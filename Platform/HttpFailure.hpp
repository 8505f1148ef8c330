#pragma once

#include <string>

namespace platform {

/// Why an HTTP request got no answer: it ran out of time, its answer was longer than the request accepts, a
/// redirect led to an address it may not follow, or the server could not be reached or broke off. The message is
/// English and never holds the request's URL or header fields.
struct HttpFailure {
    enum class Kind { timedOut, tooLarge, refusedRedirect, network };

    Kind kind = Kind::network;
    std::string message;
};

} // namespace platform
