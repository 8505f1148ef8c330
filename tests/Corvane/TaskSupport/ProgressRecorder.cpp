#include "ProgressRecorder.hpp"

#include "Platform/ManualMainQueue.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

namespace tasktest {

ProgressRecorder::ProgressRecorder()
    : replacement_([this](const ETInput& input) {
        ETInput recorded = input;
        recorded.onProgressHandler = [this, handler = input.onProgressHandler](ETProcess& process) {
            if (handler)
                handler(process);
            if (const auto task = task_.lock())
                recorded_.push_back(task->progress());
        };
        return ETProcess::runOnce(recorded);
    }) {}

void ProgressRecorder::perform(const std::shared_ptr<AbstractTask>& task) {
    platform::ManualMainQueue mainQueue;
    task_ = task;
    task->perform();
    mainQueue.drain();
}

std::vector<double> ProgressRecorder::progressBeforeTheEnd() const {
    std::vector<double> values;
    for (const double value : recorded_)
        if (value < 1.0 && (values.empty() || values.back() != value))
            values.push_back(value);
    return values;
}

} // namespace tasktest
