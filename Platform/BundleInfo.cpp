/*
 * Loads the text members of a folder's Info.json into a map, and holds the running program's own
 * map in one shared place. main and setMain touch that map only inside the queue's read and write,
 * and callers get a copy.
 */
#include "Platform/BundleInfo.hpp"

#include "Platform/AtomicQueue.hpp"
#include "Platform/ClassicLocale.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace platform {

namespace {

struct MainInfo {
    AtomicQueue atomic;
    BundleInfo::Dictionary info;
};

MainInfo& mainInfo() {
    static MainInfo shared;
    return shared;
}

} // namespace

BundleInfo::Dictionary BundleInfo::read(const std::filesystem::path& resourceFolder) {
    Dictionary info;
    std::ifstream file(resourceFolder / "Info.json", std::ios::binary);
    if (!file)
        return info;
    // The thread stays in the "C" locale until this function returns, so the host's locale cannot
    // affect the parsing.
    const ClassicLocale::Scope classic;
    // With exceptions off, malformed text gives a discarded value, which is no object and so ends
    // as an empty dictionary.
    const auto json = nlohmann::json::parse(file, nullptr, false);
    if (!json.is_object())
        return info;
    for (const auto& [key, value] : json.items())
        if (value.is_string())
            info.emplace(key, value.get<std::string>());
    return info;
}

BundleInfo::Dictionary BundleInfo::main() {
    auto& shared = mainInfo();
    return shared.atomic.read([&] { return shared.info; });
}

void BundleInfo::setMain(Dictionary info) {
    auto& shared = mainInfo();
    shared.atomic.write([&] { shared.info = std::move(info); });
}

std::optional<std::string> BundleInfo::mainBundleIdentifier() {
    const auto info = main();
    const auto found = info.find("CFBundleIdentifier");
    if (found == info.end() || found->second.empty())
        return std::nullopt;
    return found->second;
}

} // namespace platform
