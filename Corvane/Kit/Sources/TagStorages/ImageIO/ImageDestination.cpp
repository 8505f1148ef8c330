#include "Corvane/Kit/Sources/TagStorages/ImageIO/ImageDestination.hpp"

#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivPropertyCodec.hpp"

#include "Platform/FileContents.hpp"

#include <array>
#include <exiv2/exiv2.hpp>

namespace {

// The formats whose metadata exiv2 rewrites in place (raw formats built on TIFF included).
constexpr std::array writableTypes = {"image/jpeg", "image/tiff",  "image/png",         "image/webp",
                                      "image/jp2",  "image/x-exv", "image/x-canon-cr2", "image/x-olympus-orf"};

} // namespace

std::optional<ImageDestination> ImageDestination::create(const std::string& type) {
    for (const auto* writable : writableTypes)
        if (type == writable)
            return ImageDestination(type);
    return std::nullopt;
}

void ImageDestination::addImage(const ImageSource& source, ImagePropertyChanges properties) {
    source_ = source;
    properties_ = std::move(properties);
}

std::optional<std::string> ImageDestination::finalize() const {
    if (!source_ || source_->type() != type_)
        return std::nullopt;
    const auto bytes = platform::readFileContents(source_->path());
    if (!bytes || bytes->empty())
        return std::nullopt;
    prepareExiv2();
    try {
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes->data()),
                                               static_cast<long>(bytes->size()));
        if (!image.get())
            return std::nullopt;
        image->readMetadata();
        mergeExivProperties(*image, properties_);
        image->writeMetadata();
        auto& io = image->io();
        if (io.open() != 0)
            return std::nullopt;
        const auto size = io.size();
        std::string result(size, '\0');
        io.seek(0, Exiv2::BasicIo::beg);
        const long read = io.read(reinterpret_cast<Exiv2::byte*>(result.data()), static_cast<long>(size));
        io.close();
        if (read != static_cast<long>(size))
            return std::nullopt;
        return result;
    } catch (const Exiv2::AnyError&) {
        return std::nullopt;
    }
}
