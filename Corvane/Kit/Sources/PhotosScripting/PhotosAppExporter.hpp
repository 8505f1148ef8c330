#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosScriptRun.hpp"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

/// Builds and runs the AppleScript program that imports a list of files into the Photos library.
struct PhotosAppExporter {
    /// Seconds the script waits after bringing Photos to the front, before it imports.
    std::int64_t delay = 0;
    std::vector<std::filesystem::path> urls;

    std::string generateScript() const;
    /// Asks the permission, then builds and runs the script; blocks the calling thread.
    platform::AppleScriptResult perform() const;
    /// perform() in the background; `completion` runs on the main queue.
    void performInBackground(PhotosScriptRun::Completion completion) const;
};
