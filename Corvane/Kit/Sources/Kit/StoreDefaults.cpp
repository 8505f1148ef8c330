#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"

#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Platform/AtomicFile.hpp"
#include "Platform/FileContents.hpp"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace {

std::string utcStamp() {
    const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

void keepWhenDamaged(const std::filesystem::path& folder, const std::string& key,
                     const std::optional<std::string>& stored, const StoreDefaults::Check& isReadable) {
    if (!stored || stored->empty() || isReadable(*stored))
        return;
    try {
        StoreDefaults::keepDamaged(folder, key, *stored);
    } catch (const std::system_error& error) {
        throw std::runtime_error("The unreadable value of \"" + key + "\" could not be kept aside: " + error.what());
    }
}

} // namespace

std::filesystem::path StoreDefaults::keepDamaged(const std::filesystem::path& folder, const std::string& key,
                                                 const std::string& bytes) {
    const auto stem = key + ".damaged-" + utcStamp();
    auto path = folder / stem;
    for (int attempt = 2; std::filesystem::symlink_status(path).type() != std::filesystem::file_type::not_found;
         ++attempt)
        path = folder / (stem + "-" + std::to_string(attempt));
    std::filesystem::create_directories(folder);
    platform::writeFileAtomically(path, bytes, 0600);
    return path;
}

void StoreDefaults::save(platform::UserDefaults& defaults, const std::string& key, const std::string& bytes,
                         const Check& isReadable) {
    keepWhenDamaged(defaults.filePath().parent_path(), key, defaults.dataForKey(key), isReadable);
    if (!defaults.setData(key, bytes))
        throw std::runtime_error("The value of \"" + key + "\" could not be stored in the user defaults");
}

void StoreDefaults::saveInPreferenceFile(platform::UserDefaults& defaults, const std::string& key,
                                         const std::string& bytes, const Check& isReadable) {
    const auto url = preferenceFileURL(key);
    const auto inFile = url ? platform::readFileContents(*url) : std::nullopt;
    if (inFile)
        keepWhenDamaged(url->parent_path(), key, inFile, isReadable);
    else
        keepWhenDamaged(defaults.filePath().parent_path(), key, defaults.dataForKey(key), isReadable);
    if (writeFileData(defaults, bytes, key))
        return;
    if (!defaults.setData(key, bytes))
        throw std::runtime_error("The value of \"" + key + "\" could not be stored in the user defaults");
}
