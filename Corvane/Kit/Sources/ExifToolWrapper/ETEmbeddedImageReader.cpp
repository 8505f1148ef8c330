#include "Corvane/Kit/Sources/ExifToolWrapper/ETEmbeddedImageReader.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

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
    if (!platform::BitmapImage::fromData(output.binaryData))
        throw ReadError::unreadableImage();
    return output.binaryData;
}

platform::BitmapImage ETEmbeddedImageReader::read() const {
    return *platform::BitmapImage::fromData(readData());
}
