#pragma once

#include "Platform/HttpClient.hpp"
#include "Platform/Larder/MetadataSearchError.hpp"
#include "Platform/Larder/MetadataServiceConnection.hpp"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace platform {

/// The requests of one catalogue service: each checks first that the user has the service on (an off service
/// connects nowhere), goes through one HttpClient, and gives the answer's JSON when the status is 200, refusing
/// bodies over 4 MiB and nesting deeper than 64 levels.
class MetadataServiceClient {
public:
    static constexpr int maximumJSONDepth = 64;

    /// `service` names the service in error messages; `identifier` is its identifier for the access.
    MetadataServiceClient(std::string service, std::string identifier, MetadataServiceConnection connection);

    const std::string& service() const { return service_; }

    /// The off error while the user has the service off, else none.
    std::optional<MetadataSearchError> refusal() const;
    /// The service's key or token; the off error or the no-key error instead.
    MetadataOutcome<std::string> credential() const;
    /// The JSON of the answer; the off error before any connection while the service is off.
    MetadataOutcome<nlohmann::json> json(HttpRequest request) const;
    /// `json` of a GET of the address with the query items (percent-encoded) and header fields.
    MetadataOutcome<nlohmann::json> get(const std::string& url, std::vector<std::pair<std::string, std::string>> query,
                                        std::vector<std::pair<std::string, std::string>> headers = {}) const;

private:
    std::string service_;
    std::string identifier_;
    MetadataServiceConnection connection_;
    HttpClient http_;
};

} // namespace platform
