#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageReader.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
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

} // namespace

ETEmbeddedImageReader::ReadError ETEmbeddedImageReader::ReadError::imageIsMissing(const std::filesystem::path& file,
                                                                                  ImageSource source) {
    return ReadError(TL("EmbeddedImageIsMissing", file.string(), kindName(source)));
}

ETEmbeddedImageReader::ReadError ETEmbeddedImageReader::ReadError::unreadableImage(const std::filesystem::path& file,
                                                                                   ImageSource source) {
    return ReadError(TL("EmbeddedImageIsUnreadable", kindName(source), file.string()));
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
        maker.additional = {toolOption(imageSource), "-b"};
        maker.ignoreMinorErrors = ignoreMinorErrors;
    });
    const auto output = ETProcess::runOnce(input);
    output.throwIfErrors();
    if (output.binaryData.empty())
        throw ReadError::imageIsMissing(storageSource->url(), imageSource);
    if (!platform::BitmapImage::fromData(output.binaryData))
        throw ReadError::unreadableImage(storageSource->url(), imageSource);
    return output.binaryData;
}

platform::BitmapImage ETEmbeddedImageReader::read() const {
    return *platform::BitmapImage::fromData(readData());
}
