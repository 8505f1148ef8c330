/*
 * Sends each tool job to the installed runner or, when there is none, to `ETProcess`. The runner
 * is one setting for the whole process, guarded by `runnerMutex`.
 */
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <mutex>
#include <utility>

namespace {

std::mutex runnerMutex;

ToolJobRunner::Runner& installedRunner() {
    static ToolJobRunner::Runner runner;
    return runner;
}

// Hands out a copy, so the lock is not held while a job runs and a replacement can be changed
// meanwhile.
ToolJobRunner::Runner currentRunner() {
    std::lock_guard lock(runnerMutex);
    return installedRunner();
}

} // namespace

ETOutput ToolJobRunner::run(const ETInput& input) {
    const auto runner = currentRunner();
    return runner ? runner(input) : ETProcess::runOnce(input);
}

ETOutput ToolJobRunner::runKeepingTool(ETProcess& process, const ETInput& input) {
    if (const auto runner = currentRunner())
        return runner(input);
    process.runKeepingTool(input);
    return process.output();
}

ETOutput ToolJobRunner::run(AbstractTask& task, ETInput input) {
    // Both handlers replace any the caller set; `input` is taken by value, so the caller's own is
    // untouched.
    input.onProgressHandler = [weakTask = task.weak_from_this()](ETProcess& process) {
        if (const auto strongTask = weakTask.lock())
            strongTask->setProgress(process.output().progress);
    };
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    return run(input);
}

// Replacements nest: each one remembers the runner it displaced. They must be destroyed in reverse
// order, or an outdated runner is put back.
ToolJobRunner::Replacement::Replacement(Runner runner) {
    std::lock_guard lock(runnerMutex);
    previous_ = std::exchange(installedRunner(), std::move(runner));
}

ToolJobRunner::Replacement::~Replacement() {
    std::lock_guard lock(runnerMutex);
    installedRunner() = std::move(previous_);
}
