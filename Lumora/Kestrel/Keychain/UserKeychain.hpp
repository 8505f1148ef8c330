#pragma once

#include "Lumora/Kestrel/Keychain/SecretStore.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

/// The user's passwords, each under a key's label, in a secret store: the desktop keyring by default.
class UserKeychain {
public:
    /// The label of one password item.
    struct Key {
        std::string label;

        /// The item of the user's password for protected files (the application defines it with its settings).
        static const Key& filePassword();

        bool operator==(const Key&) const = default;
    };

    explicit UserKeychain(std::shared_ptr<SecretStore> store);

    /// The process's keychain, over the desktop keyring unless another store was installed.
    static UserKeychain& standard();

    /// Makes `store` the one the keychain uses (tests: an in-memory one) and gives back the previous one.
    std::shared_ptr<SecretStore> installStore(std::shared_ptr<SecretStore> store);

    std::optional<std::string> read(const Key& key) const;
    bool write(const Key& key, const std::string& password) const;
    bool remove(const Key& key) const;
    /// Whether the store can be reached now.
    bool isAvailable() const;

private:
    std::shared_ptr<SecretStore> store() const;

    mutable std::mutex mutex_;
    std::shared_ptr<SecretStore> store_;
};
