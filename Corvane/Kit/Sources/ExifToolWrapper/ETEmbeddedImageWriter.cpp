/*
 * Writes or removes the thumbnail of all the sources in one tool job. The image is first put in a
 * temporary file, the targets are then taken by an ETFileReplacement, and the tool runs on the
 * paths that it gives out.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageWriter.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/TemporaryFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <filesystem>

void ETEmbeddedImageWriter::write() const {
    if (storageSources.empty())
        throw WriteError::noFileProvided();
    std::optional<std::filesystem::path> imageFile;
    if (image) {
        const auto data = image->jpegData(jpegQuality);
        if (!data)
            throw WriteError::imageDataInvalid();
        // `imageFile` is set as soon as the file exists, so a failed write still finds it to
        // remove.
        try {
            imageFile = platform::makeTemporaryFile("thumbnail-", ".jpg");
            platform::writeFileAtomically(*imageFile, *data, 0600);
        } catch (const std::exception&) {
            if (imageFile) {
                std::error_code ignored;
                std::filesystem::remove(*imageFile, ignored);
            }
            throw WriteError::copyOnDiskFailed();
        }
    }
    // "<=" makes the tool read the value from the file; "=" with nothing after it deletes the tag.
    const std::string argument = imageFile ? "-ThumbnailImage<=" + imageFile->string() : "-ThumbnailImage=";
    ETFileReplacement replacement(ETFileReplacement::targets(storageSources));
    auto input = makeSourceCommands(storageSources, [&](std::size_t index, ETInput::ArgumentsMaker& maker) {
        maker.additional = {argument};
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.overwriteInPlace = overwriteInPlace;
        if (!storageSources[index].isFolder())
            maker.sourceURL = replacement.toolURL(storageSources[index].url());
    });
    input.progressOnStandardOutput = true;
    std::exception_ptr failure;
    try {
        if (const auto refused = replacement.refusals(); !refused.empty())
            throw ETError(refused);
        const auto output = ETProcess::runOnce(input);
        // Restoring comes before the errors are thrown, so files written beside a failing one
        // still get their times, attributes and links back.
        replacement.restore();
        output.throwIfErrors();
    } catch (...) {
        // Held back until the temporary image is removed.
        failure = std::current_exception();
    }
    if (imageFile) {
        std::error_code ignored;
        std::filesystem::remove(*imageFile, ignored);
    }
    if (failure)
        std::rethrow_exception(failure);
}
