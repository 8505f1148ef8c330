/*
 * Keeps secrets in a map behind one mutex, which every call holds until it returns, so a read
 * copies its secret out while no write can change it.
 */
#include "Lumora/Kestrel/Keychain/MemorySecretStore.hpp"

std::optional<std::string> MemorySecretStore::read(const std::string& label) {
    const std::lock_guard lock(mutex_);
    const auto found = secrets_.find(label);
    return found == secrets_.end() ? std::nullopt : std::optional<std::string>(found->second);
}

bool MemorySecretStore::write(const std::string& label, const std::string& secret) {
    const std::lock_guard lock(mutex_);
    secrets_[label] = secret;
    return true;
}

bool MemorySecretStore::remove(const std::string& label) {
    const std::lock_guard lock(mutex_);
    secrets_.erase(label);
    return true;
}
