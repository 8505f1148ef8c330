#pragma once

#include "Platform/HttpClient.hpp"
#include "Platform/Larder/MetadataServiceAccess.hpp"

#include <chrono>
#include <memory>

namespace platform {

/// How a catalogue service reaches its catalogue: the user's switches and keys (none: every service is off) and the
/// time-out of each request.
struct MetadataServiceConnection {
    std::shared_ptr<const MetadataServiceAccess> access;
    std::chrono::milliseconds timeout = HttpClient::defaultTimeout;
};

} // namespace platform
