/*
 * Performs the whole task inside the constructor, while the recorder answers its jobs, so the
 * results can be read once the object exists.
 */
#include "RecordedRun.hpp"

#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Platform/ManualMainQueue.hpp"

namespace tasktest {

RecordedRun::RecordedRun(const std::shared_ptr<AbstractTask>& task, ETOutput output) {
    platform::ManualMainQueue mainQueue;
    ToolJobRunner::Replacement recorder([&](const ETInput& input) {
        jobs.push_back(input.arguments);
        // Each job gets its own copy.
        return output;
    });
    task->perform();
    mainQueue.drain();
    errors = errorTexts(*task);
}

} // namespace tasktest
