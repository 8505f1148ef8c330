/*
 * Turns a service identifier into the names of two stored values, a switch in the user defaults
 * and a secret in the keychain. The object keeps no copy of either: each call builds the name
 * again and goes to the store.
 */
#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"

#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"
#include "Lumora/Shared/UserChoices.hpp"

namespace {

EvaluedUserDefaultsKey<BoolUDC> enabledKey(const std::string& serviceIdentifier) {
    return {CatalogueAccess::enabledKeyName(serviceIdentifier), false};
}

} // namespace

const std::shared_ptr<CatalogueAccess>& CatalogueAccess::standard() {
    static const auto access = std::make_shared<CatalogueAccess>();
    return access;
}

// The stored switch is found only by this exact text, "CatalogueServiceEnabledTheTVDB" for
// "TheTVDB". With another prefix, switches already turned on would read as off.
std::string CatalogueAccess::enabledKeyName(const std::string& serviceIdentifier) {
    return "CatalogueServiceEnabled" + serviceIdentifier;
}

// The prefix depends on supportsImages(), so a credential stored under one prefix is not found
// under the other.
UserKeychain::Key CatalogueAccess::keychainKey(const std::string& serviceIdentifier) {
    return {std::string(supportsImages() ? "Lumora" : "Quillon") + " catalogue key (" + serviceIdentifier + ")"};
}

bool CatalogueAccess::isEnabled(const std::string& serviceIdentifier) const {
    return enabledKey(serviceIdentifier).read();
}

bool CatalogueAccess::setEnabled(const std::string& serviceIdentifier, bool enabled) const {
    return enabledKey(serviceIdentifier).write(enabled);
}

std::optional<std::string> CatalogueAccess::credential(const std::string& serviceIdentifier) const {
    return UserKeychain::standard().read(keychainKey(serviceIdentifier));
}

bool CatalogueAccess::storeCredential(const std::string& serviceIdentifier, const std::string& secret) const {
    return UserKeychain::standard().write(keychainKey(serviceIdentifier), secret);
}

bool CatalogueAccess::removeCredential(const std::string& serviceIdentifier) const {
    return UserKeychain::standard().remove(keychainKey(serviceIdentifier));
}
