/*
 * Checks how TL looks up and formats texts, then holds Lumora's sources against its resources. The
 * scans collect the literals passed to two functions and look for an English text or an icon file
 * for each, so a key or symbol used in code without its resource fails here.
 */
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/SourceLiterals.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace {

std::filesystem::path sourceFolder() {
    // Unset, the variable reads as null, which a path cannot be built from; the folder is then
    // ../Lumora, relative to the working directory.
    const char* source = std::getenv("LUMORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : "..") / "Lumora";
}

std::set<std::string> literalsPassedTo(const std::string& call) {
    return testsupport::literalsPassedTo(sourceFolder(), call);
}

TEST(Localizer, FormatsWithZeroToFourArgumentsInTheUsersLocale) {
    testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
    // Keys the table lacks come back as they are, and so serve as templates here.
    EXPECT_EQ(TL("Missing key %@"), "Missing key %@");
    EXPECT_EQ(TL("<%@>", "one"), "<one>");
    EXPECT_EQ(TL("%@ and %@", "one", "two"), "one and two");
    EXPECT_EQ(TL("%@-%@-%@", "a", "b", "c"), "a-b-c");
    EXPECT_EQ(TL("%@%@%@%@", "a", 1, "b", 2), "a1b2");
    // The German locale groups with a point and uses a decimal comma, so 1234.5 with two decimals
    // becomes 1.234,50.
    EXPECT_EQ(TL("%.2f MB", 1234.5), "1.234,50 MB");
    EXPECT_EQ(TL("AboutGenericMenuItem", "Lumora"), "About Lumora");
    EXPECT_EQ(TL(std::string("AboutGenericMenuItem"), "Lumora"), "About Lumora");
    EXPECT_NE(TL("aboutgenericmenuitem", "Lumora"), TL("AboutGenericMenuItem", "Lumora")) << "keys keep their case";
}

TEST(LocalizerDeathTest, FiveArgumentsEndTheProgram) {
    // This style runs the test binary again for the dying child instead of carrying on from a bare
    // fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(TL("%@", 1, 2, 3, 4, 5), "TextLocalizer requires less than 4 arguments.");
}

TEST(Localizer, EveryKeyInLumorasSourcesHasEnglish) {
    const auto keys = literalsPassedTo("TL");
    // An empty scan, say from a wrong folder, would let the loop below pass without checking a
    // single key.
    ASSERT_FALSE(keys.empty());
    std::ifstream in(sourceFolder() / "Resources/Localization/en/Localizable.json");
    const auto table = nlohmann::json::parse(in);
    for (const auto& key : keys) {
        EXPECT_TRUE(table.contains(key)) << key;
        // TL returns the key itself when it finds no text, so equality means the lookup failed.
        EXPECT_NE(TL(key), key) << key;
    }
    // Goes over the whole table, including entries that no scanned literal uses.
    for (const auto& [key, text] : table.items())
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
}

TEST(Localizer, EverySymbolInLumorasSourcesHasAnIcon) {
    const auto symbols = literalsPassedTo("systemOrNamed");
    ASSERT_FALSE(symbols.empty());
    for (const auto& symbol : symbols)
        EXPECT_TRUE(std::filesystem::is_regular_file(mainBundleFolder() / "Icons" / (symbol + ".svg"))) << symbol;
}

} // namespace
