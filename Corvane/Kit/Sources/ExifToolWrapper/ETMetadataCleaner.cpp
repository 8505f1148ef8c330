#include "Corvane/Kit/Sources/ExifToolWrapper/ETMetadataCleaner.hpp"

#include "Corvane/Kit/Sources/Tagwright/ETProcess+CV.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

void ETMetadataCleaner::clean() const {
    if (storageSources.empty())
        throw ReadError::noFileProvided();
    ETInput input;
    input.addArguments(storageSources, [&](const TagStorageSource& source, ETInput::ArgumentsMaker& maker) {
        maker.additional = {"-all="};
        maker.enableCorrection = enableCorrection;
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = overrideInPlace;
        maker.password = source.password();
        maker.sourceURL = source.url();
        maker.forceExecute = true;
    });
    input.onEndHandler = [](ETProcess& process) { debugProcessOutputIfEnabled(process); };
    ETProcess::runOnce(input).throwIfErrors();
}
