/*
 * Keeps the runner in use for the whole process behind a lock, starting with the unavailable one.
 */
#include "Platform/AppleScriptRunner.hpp"

#include "Platform/AtomicQueue.hpp"
#include "Platform/UnavailableAppleScriptRunner.hpp"

namespace platform {

namespace {

struct SharedRunner {
    AtomicQueue queue;
    std::shared_ptr<AppleScriptRunner> runner = std::make_shared<UnavailableAppleScriptRunner>();
};

SharedRunner& sharedRunner() {
    static SharedRunner instance;
    return instance;
}

} // namespace

std::shared_ptr<AppleScriptRunner> AppleScriptRunner::shared() {
    auto& instance = sharedRunner();
    // The pointer is copied under the lock, so a caller's runner stays alive even when setShared
    // replaces it meanwhile.
    return instance.queue.read([&] { return instance.runner; });
}

void AppleScriptRunner::setShared(std::shared_ptr<AppleScriptRunner> runner) {
    if (!runner)
        runner = std::make_shared<UnavailableAppleScriptRunner>();
    auto& instance = sharedRunner();
    instance.queue.write([&] { instance.runner = std::move(runner); });
}

} // namespace platform
