#include "Corvane/Kit/Sources/ExifToolWrapper/ETMetadataCleaner.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

void ETMetadataCleaner::clean() const {
    if (storageSources.empty())
        throw ReadError::noFileProvided();
    const auto input = makeSourceCommands(storageSources, [&](std::size_t, ETInput::ArgumentsMaker& maker) {
        maker.additional = {"-all="};
        maker.enableCorrection = enableCorrection;
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = overrideInPlace;
    });
    ETProcess::runOnce(input).throwIfErrors();
}
