#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Tagwright/Kit/ExifTool/ETOutput.hpp"

#include <string>
#include <vector>

/// Runs the one tool job of a folder task over the files of a folder storage (its recursion, path filter and
/// password), with the task's leading arguments, each file it changes replaced by the tool's new copy (its extended
/// attributes and links kept), and the job's progress copied into the task. Returns the job's output; the tool's error
/// lines are left for the caller to collect.
ETOutput runFolderToolJob(AbstractTask& task, const TagStorage& folder, const std::vector<std::string>& additional,
                          bool ignoreMinorErrors);
