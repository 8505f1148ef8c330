#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Support/SourceLiterals.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"
#include "Vellum/VellumBundle.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

std::filesystem::path sourceFolder() {
    const char* source = std::getenv("LUMORA_SOURCE_DIR");
    return std::filesystem::path(source ? source : "..") / "Vellum";
}

nlohmann::json table(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

std::map<std::string, std::string> desktopEntry(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (const auto equals = line.find('='); equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    return keys;
}

TEST(VellumProgram, WithoutExactlyOneFileItPrintsItsUsageAndExitsWithStatusTwo) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"a.jpg", "b.jpg"}, {"--", "-x", "a.jpg"}}) {
        std::vector<std::string> command{VELLUM_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        const auto result = testsupport::runCommand(command);
        EXPECT_EQ(result.status, 2) << arguments.size();
        EXPECT_NE(result.err.find("usage: vellum FILE"), std::string::npos) << result.err;
    }
}

TEST(VellumProgram, EveryKeyOfTheViewerHasAnEnglishText) {
    auto keys = testsupport::literalsPassedTo(sourceFolder(), "TL");
    const auto texts = testsupport::literalsPassedTo(sourceFolder(), "text");
    keys.insert(texts.begin(), texts.end());
    ASSERT_GT(keys.size(), 30u);
    const auto own = table(vellumBundleFolder() / "Localization/en/Localizable.json");
    const auto application = table(mainBundleFolder() / "Localization/en/Localizable.json");
    for (const auto& key : keys) {
        EXPECT_TRUE(own.contains(key) || application.contains(key)) << key;
        EXPECT_NE(TL(key), key) << key;
    }
    for (const auto& [key, text] : own.items())
        EXPECT_FALSE(text.get<std::string>().empty()) << key;
    // The viewer's own words come first.
    EXPECT_EQ(TL("ImportFilesErrorsAlertMessageText"), own["ImportFilesErrorsAlertMessageText"].get<std::string>());
}

TEST(VellumProgram, TheInstallPutsTheProgramItsResourcesAndItsDesktopEntryUnderThePrefix) {
    testsupport::TempDir destination;
    const auto install =
        testsupport::runCommand({"env", "DESTDIR=" + destination.path().string(), CMAKE_COMMAND, "--install",
                                 std::getenv("LUMORA_BINARY_DIR"), "--prefix", "/usr/local"});
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    const auto prefix = destination / "usr/local";
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "lib/Vellum.resources/Info.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "lib/Vellum.resources/Localization/en/Localizable.json"));
    const auto installed = testsupport::runCommand({(prefix / "bin/vellum").string()});
    EXPECT_EQ(installed.status, 2) << installed.err;

    const auto entry = desktopEntry(prefix / "share/applications/vellum.desktop");
    EXPECT_EQ(entry.at("Exec"), "vellum %f");
    EXPECT_EQ(entry.at("Type"), "Application");
    EXPECT_EQ(entry.at("NoDisplay"), "true") << "offered under Open With only";
    std::set<std::string> types;
    std::stringstream list(entry.at("MimeType"));
    for (std::string type; std::getline(list, type, ';');)
        types.insert(type);
    for (const char* type : {"image/jpeg", "image/tiff", "image/x-adobe-dng", "video/mp4", "video/quicktime"})
        EXPECT_TRUE(types.count(type)) << type;
}

} // namespace
