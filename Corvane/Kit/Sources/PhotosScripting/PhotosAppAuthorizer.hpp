#pragma once

#include <cstdint>

/// Checks, and when the user has not decided yet asks for, the permission to send Apple events to Photos.
struct PhotosAppAuthorizer {
    static constexpr const char* photosBundleIdentifier = "com.apple.Photos";

    /// The permission's status from the shared script runner (0: granted); may block while the system asks the user.
    std::int32_t permissionStatus() const;
    /// True when the permission is granted.
    bool perform() const { return permissionStatus() == 0; }
};
