#pragma once

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <string>
#include <vector>

/// The one tool job of a folder task over the files of a folder storage (its recursion, path filter and password),
/// each file it changes replaced by the tool's new copy, and the job's progress copied into the task. The tool's
/// error lines are left for the caller to collect.
struct FolderToolJob {
    /// The task's leading arguments.
    std::vector<std::string> additional;
    bool ignoreMinorErrors = true;
    /// The job writes the files, so the tool prints its progress on standard output.
    bool writesFiles = false;
    /// The tool's warnings reach the job's error lines (see `ETInput::ArgumentsMaker::showsWarnings`).
    bool showsWarnings = false;

    /// Runs the job with the replacement made for the folder before it, which it restores afterwards.
    ETOutput run(AbstractTask& task, const TagStorage& folder, ETFileReplacement& replacement) const;
};
