/*
 * Passes each password call to a replaceable store under the key's label. The store pointer is
 * copied under the mutex but used after it is released, so a slow keyring does not block
 * installStore(), and a replaced store lives until the calls already using it end.
 */
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"

#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"

UserKeychain::UserKeychain(std::shared_ptr<SecretStore> store)
    : store_(std::move(store)) {}

UserKeychain& UserKeychain::standard() {
    static UserKeychain keychain(std::make_shared<LibsecretStore>());
    return keychain;
}

std::shared_ptr<SecretStore> UserKeychain::installStore(std::shared_ptr<SecretStore> store) {
    const std::lock_guard lock(mutex_);
    // The swap leaves the previous store in the parameter.
    std::swap(store_, store);
    return store;
}

std::shared_ptr<SecretStore> UserKeychain::store() const {
    const std::lock_guard lock(mutex_);
    return store_;
}

std::optional<std::string> UserKeychain::read(const Key& key) const {
    return store()->read(key.label);
}

bool UserKeychain::write(const Key& key, const std::string& password) const {
    return store()->write(key.label, password);
}

bool UserKeychain::remove(const Key& key) const {
    return store()->remove(key.label);
}

bool UserKeychain::isAvailable() const {
    return store()->isAvailable();
}
