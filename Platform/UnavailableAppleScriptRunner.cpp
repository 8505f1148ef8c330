/*
 * Answers automation requests with fixed results: a constant status for permission, and one shared
 * reason text for both the script result and the refusal, whatever the arguments are.
 */
#include "Platform/UnavailableAppleScriptRunner.hpp"

namespace platform {

const std::string& UnavailableAppleScriptRunner::reason() {
    static const std::string text = "AppleScript and Apple events are not available on this system.";
    return text;
}

std::int32_t UnavailableAppleScriptRunner::determinePermissionToAutomate(const std::string&, bool) {
    return unavailableStatus;
}

AppleScriptResult UnavailableAppleScriptRunner::run(const std::string&) {
    return AppleScriptResult::notRun(reason());
}

std::string UnavailableAppleScriptRunner::permissionRefusedReason(std::int32_t) const {
    return reason();
}

} // namespace platform
