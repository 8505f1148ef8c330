#pragma once

#include "Platform/AppleScriptRunner.hpp"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace photostest {

/// A script runner that answers a set permission status and result, and records what it was asked.
class FakeAppleScriptRunner : public platform::AppleScriptRunner {
public:
    std::int32_t status = 0;
    platform::AppleScriptResult result = platform::AppleScriptResult::succeeded();

    std::int32_t determinePermissionToAutomate(const std::string& bundleIdentifier, bool askUserIfNeeded) override {
        std::lock_guard lock(mutex_);
        permissionRequests.push_back(bundleIdentifier + (askUserIfNeeded ? " ask" : " no-ask"));
        return status;
    }
    platform::AppleScriptResult run(const std::string& source) override {
        std::lock_guard lock(mutex_);
        sources.push_back(source);
        return result;
    }
    std::string permissionRefusedReason(std::int32_t code) const override { return "refused " + std::to_string(code); }

    std::vector<std::string> permissionRequests;
    std::vector<std::string> sources;

private:
    std::mutex mutex_;
};

/// Installs a fake runner for the lifetime of the object, then puts the system's runner back.
struct ScopedFakeRunner {
    ScopedFakeRunner() { platform::AppleScriptRunner::setShared(runner); }
    ~ScopedFakeRunner() { platform::AppleScriptRunner::setShared(nullptr); }
    std::shared_ptr<FakeAppleScriptRunner> runner = std::make_shared<FakeAppleScriptRunner>();
};

} // namespace photostest
