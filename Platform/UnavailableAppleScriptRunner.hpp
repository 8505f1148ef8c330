#pragma once

#include "Platform/AppleScriptRunner.hpp"

namespace platform {

/// The runner of systems without Apple events: the permission is never granted and nothing is ever run.
class UnavailableAppleScriptRunner : public AppleScriptRunner {
public:
    /// The status it answers: the target application is not reachable.
    static constexpr std::int32_t unavailableStatus = -600;
    static const std::string& reason();

    std::int32_t determinePermissionToAutomate(const std::string& bundleIdentifier, bool askUserIfNeeded) override;
    AppleScriptResult run(const std::string& source) override;
    std::string permissionRefusedReason(std::int32_t status) const override;
};

} // namespace platform
