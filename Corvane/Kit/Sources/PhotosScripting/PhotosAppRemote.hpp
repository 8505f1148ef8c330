#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosScriptRun.hpp"

#include <cstdint>
#include <memory>
#include <string>

/// Turns a Photos remote profile into the AppleScript program that sets its values on every item selected in
/// Photos, and runs it. Reads only the profile's five values; the caller hands over a copy nothing else changes.
struct PhotosAppRemote {
    /// Seconds the script waits after bringing Photos to the front, before it reads the selection.
    std::int64_t delay = 0;
    std::shared_ptr<const PhotosRemoteProfile> profile;

    /// The whole script; every line ends in a blank and a line feed.
    std::string generateScript() const;
    /// Asks the permission, then builds and runs the script; blocks the calling thread.
    platform::AppleScriptResult perform() const;
    /// perform() in the background; `completion` runs on the main queue.
    void performInBackground(PhotosScriptRun::Completion completion) const;
};
