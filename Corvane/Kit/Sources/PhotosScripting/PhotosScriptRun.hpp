#pragma once

#include "Platform/AppleScriptResult.hpp"

#include <functional>
#include <string>

/// How the Photos scripts are run: ask the permission (nothing is built or run without it), build the script, run
/// it with the shared script runner; in the background with the completion on the main queue.
struct PhotosScriptRun {
    using Completion = std::function<void(platform::AppleScriptResult)>;

    static platform::AppleScriptResult perform(const std::function<std::string()>& generateScript);
    /// Runs `perform` on the scripts' own background queue and hands its result to `completion` on the main queue.
    static void performInBackground(std::function<platform::AppleScriptResult()> perform, Completion completion);
};
