/*
 * Wraps each job's progress handler so that every report is followed by a reading of the task's
 * progress, then lets the real tool run the job.
 */
#include "ProgressRecorder.hpp"

#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

namespace tasktest {

ProgressRecorder::ProgressRecorder()
    : replacement_([this](const ETInput& input) {
        {
            // Held only for the count: the handler below locks this same non-recursive mutex while
            // the job runs.
            std::lock_guard lock(mutex_);
            ++jobs_;
        }
        ETInput recorded = input;
        recorded.onProgressHandler = [this, handler = input.onProgressHandler](ETProcess& process) {
            // The report and the reading of the task's progress as one step: they are recorded in the order made.
            std::lock_guard lock(mutex_);
            if (handler)
                handler(process);
            if (const auto task = task_.lock())
                recorded_.push_back(task->progress());
        };
        return ETProcess::runOnce(recorded);
    }) {}

void ProgressRecorder::perform(const std::shared_ptr<AbstractTask>& task) {
    platform::ManualMainQueue mainQueue;
    {
        // Released before the task performs, or the first job would block on it.
        std::lock_guard lock(mutex_);
        task_ = task;
    }
    task->perform();
    mainQueue.drain();
}

size_t ProgressRecorder::jobCount() const {
    std::lock_guard lock(mutex_);
    return jobs_;
}

std::vector<double> ProgressRecorder::progressBeforeTheEnd() const {
    std::lock_guard lock(mutex_);
    std::vector<double> values;
    // Skips a value equal to the last one kept: 0.25, 0.5, 0.5, 1.0 gives 0.25, 0.5.
    for (const double value : recorded_)
        if (value < 1.0 && (values.empty() || values.back() != value))
            values.push_back(value);
    return values;
}

} // namespace tasktest
