/*
 * Holds the settings in one object, built on first use and shared by the whole process. The
 * constructor picks both default folders, falling back to the temporary folder where a proper one
 * can't be had, so a missing folder doesn't stop the tool layer from starting. After that, getters
 * copy a value out inside a read block and setters replace it inside a write block. Each call is a
 * block of its own, so values fetched by several calls may come from either side of a change.
 */
#include "Tagwright/Kit/ExifTool/ETSettings.hpp"

#include "Tagwright/Kit/ExifTool/ETUtilities.hpp"

#include "Platform/XdgPaths.hpp"

#include <stdexcept>

namespace {

std::filesystem::path temporaryFolder() {
    // The error code overload doesn't throw when the system names no usable folder; the fixed path
    // then stands in.
    std::error_code error;
    auto folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

} // namespace

ETSettings& ETSettings::shared() {
    static ETSettings settings;
    return settings;
}

ETSettings::ETSettings() {
    // No lock is needed here: other threads wait in `shared` until the static object is complete.
    const auto resources = ETUtilities::bundle().resourceFolder();
    nonAtomicBinariesFolderURL_ = resources.empty() ? temporaryFolder() : resources / "binaries";
    try {
        nonAtomicBackupFolderURL_ = platform::applicationSupportFolder("com.harrowgate.pellmark") / "Backup";
    } catch (const std::runtime_error&) {
        // The fallback is the temporary folder itself, without a "Backup" subfolder.
        nonAtomicBackupFolderURL_ = temporaryFolder();
    }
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
    // The level is stored as given, without a range check.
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
