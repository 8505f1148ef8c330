#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include "Tagwright/Kit/ExifTool/ETUtilities.hpp"

#include <cstdlib>

namespace {

std::filesystem::path temporaryFolder() {
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

/// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share); empty when there is none.
std::filesystem::path applicationSupportFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "share";
    return {};
}

} // namespace

ETSettings& ETSettings::shared() {
    static ETSettings settings;
    return settings;
}

ETSettings::ETSettings() {
    const auto resources = ETUtilities::bundle().resourceFolder();
    nonAtomicBinariesFolderURL_ = resources.empty() ? temporaryFolder() : resources / "binaries";
    const auto support = applicationSupportFolder();
    nonAtomicBackupFolderURL_ = support.empty() ? temporaryFolder() : support / "com.harrowgate.pellmark" / "Backup";
}

std::filesystem::path ETSettings::binariesFolderURL() const {
    return atomic_.read([&] { return nonAtomicBinariesFolderURL_; });
}

void ETSettings::setBinariesFolderURL(std::filesystem::path url) {
    atomic_.write([&] { nonAtomicBinariesFolderURL_ = std::move(url); });
}

std::filesystem::path ETSettings::backupFolderURL() const {
    return atomic_.read([&] { return nonAtomicBackupFolderURL_; });
}

void ETSettings::setBackupFolderURL(std::filesystem::path url) {
    atomic_.write([&] { nonAtomicBackupFolderURL_ = std::move(url); });
}

int ETSettings::quickTimeItemListLevel() const {
    return atomic_.read([&] { return nonAtomicQuickTimeItemListLevel_; });
}

void ETSettings::setQuickTimeItemListLevel(int level) {
    atomic_.write([&] { nonAtomicQuickTimeItemListLevel_ = level; });
}

int ETSettings::quickTimeUserDataLevel() const {
    return atomic_.read([&] { return nonAtomicQuickTimeUserDataLevel_; });
}

void ETSettings::setQuickTimeUserDataLevel(int level) {
    atomic_.write([&] { nonAtomicQuickTimeUserDataLevel_ = level; });
}

int ETSettings::quickTimeKeysLevel() const {
    return atomic_.read([&] { return nonAtomicQuickTimeKeysLevel_; });
}

void ETSettings::setQuickTimeKeysLevel(int level) {
    atomic_.write([&] { nonAtomicQuickTimeKeysLevel_ = level; });
}

std::vector<std::string> ETSettings::extraArguments() const {
    return atomic_.read([&] { return nonAtomicExtraArguments_; });
}

void ETSettings::setExtraArguments(std::vector<std::string> arguments) {
    atomic_.write([&] { nonAtomicExtraArguments_ = std::move(arguments); });
}
