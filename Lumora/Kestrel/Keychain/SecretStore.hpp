#pragma once

#include <optional>
#include <string>

/// Where the user's secrets are kept, each one found by its label.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    /// The secret stored under the label, none when there is none or the store cannot be reached.
    virtual std::optional<std::string> read(const std::string& label) = 0;
    /// Stores the secret under the label, replacing the one there; gives whether it was stored.
    virtual bool write(const std::string& label, const std::string& secret) = 0;
    /// Removes the secret under the label; gives whether none is left under it.
    virtual bool remove(const std::string& label) = 0;
    /// Whether the store can be reached now (a store that cannot tell answers true).
    virtual bool isAvailable() { return true; }
};
