/*
 * Exercises the two things a catalogue service needs before it may connect: a switch, kept in the
 * user defaults, and a key, kept in the keychain. The tests reach both through the shared
 * CatalogueAccess::standard(), so what one step sets is what the next one reads. The last test
 * runs a real search against a loopback server and counts connections, to show that either
 * condition missing stops the search before the network.
 */
#include "LoopbackServices.hpp"

#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Lumora/CatalogueSearch/CatalogueServices.hpp"
#include "Lumora/CatalogueSearch/StoreSearchTarget+Catalogue.hpp"
#include "Lumora/Kestrel/Keychain/LibsecretStore.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/Larder/MetadataSearch.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/LoopbackHttpServer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace {

using Server = testsupport::LoopbackHttpServer;
using cataloguetest::LoopbackServices;

TEST(CatalogueAccess, ServicesStayOffUntilTurnedOn) {
    const auto& access = *CatalogueAccess::standard();
    for (const auto* identifier : {"AppleTV", "TheMovieDB", "TheTVDB", "iTunes"})
        EXPECT_FALSE(access.isEnabled(identifier)) << identifier;
    // Turning one service on must not leak to another, hence the look at TheMovieDB two lines
    // below.
    ASSERT_TRUE(access.setEnabled("TheTVDB", true));
    EXPECT_TRUE(access.isEnabled("TheTVDB"));
    EXPECT_FALSE(access.isEnabled("TheMovieDB"));
    // The setting's name is the fixed prefix followed by the service's identifier; changing either
    // loses the choices users have already saved.
    EXPECT_EQ(platform::UserDefaults::standard()->boolForKey("CatalogueServiceEnabledTheTVDB"), true);
    ASSERT_TRUE(access.setEnabled("TheTVDB", false));
    EXPECT_FALSE(access.isEnabled("TheTVDB"));
}

TEST(CatalogueAccess, KeepsTheKeyInTheKeychainOnly) {
    const auto& access = *CatalogueAccess::standard();
    EXPECT_EQ(access.credential("TheMovieDB"), std::nullopt);
    ASSERT_TRUE(access.setEnabled("TheMovieDB", true));
    ASSERT_TRUE(access.storeCredential("TheMovieDB", "token-abc"));
    EXPECT_EQ(access.credential("TheMovieDB"), "token-abc");
    // Reads past CatalogueAccess, straight from the keychain, so a key merely remembered in memory
    // would not pass.
    EXPECT_EQ(UserKeychain::standard().read(CatalogueAccess::keychainKey("TheMovieDB")), "token-abc");
    EXPECT_EQ(CatalogueAccess::keychainKey("TheMovieDB").label, "Lumora catalogue key (TheMovieDB)");
    EXPECT_EQ(access.credential("TheTVDB"), std::nullopt) << "one item per service";
    // The settings file is searched as raw text, which finds the token under any setting name.
    const auto settings = platform::readFileContents(platform::UserDefaults::standard()->filePath());
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->find("token-abc"), std::string::npos);
    EXPECT_TRUE(access.removeCredential("TheMovieDB"));
    EXPECT_EQ(access.credential("TheMovieDB"), std::nullopt);
}

// scripts/with-session-keyring starts a private session bus with a throw-away keyring.
TEST(CatalogueAccess, KeepsTheKeyInTheDesktopKeyring) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "no session bus: run through scripts/with-session-keyring";
    // Replaces the process-wide keychain store until the last line puts the former one back. The
    // checks between are EXPECTs, which do not return on failure, so that line is still reached;
    // an ASSERT here could leave the keyring installed for later tests.
    auto previous = UserKeychain::standard().installStore(std::make_shared<LibsecretStore>());
    const auto& access = *CatalogueAccess::standard();
    // The process number keeps the item apart from that of another run using the same keyring.
    const std::string identifier = "TheTVDB-test-" + std::to_string(getpid());
    EXPECT_TRUE(access.storeCredential(identifier, "tvdb key"));
    EXPECT_EQ(access.credential(identifier), "tvdb key");
    // A second store object finds the item by its label alone, so the key is in the keyring and
    // not in the installed object.
    EXPECT_EQ(LibsecretStore().read(CatalogueAccess::keychainKey(identifier).label), "tvdb key");
    EXPECT_TRUE(access.removeCredential(identifier));
    EXPECT_EQ(access.credential(identifier), std::nullopt);
    UserKeychain::standard().installStore(std::move(previous));
}

TEST(CatalogueAccess, ATargetsServiceConnectsOnlyOnceTurnedOnWithAKey) {
    Server server;
    server.setHandler([](const Server::Request&) { return Server::Response::json(R"({"results":[]})"); });
    const LoopbackServices services(server);
    const auto search = [] {
        return platform::MetadataSearch::movie(movieServiceType(StoreSearchTarget::movieTheMovieDB), "Inception",
                                               savedLanguage(StoreSearchTarget::movieTheMovieDB))
            .run();
    };
    // std::get throws if the search succeeded, so this is only for outcomes expected to fail.
    const auto kind = [](const auto& outcome) { return std::get<platform::MetadataSearchError>(outcome).kind; };
    const auto& access = *CatalogueAccess::standard();
    // A key without the switch gives off; the switch without a key gives noKey.
    ASSERT_TRUE(access.storeCredential("TheMovieDB", "token-abc"));
    EXPECT_EQ(kind(search()), platform::MetadataSearchError::Kind::off);
    ASSERT_TRUE(access.removeCredential("TheMovieDB"));
    ASSERT_TRUE(access.setEnabled("TheMovieDB", true));
    EXPECT_EQ(kind(search()), platform::MetadataSearchError::Kind::noKey);
    EXPECT_EQ(server.connectionCount(), 0u);

    ASSERT_TRUE(access.storeCredential("TheMovieDB", "token-abc"));
    const auto outcome = search();
    ASSERT_TRUE(std::holds_alternative<platform::MetadataResults>(outcome));
    // Stops here if no request came, since the lines below index the first one.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer token-abc");
    EXPECT_EQ(server.requests()[0].queryValue("language"), "en-US");
}

} // namespace
