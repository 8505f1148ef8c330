/*
 * Takes one image out of a file with a single tool job and has the decoder pool check its bytes
 * before they are handed on. The check of the source, the tool's errors, an empty output and the
 * decoder's answer are gone through in that order, each with its own error, so returned bytes have
 * passed all four. The helpers turn the image kind into the tool's option, a name ending and the
 * localized name that the error texts carry.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageReader.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/DecoderPool.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

namespace {

std::string kindName(ETEmbeddedImageReader::ImageSource source) {
    switch (source) {
    case ETEmbeddedImageReader::ImageSource::jpegFromRaw:
        return TL("EmbeddedImageKindJPEGFromRaw");
    case ETEmbeddedImageReader::ImageSource::previewImage:
        return TL("EmbeddedImageKindPreview");
    default:
        return TL("EmbeddedImageKindThumbnail");
    }
}

/// Why the decoder could not check an image; none when it answered.
std::optional<std::string> uncheckedReason(const platform::DecoderPool::Result& result) {
    using Failure = platform::DecoderPool::Failure;
    // A failure of the decoder itself settles the reason; only `none` leaves the switch, so that
    // the answer below is looked at.
    switch (result.failure) {
    case Failure::timedOut:
        return TL("EmbeddedImageCheckTimedOut");
    case Failure::crashed:
    case Failure::ended:
        return TL("EmbeddedImageCheckCrashed");
    case Failure::notStarted:
        return TL("EmbeddedImageCheckNotStarted");
    case Failure::none:
        break;
    }
    // An image found too large counts as unchecked, not as unreadable, and the text gives its full
    // width and height.
    if (result.answer && result.answer->status == platform::PictureAnswer::Status::tooLarge)
        return TL("EmbeddedImageCheckTooLarge", std::to_string(result.answer->fullWidth),
                  std::to_string(result.answer->fullHeight));
    return std::nullopt;
}

} // namespace

ETEmbeddedImageReader::ReadError ETEmbeddedImageReader::ReadError::imageIsMissing(const std::filesystem::path& file,
                                                                                  ImageSource source) {
    return ReadError(TL("EmbeddedImageIsMissing", file.string(), kindName(source)));
}

ETEmbeddedImageReader::ReadError ETEmbeddedImageReader::ReadError::unreadableImage(const std::filesystem::path& file,
                                                                                   ImageSource source) {
    return ReadError(TL("EmbeddedImageIsUnreadable", kindName(source), file.string()));
}

ETEmbeddedImageReader::ReadError ETEmbeddedImageReader::ReadError::uncheckedImage(const std::filesystem::path& file,
                                                                                  ImageSource source,
                                                                                  const std::string& reason) {
    return ReadError(TL("EmbeddedImageIsUnchecked", kindName(source), file.string(), reason));
}

std::string ETEmbeddedImageReader::toolOption(ImageSource source) {
    switch (source) {
    case ImageSource::jpegFromRaw:
        return "-JpgFromRaw";
    case ImageSource::previewImage:
        return "-PreviewImage";
    default:
        return "-ThumbnailImage";
    }
}

// The spelling differs from the tool's option: jpegFromRaw gives "JPEGFromRaw" here, but
// "-JpgFromRaw" there.
std::string ETEmbeddedImageReader::suffix(ImageSource source) {
    switch (source) {
    case ImageSource::jpegFromRaw:
        return "JPEGFromRaw";
    case ImageSource::previewImage:
        return "PreviewImage";
    default:
        return "Thumbnail";
    }
}

std::string ETEmbeddedImageReader::readData() const {
    if (!storageSource)
        throw ReadError::noFileProvided();
    const auto input = makeSourceCommands({*storageSource}, [&](std::size_t, ETInput::ArgumentsMaker& maker) {
        // With "-b" the tool prints the image's raw bytes instead of a line describing them.
        maker.additional = {toolOption(imageSource), "-b"};
        maker.ignoreMinorErrors = ignoreMinorErrors;
        // With documents embedded in the file, the tool prints the image once for each group that holds it.
        maker.extractsEmbedded = false;
    });
    const auto output = ETProcess::runOnce(input);
    // The tool's errors come first, so that an empty output below means a missing image and not a
    // failed job.
    output.throwIfErrors();
    if (output.binaryData.empty())
        throw ReadError::imageIsMissing(storageSource->url(), imageSource);
    // The bytes are checked apart from this process: a small image may declare a picture of gigabytes.
    const auto checked = platform::DecoderPool::decode(
        platform::PictureRequest::ofBytes(platform::PictureRequest::Kind::check, 0, output.binaryData));
    // This has to stand before the next test: a decoder that timed out would otherwise be reported
    // as an image that cannot be decoded.
    if (const auto reason = uncheckedReason(checked))
        throw ReadError::uncheckedImage(storageSource->url(), imageSource, *reason);
    // A missing answer without any failure is treated like an answer that is no picture.
    if (!checked.answer || checked.answer->status != platform::PictureAnswer::Status::picture)
        throw ReadError::unreadableImage(storageSource->url(), imageSource);
    return output.binaryData;
}
