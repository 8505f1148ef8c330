#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"

#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <memory>

ETOutput runFolderToolJob(AbstractTask& task, const TagStorage& folder, const std::vector<std::string>& additional,
                          bool ignoreMinorErrors) {
    ETInput input;
    input.addArguments(std::vector<TagStorage>{folder}, [&](const TagStorage& storage, ETInput::ArgumentsMaker& maker) {
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = true;
        maker.additional = additional;
        maker.recurseSubfolders = storage.recurseSubfolders().value_or(false);
        maker.filePathFilter = storage.filePathFilter();
        maker.password = storage.source().password();
        maker.sourceURL = storage.source().url();
        maker.forceExecute = true;
    });
    input.onProgressHandler = [weakTask = task.weak_from_this()](ETProcess& process) {
        if (const auto strongTask = weakTask.lock())
            strongTask->setProgress(process.output().progress);
    };
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    return ToolJobRunner::run(input);
}
