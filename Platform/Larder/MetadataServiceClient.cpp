/*
 * Sends a catalogue service's requests and turns each way they can fail into a search error. A GET
 * is assembled and handed to the general JSON request, which asks for the user's permission,
 * sends, and then checks transport, status and body in that order. The key is fetched separately,
 * and the caller puts it into the request.
 */
#include "Platform/Larder/MetadataServiceClient.hpp"

#include "Platform/DecodingError.hpp"
#include "Platform/JSONDecoding.hpp"
#include "Platform/URLQuery.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

// The timeout is read from the member, as the parameter has been moved from by then. This needs
// `connection_` declared before `http_`.
MetadataServiceClient::MetadataServiceClient(std::string service, std::string identifier,
                                             MetadataServiceConnection connection)
    : service_(std::move(service))
    , identifier_(std::move(identifier))
    , connection_(std::move(connection))
    , http_(connection_.timeout) {}

std::optional<MetadataSearchError> MetadataServiceClient::refusal() const {
    // A connection without an access object counts as off, so code after this check may use the
    // pointer.
    if (!connection_.access || !connection_.access->isEnabled(identifier_))
        return MetadataSearchError::off(service_);
    return std::nullopt;
}

MetadataOutcome<std::string> MetadataServiceClient::credential() const {
    if (auto error = refusal())
        return *error;
    auto key = connection_.access->credential(identifier_);
    if (!key)
        return MetadataSearchError::noKey(service_);
    // A pasted key often ends in a line end; one with a control character inside could add header lines.
    const auto first = key->find_first_not_of(" \t\r\n");
    const auto last = key->find_last_not_of(" \t\r\n");
    if (first == std::string::npos)
        return MetadataSearchError::noKey(service_);
    // For " ab\n" first is 1 and last is 2, so two characters from index 1 remain: "ab".
    auto trimmed = key->substr(first, last - first + 1);
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control characters.
    if (std::any_of(trimmed.begin(), trimmed.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return MetadataSearchError::invalidKey(service_);
    return trimmed;
}

MetadataOutcome<nlohmann::json> MetadataServiceClient::json(HttpRequest request) const {
    // Asked anew for each request, so switching the service off also stops a search that is
    // halfway through its requests.
    if (auto error = refusal())
        return *error;
    request.headers.emplace_back("Accept", "application/json");
    // Replaces any limit the caller set.
    request.maximumResponseBytes = HttpRequest::defaultMaximumResponseBytes;
    auto answer = http_.send(request);
    if (const auto* failure = std::get_if<HttpFailure>(&answer)) {
        // The service was reached in this case, so a body over the limit is reported as
        // unreadable, not as a network failure.
        if (failure->kind == HttpFailure::Kind::tooLarge)
            return MetadataSearchError::unreadable(service_, failure->message);
        return MetadataSearchError::network(service_, failure->message);
    }
    const auto& response = std::get<HttpResponse>(answer);
    // Other success statuses, such as 204 with no body to parse, end here as errors too.
    if (response.status != 200)
        return MetadataSearchError::status(service_, response.status);
    try {
        return JSONDecoding::parse(response.body, maximumJSONDepth);
    } catch (const DecodingError& error) {
        return MetadataSearchError::unreadable(service_, error.debugDescription());
    }
}

MetadataOutcome<nlohmann::json>
MetadataServiceClient::get(const std::string& url, std::vector<std::pair<std::string, std::string>> query,
                           std::vector<std::pair<std::string, std::string>> headers) const {
    HttpRequest request;
    request.url = url + URLQuery{std::move(query)}.text();
    request.headers = std::move(headers);
    return json(std::move(request));
}

} // namespace platform
