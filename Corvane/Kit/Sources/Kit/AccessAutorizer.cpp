#include "Corvane/Kit/Sources/Kit/AccessAutorizer.hpp"

#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/FileContents.hpp"
#include "Platform/XdgPaths.hpp"

#include <cstdlib>
#include <system_error>

AccessAutorizer::AccessAutorizer()
    : userHomeFolderURL_(platform::homeFolder()) {
    if (std::getenv("APP_SANDBOX_CONTAINER_ID") == nullptr)
        return;
    if (auto home = platform::realUserHomeFolder())
        userHomeFolderURL_ = std::move(*home);
}

AccessAutorizer::AuthorizationStatus AccessAutorizer::fullDiskAccessAuthorizationStatus() const {
    const auto probe = userHomeFolderURL_ / "Library/Safari/CloudTabs.db";
    std::error_code error;
    if (!std::filesystem::exists(probe, error))
        return AuthorizationStatus::notDetermined;
    return platform::readFileContents(probe) ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
}

std::string AccessAutorizer::openFullDiskAccessPreferencePanel() const {
    return TL("AccessAutorizerNoFullDiskAccessSettings");
}
