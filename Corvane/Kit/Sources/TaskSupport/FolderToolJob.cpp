/*
 * Combines the caller's flags with the folder's own recursion, path filter and password into one
 * tool input, runs it under the task and hands the output back unread.
 */
#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"

#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include <utility>

ETOutput FolderToolJob::run(AbstractTask& task, const TagStorage& folder, ETFileReplacement& replacement) const {
    ETInput input;
    input.progressOnStandardOutput = writesFiles;
    input.addArguments([&](ETInput::ArgumentsMaker& maker) {
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.showsWarnings = showsWarnings;
        maker.overwriteInPlace = true;
        maker.additional = additional;
        // A folder without a recursion setting counts as not recursive.
        maker.recurseSubfolders = folder.recurseSubfolders().value_or(false);
        maker.filePathFilter = folder.filePathFilter();
        maker.password = folder.source().password();
        maker.sourceURL = replacement.toolURL(folder);
        maker.forceExecute = true;
    });
    auto output = ToolJobRunner::run(task, std::move(input));
    // Comes after the run because the job works on the URL this replacement gave it.
    replacement.restore();
    return output;
}
