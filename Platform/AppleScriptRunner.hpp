#pragma once

#include "Platform/AppleScriptResult.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

/// Sends AppleScript programs to other applications and asks for the permission to do so. The shared runner of
/// this system is UnavailableAppleScriptRunner: nothing here can receive Apple events.
class AppleScriptRunner {
public:
    virtual ~AppleScriptRunner() = default;

    /// The status of the permission to send Apple events to the application with the bundle identifier: 0 when
    /// granted, else the reason's code. May show the system's consent prompt and block while it is shown.
    virtual std::int32_t determinePermissionToAutomate(const std::string& bundleIdentifier, bool askUserIfNeeded) = 0;

    /// Compiles and runs the program synchronously.
    virtual AppleScriptResult run(const std::string& source) = 0;

    /// The English reason a refused permission is reported with.
    virtual std::string permissionRefusedReason(std::int32_t status) const = 0;

    /// The runner in use (safe from any thread).
    static std::shared_ptr<AppleScriptRunner> shared();
    /// Replaces the runner in use, for tests; none restores the system's own.
    static void setShared(std::shared_ptr<AppleScriptRunner> runner);
};

} // namespace platform
