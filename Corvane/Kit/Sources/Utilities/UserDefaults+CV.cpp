/*
 * Keeps one value per key in a file of its own, with the user defaults as the fallback. Writing
 * and reading take the path from the same function, so a key without a path is refused on writing
 * and read from the defaults alone. Reading prefers the file, so writing drops the defaults entry
 * only once the file has been replaced or is gone.
 */
#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/BundleInfo.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/XdgPaths.hpp"

#include <stdexcept>
#include <system_error>

namespace {

bool canNameAFile(const std::string& key) {
    return !key.empty() && key.front() != '.' && key.find('/') == std::string::npos &&
           key.find('\0') == std::string::npos;
}

// Swallows the error; where the outcome matters, writeFileData looks at the path again afterwards.
void removeFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

std::optional<std::filesystem::path> preferenceFileURL(const std::string& key) {
    const auto identifier = platform::BundleInfo::mainBundleIdentifier();
    if (!identifier || !canNameAFile(key))
        return std::nullopt;
    try {
        return platform::applicationSupportFolder(*identifier) / (key + ".data");
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

bool writeFileData(platform::UserDefaults& defaults, const std::optional<std::string>& data, const std::string& key) {
    const auto url = preferenceFileURL(key);
    if (!url)
        return false;
    if (data) {
        std::error_code ignored;
        std::filesystem::create_directories(url->parent_path(), ignored);
        try {
            platform::writeFileAtomically(*url, *data, 0600);
        } catch (const std::system_error&) {
            removeFile(*url);
            return false;
        }
    } else {
        removeFile(*url);
        std::error_code error;
        // The link itself is examined, not its target, so a dangling link still counts as present.
        // A status that cannot be determined is not not_found either and gives false.
        if (std::filesystem::symlink_status(*url, error).type() != std::filesystem::file_type::not_found)
            return false;
    }
    defaults.removeObject(key);
    return true;
}

std::optional<std::string> readFileData(const platform::UserDefaults& defaults, const std::string& key) {
    if (const auto url = preferenceFileURL(key))
        if (auto bytes = platform::readFileContents(*url))
            return bytes;
    return defaults.dataForKey(key);
}
