#include "Corvane/Kit/Sources/TaskSupport/FolderToolJob.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ToolJobRunner.hpp"

#include <utility>

ETOutput runFolderToolJob(AbstractTask& task, const TagStorage& folder, const std::vector<std::string>& additional,
                          bool ignoreMinorErrors) {
    ETFileReplacement replacement({ETFileReplacement::target(folder)});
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
    auto output = ToolJobRunner::run(task, std::move(input));
    replacement.restore();
    return output;
}
