/*
 * Deletes the metadata of every source in a single tool run, enclosed by an ETFileReplacement that
 * is made first. One refused target stops the whole job before the tool starts.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETMetadataCleaner.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

void ETMetadataCleaner::clean() const {
    if (storageSources.empty())
        throw ReadError::noFileProvided();
    ETFileReplacement replacement(ETFileReplacement::targets(storageSources));
    if (const auto refused = replacement.refusals(); !refused.empty())
        throw ETError(refused);
    auto input = makeSourceCommands(storageSources, [&](std::size_t index, ETInput::ArgumentsMaker& maker) {
        maker.additional = {"-all="};
        maker.enableCorrection = enableCorrection;
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = overrideInPlace;
        if (!storageSources[index].isFolder())
            maker.sourceURL = replacement.toolURL(storageSources[index].url());
    });
    input.progressOnStandardOutput = true;
    const auto output = ETProcess::runOnce(input);
    // Comes before the error check, which may throw: files the tool did replace need their times
    // and attributes back even when others failed.
    replacement.restore();
    output.throwIfErrors();
}
