#include "Corvane/Kit/Sources/PhotosScripting/PhotosScriptRun.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/PhotosScripting/PhotosAppAuthorizer.hpp"

#include "Platform/AppleScriptRunner.hpp"
#include "Platform/MainQueue.hpp"
#include "Platform/OperationQueue.hpp"

platform::AppleScriptResult PhotosScriptRun::perform(const std::function<std::string()>& generateScript) {
    const auto runner = platform::AppleScriptRunner::shared();
    const auto status = PhotosAppAuthorizer().permissionStatus();
    if (status != 0)
        return platform::AppleScriptResult::notRun(runner->permissionRefusedReason(status));
    const auto script = generateScript();
    KitDebugger::shared().log([&] { return script; });
    return runner->run(script);
}

void PhotosScriptRun::performInBackground(std::function<platform::AppleScriptResult()> perform, Completion completion) {
    static platform::OperationQueue queue(1, "Corvane.PhotosScripts");
    queue.addOperation([perform = std::move(perform), completion = std::move(completion)] {
        auto result = perform();
        platform::MainQueue::async([completion, result = std::move(result)] { completion(result); });
    });
}
