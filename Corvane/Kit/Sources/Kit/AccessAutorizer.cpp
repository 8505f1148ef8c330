/*
 * Settles the home folder once, at construction, then answers each status question by probing one
 * file below it.
 */
#include "Corvane/Kit/Sources/Kit/AccessAutorizer.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/XdgPaths.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

AccessAutorizer::AccessAutorizer() {
    // Only the variable's presence counts, not its value. When no real home folder is found, the
    // platform's home folder is used after all.
    if (std::getenv("APP_SANDBOX_CONTAINER_ID") != nullptr)
        if (auto home = platform::realUserHomeFolder()) {
            userHomeFolderURL_ = std::move(*home);
            return;
        }
    try {
        userHomeFolderURL_ = platform::homeFolder();
    } catch (const std::runtime_error&) {
        // No home folder at all: nothing to probe.
    }
}

AccessAutorizer::AuthorizationStatus AccessAutorizer::fullDiskAccessAuthorizationStatus() const {
    if (userHomeFolderURL_.empty())
        return AuthorizationStatus::notDetermined;
    const auto probe = userHomeFolderURL_ / "Library/Safari/CloudTabs.db";
    // With the error code passed in, a failed lookup counts as a missing file and gives
    // `notDetermined` instead of throwing.
    std::error_code error;
    if (!std::filesystem::exists(probe, error))
        return AuthorizationStatus::notDetermined;
    return platform::readFileContents(probe) ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

std::string AccessAutorizer::openFullDiskAccessPreferencePanel() const {
    return TL("AccessAutorizerNoFullDiskAccessSettings");
}
