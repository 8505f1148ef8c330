#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace tasktest {

/// Runs the real tool while it lives and records, right after each progress report of a job has reached the task,
/// the progress the task shows; jobs run side by side report one at a time.
class ProgressRecorder {
public:
    ProgressRecorder();

    /// Performs the task on this thread, recording its progress, and delivers its announcements.
    void perform(const std::shared_ptr<AbstractTask>& task);

    /// The task's progress values below 1 while its jobs ran, each once, in the order they came.
    std::vector<double> progressBeforeTheEnd() const;
    /// How many jobs ran.
    size_t jobCount() const;

private:
    mutable std::mutex mutex_;
    std::weak_ptr<AbstractTask> task_;
    std::vector<double> recorded_;
    size_t jobs_ = 0;
    ToolJobRunner::Replacement replacement_;
};

} // namespace tasktest
