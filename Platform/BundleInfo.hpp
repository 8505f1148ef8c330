#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// What a bundle says about itself: texts under keys such as "CFBundleIdentifier", "CFBundleName" and
/// "CFBundleVersion". A library's is the file Info.json of its resource folder; the running program's own (its main
/// bundle) is set by the program at launch and is empty until then.
class BundleInfo {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    BundleInfo() = delete;

    /// The text members of `<resourceFolder>/Info.json`; members of other types are left out, and a missing or
    /// unreadable file gives an empty dictionary.
    static Dictionary read(const std::filesystem::path& resourceFolder);

    /// The running program's information. Safe from any thread.
    static Dictionary main();
    static void setMain(Dictionary info);
    /// The main bundle's "CFBundleIdentifier", none when it is absent or empty.
    static std::optional<std::string> mainBundleIdentifier();
};

} // namespace platform
