#pragma once

#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

/// The desktop keyring under labels of one test's own, whose first write or removal waits for `hold` to return
/// before it changes anything: a later change can overtake it unless the changes run one after the other.
class HeldSecretStore : public SecretStore {
public:
    HeldSecretStore(std::string labelPrefix, std::function<void(HeldSecretStore&)> hold);

    /// The keyring's label of the store's `label`.
    std::string keyringLabel(const std::string& label) const;

    std::optional<std::string> read(const std::string& label) override;
    bool write(const std::string& label, const std::string& secret) override;
    bool remove(const std::string& label) override;
    bool isAvailable() override;

    /// Writes and removals that have returned.
    int finished() const;
    /// Waits at most `bound` until `count` writes or removals have returned; whether they had.
    bool waitForFinished(int count, std::chrono::milliseconds bound);

private:
    bool change(const std::function<bool()>& changeKeyring);

    const std::string labelPrefix_;
    const std::function<void(HeldSecretStore&)> hold_;
    LibsecretStore keyring_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    int finished_ = 0;
};
