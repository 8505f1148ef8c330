#pragma once

#include "Platform/HttpFailure.hpp"
#include "Platform/HttpRequest.hpp"
#include "Platform/HttpResponse.hpp"

#include <chrono>
#include <variant>

namespace platform {

/// Sends HTTP requests through libcurl, one handle per request on the calling thread, which it blocks until the
/// answer is complete or the time-out ends. Only http and https, at most five redirects and only to them, TLS peers
/// and host names verified, answers refused beyond the request's size. Logs nothing. Safe from any thread.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds defaultTimeout{30000};
    static constexpr long maximumRedirects = 5;

    explicit HttpClient(std::chrono::milliseconds timeout = defaultTimeout);

    std::chrono::milliseconds timeout() const { return timeout_; }

    /// The answer of any status, or why there is none.
    std::variant<HttpResponse, HttpFailure> send(const HttpRequest& request) const;

private:
    std::chrono::milliseconds timeout_;
};

} // namespace platform
