/*
 * Asks the shared script runner, by bundle identifier, whether Photos may be automated, and logs
 * each status before handing it back unchanged to perform().
 */
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppAuthorizer.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"

#include "Platform/AppleScriptRunner.hpp"

std::int32_t PhotosAppAuthorizer::permissionStatus() const {
    const auto status =
        platform::AppleScriptRunner::shared()->determinePermissionToAutomate(photosBundleIdentifier, true);
    KitDebugger::shared().log([status] { return "Asking  for Photos authorization: " + std::to_string(status); });
    return status;
}
