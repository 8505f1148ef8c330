#pragma once

#include "Lumora/Kestrel/Keychain/SecretStore.hpp"

#include <map>
#include <mutex>

/// Secrets held in memory only, for tests. Safe from any thread.
class MemorySecretStore : public SecretStore {
public:
    std::optional<std::string> read(const std::string& label) override;
    bool write(const std::string& label, const std::string& secret) override;
    bool remove(const std::string& label) override;

private:
    std::mutex mutex_;
    std::map<std::string, std::string> secrets_;
};
