/*
 * Carries out each request as one blocking libcurl transfer. send() builds a fresh handle and
 * header list, sets the options and runs the transfer, while BodySink gathers the body on the
 * calling thread. A finished transfer becomes a response with its status code; a failed one goes
 * through failure(), which sorts curl's code into a kind. Calls share only libcurl's global set-up
 * and the client's time-out.
 */
#include "Platform/HttpClient.hpp"

#include <curl/curl.h>

#include <memory>

namespace platform {

namespace {

// libcurl's global set-up (OpenSSL's with it) runs once on the thread that loads the program, before any other
// thread can send: run lazily on a worker, it leaves state with that worker that is never freed.
const struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
} curlGlobal;

// Collects the body, refusing whatever would take it past the limit (a shorter write fails the transfer).
struct BodySink {
    std::string body;
    std::size_t limit = 0;
    bool overflowed = false;

    static std::size_t write(char* data, std::size_t size, std::size_t count, void* context) {
        auto& sink = *static_cast<BodySink*>(context);
        const std::size_t length = size * count;
        // The body never grows past the limit, so the subtraction cannot wrap, as a sum might.
        // With a limit of 10 and 8 bytes held, a piece of 2 fits and a piece of 3 is refused.
        if (length > sink.limit - sink.body.size()) {
            sink.overflowed = true;
            return 0;
        }
        sink.body.append(data, length);
        return length;
    }
};

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

HttpFailure failure(CURLcode code, const BodySink& sink) {
    const std::string reason = curl_easy_strerror(code);
    // Tested before the switch because a piece refused by BodySink comes back as a general write
    // error, which would otherwise be reported as a network failure.
    if (sink.overflowed || code == CURLE_FILESIZE_EXCEEDED)
        return {HttpFailure::Kind::tooLarge, "The answer is larger than accepted."};
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return {HttpFailure::Kind::timedOut, "The request timed out."};
    // Also reached when the request's own URL has a scheme other than http or https, without any
    // redirect.
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
        return {HttpFailure::Kind::refusedRedirect, "The address cannot be followed (" + reason + ")."};
    default:
        return {HttpFailure::Kind::network, "The server could not be reached (" + reason + ")."};
    }
}

} // namespace

HttpClient::HttpClient(std::chrono::milliseconds timeout)
    : timeout_(timeout) {}

std::variant<HttpResponse, HttpFailure> HttpClient::send(const HttpRequest& request) const {
    const std::unique_ptr<CURL, EasyDeleter> handle(curl_easy_init());
    if (!handle)
        return HttpFailure{HttpFailure::Kind::network, "The request could not be made."};
    CURL* curl = handle.get();

    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        curl_slist* longer = curl_slist_append(headers.get(), line.c_str());
        // A failed append leaves the old list as it was, still owned and freed by `headers`.
        if (!longer)
            return HttpFailure{HttpFailure::Kind::network, "The request could not be made."};
        // The longer list usually begins with the same first node, so ownership is given up before
        // the reset; reset alone would free the list just extended.
        static_cast<void>(headers.release());
        headers.reset(longer);
    }

    BodySink sink;
    sink.limit = request.maximumResponseBytes;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maximumRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    // Lets libcurl refuse an answer by its announced length before the body arrives. A limit of 0
    // turns this option off, but BodySink still refuses the first byte.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maximumResponseBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lumora");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &BodySink::write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    if (request.method == HttpRequest::Method::post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // libcurl keeps only the pointer, so the request's body must stay unchanged until the
        // transfer ends. The size set above lets it hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
    }

    const CURLcode code = curl_easy_perform(curl);
    // A status such as 404 also ends in CURLE_OK, because CURLOPT_FAILONERROR is not set.
    if (code != CURLE_OK)
        return failure(code, sink);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{status, std::move(sink.body)};
}

} // namespace platform
