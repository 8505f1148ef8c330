/*
 * Opens an image in two stages: create settles from the content whether the format is served and
 * builds the exiv2 image, and copyProperties parses the metadata when asked. In both, an exiv2
 * error ends as an empty result instead of leaving the class.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageSource.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivPropertyCodec.hpp"

#include <exiv2/exiv2.hpp>

ImageSource::ImageSource(std::filesystem::path path, std::shared_ptr<Exiv2::Image> image)
    : path_(std::move(path))
    , image_(std::move(image)) {}

std::optional<ImageSource> ImageSource::create(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    prepareExiv2();
    try {
        // Typed by content before any parser sees the file: a video named ".jpg" never reaches exiv2's video parsers.
        if (!isServedImageType(Exiv2::ImageFactory::getType(path.string())))
            return std::nullopt;
        auto image = Exiv2::ImageFactory::open(path.string());
        if (!image.get())
            return std::nullopt;
        // Ownership moves from exiv2's pointer to a shared one, so copies of an ImageSource work
        // on the same image.
        return ImageSource(path, std::shared_ptr<Exiv2::Image>(image.release()));
    } catch (const Exiv2::AnyError&) {
        return std::nullopt;
    }
}

std::string ImageSource::type() const {
    return image_->mimeType();
}

std::optional<ImageProperties> ImageSource::copyProperties() const {
    try {
        readExivMetadata(*image_);
        return readExivProperties(*image_);
    } catch (const Exiv2::AnyError&) {
        return std::nullopt;
    }
}
