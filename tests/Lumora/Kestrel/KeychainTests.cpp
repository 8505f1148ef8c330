/*
 * Puts passwords through UserKeychain over two kinds of store, one in memory and one in the
 * desktop keyring, with the same sequence of steps. Each step relies on the one before, and the
 * sequence removes what it wrote.
 */
#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"
#include "Lumora/Kestrel/Keychain/MemorySecretStore.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

// Writes, reads, replaces and removes one password through the keychain over `store`.
void roundTrip(const std::shared_ptr<SecretStore>& store, const std::string& label) {
    const UserKeychain keychain(store);
    const UserKeychain::Key key{label};
    // This label begins with the first one, so a store that matched by prefix would mix up the two
    // items.
    const UserKeychain::Key other{label + " (other)"};
    EXPECT_EQ(keychain.read(key), std::nullopt);
    ASSERT_TRUE(keychain.write(key, "s3cret wörd"));
    ASSERT_TRUE(keychain.write(other, "another"));
    EXPECT_EQ(keychain.read(key), "s3cret wörd");
    // Writing under an existing label replaces the password and does not add a second item.
    ASSERT_TRUE(keychain.write(key, "replaced"));
    EXPECT_EQ(keychain.read(key), "replaced");
    EXPECT_TRUE(keychain.remove(key));
    EXPECT_EQ(keychain.read(key), std::nullopt);
    EXPECT_EQ(keychain.read(other), "another") << "items are found by their own label";
    EXPECT_TRUE(keychain.remove(other));
    EXPECT_TRUE(keychain.remove(other)) << "removing what is not there leaves nothing there";
}

TEST(Keychain, KeepsPasswordsInMemory) {
    roundTrip(std::make_shared<MemorySecretStore>(), "Lumora test password");
}

// scripts/test runs the suites on a private session bus with a throw-away keyring.
TEST(Keychain, KeepsPasswordsInTheDesktopKeyring) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/test";
    // The process number keeps the label apart from items an earlier run may have left, since the
    // first read must find nothing.
    roundTrip(std::make_shared<LibsecretStore>(), "Lumora test password " + std::to_string(getpid()));
}

TEST(Keychain, TheFilePasswordKeyNamesTheProduct) {
    EXPECT_EQ(UserKeychain::Key::filePassword().label, "Lumora decoding password");
    UserKeychain::standard().write(UserKeychain::Key::filePassword(), "pw");
    EXPECT_EQ(UserKeychain::standard().read(UserKeychain::Key::filePassword()), "pw") << "tests use a memory store";
}

} // namespace
