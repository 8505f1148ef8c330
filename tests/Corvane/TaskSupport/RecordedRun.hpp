#pragma once

#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"
#include "TaskFixtures.hpp"

#include <memory>
#include <string>
#include <vector>

namespace tasktest {

/// Performs a task with a recorder standing in for the tool, which answers every job with `output`; keeps the
/// argument lists of the jobs and the errors' messages.
struct RecordedRun {
    RecordedRun(const std::shared_ptr<AbstractTask>& task, ETOutput output = {});

    std::vector<std::vector<std::string>> jobs;
    std::vector<std::string> errors;
};

} // namespace tasktest
