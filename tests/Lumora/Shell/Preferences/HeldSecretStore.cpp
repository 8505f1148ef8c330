/*
 * Passes reads, writes and removals to a libsecret keyring under prefixed labels, and lets a test
 * stall the first change. Writes and removals share one helper, which runs the hold callback ahead
 * of the first of them and counts each one after the keyring call, whether or not that call
 * succeeded. Waiters sleep on that count.
 */
#include "HeldSecretStore.hpp"

HeldSecretStore::HeldSecretStore(std::string labelPrefix, std::function<void(HeldSecretStore&)> hold)
    : labelPrefix_(std::move(labelPrefix))
    , hold_(std::move(hold)) {}

std::string HeldSecretStore::keyringLabel(const std::string& label) const {
    return labelPrefix_ + label;
}

std::optional<std::string> HeldSecretStore::read(const std::string& label) {
    return keyring_.read(keyringLabel(label));
}

bool HeldSecretStore::write(const std::string& label, const std::string& secret) {
    return change([&] { return keyring_.write(keyringLabel(label), secret); });
}

bool HeldSecretStore::remove(const std::string& label) {
    return change([&] { return keyring_.remove(keyringLabel(label)); });
}

bool HeldSecretStore::isAvailable() {
    return keyring_.isAvailable();
}

int HeldSecretStore::finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

bool HeldSecretStore::waitForFinished(int count, std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, bound, [&] { return finished_ >= count; });
}

bool HeldSecretStore::change(const std::function<bool()>& changeKeyring) {
    bool first = false;
    {
        // Testing and setting the flag under one lock lets exactly one of several concurrent
        // changes be the first.
        std::lock_guard lock(mutex_);
        first = !held_;
        held_ = true;
    }
    // Called with the mutex free, because the callback may call waitForFinished, which locks it,
    // and because other changes must be able to pass and be counted meanwhile.
    if (first)
        hold_(*this);
    const bool changed = changeKeyring();
    {
        std::lock_guard lock(mutex_);
        ++finished_;
    }
    changed_.notify_all();
    return changed;
}
