#pragma once

#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/AbstractTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace tasktest {

using Strings = std::vector<std::string>;

/// The display texts of the task's collected errors, in order.
Strings errorTexts(const AbstractTask& task);

/// Stands in for the tool while it lives: records the argument list of every job and answers with empty output.
class ToolJobRecorder {
public:
    ToolJobRecorder();

    std::vector<Strings> jobs;

private:
    ToolJobRunner::Replacement replacement_;
};

/// Tool editors of the files as the tool reads them, in the given order; fails the test for a file it cannot read.
TagEditorList readEditors(const std::vector<std::filesystem::path>& files);

/// A tool editor of a folder, with its reading settings.
std::shared_ptr<TagEditor> folderEditor(const std::filesystem::path& folder, bool recursive,
                                        std::optional<std::vector<std::string>> extensions = std::nullopt,
                                        std::optional<std::string> password = std::nullopt);

/// The tag's value as the tool prints it for the file ("-s3"), without the line end; empty when it has none.
std::string toolValue(const std::filesystem::path& file, const std::string& tag);

} // namespace tasktest
