#pragma once

#include <optional>
#include <string>

namespace platform {

/// What the user allows each catalogue service, by its identifier: whether it may connect at all, and the key or
/// token it sends. A service that is off makes no connection.
class MetadataServiceAccess {
public:
    virtual ~MetadataServiceAccess() = default;

    virtual bool isEnabled(const std::string& serviceIdentifier) const = 0;
    /// The stored key or token, none when there is none.
    virtual std::optional<std::string> credential(const std::string& serviceIdentifier) const = 0;
};

} // namespace platform
