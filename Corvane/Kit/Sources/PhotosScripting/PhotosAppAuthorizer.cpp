#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppAuthorizer.hpp"

#include "Platform/AppleScriptRunner.hpp"

std::int32_t PhotosAppAuthorizer::permissionStatus() const {
    return platform::AppleScriptRunner::shared()->determinePermissionToAutomate(photosBundleIdentifier, true);
}
