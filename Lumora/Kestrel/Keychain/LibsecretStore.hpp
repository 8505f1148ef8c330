#pragma once

#include "Lumora/Kestrel/Keychain/SecretStore.hpp"

/// The user's keyring through the freedesktop Secret Service (libsecret): one password item per label in the
/// default collection, under this program's own schema. Calls block until the service answers; without a reachable
/// service reads give none and writes fail. Nothing is ever kept elsewhere.
class LibsecretStore : public SecretStore {
public:
    std::optional<std::string> read(const std::string& label) override;
    bool write(const std::string& label, const std::string& secret) override;
    bool remove(const std::string& label) override;
    /// Whether the session bus offers a Secret Service.
    bool isAvailable() override;
};
