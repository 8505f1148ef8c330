#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Shared/UserChoices.hpp"

// The application's key of the keychain: its label names the build's product.
const UserKeychain::Key& UserKeychain::Key::filePassword() {
    static const Key key{supportsImages() ? "Lumora decoding password" : "Quillon decoding password"};
    return key;
}
