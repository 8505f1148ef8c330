#pragma once

#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Platform/Larder/MetadataServiceAccess.hpp"

#include <memory>
#include <string>

/// The user's permission for each online catalogue service, by its identifier: an on switch in the standard user
/// defaults ("CatalogueServiceEnabled" and the identifier; off until the user turns it on) and the service's key or
/// token in the user's keychain, never in the settings. Reads and writes block while the keychain answers: call
/// them off the main thread where the keychain may be slow. Safe from any thread.
class CatalogueAccess : public platform::MetadataServiceAccess {
public:
    /// The access over the standard user defaults and `UserKeychain::standard()`.
    static const std::shared_ptr<CatalogueAccess>& standard();

    /// The settings key of the service's switch.
    static std::string enabledKeyName(const std::string& serviceIdentifier);
    /// The keychain item of the service's key or token.
    static UserKeychain::Key keychainKey(const std::string& serviceIdentifier);

    bool isEnabled(const std::string& serviceIdentifier) const override;
    /// Turns the service on or off; gives whether the setting was stored.
    bool setEnabled(const std::string& serviceIdentifier, bool enabled) const;

    std::optional<std::string> credential(const std::string& serviceIdentifier) const override;
    /// Stores the key or token in the keychain, replacing the one there; gives whether it was stored.
    bool storeCredential(const std::string& serviceIdentifier, const std::string& secret) const;
    /// Removes the key or token; gives whether none is left.
    bool removeCredential(const std::string& serviceIdentifier) const;
};
