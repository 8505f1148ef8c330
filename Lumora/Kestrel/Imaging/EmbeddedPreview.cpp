#include "Lumora/Kestrel/Imaging/EmbeddedPreview.hpp"

#include "Lumora/Kestrel/Core/KestrelImage.hpp"

#include <exiv2/exiv2.hpp>

#include <mutex>

namespace {

/// While a preview is looked for on this thread, exiv2's complaints about the file are no one's concern; on other
/// threads they go where they went before.
thread_local bool lookingForPreview = false;
Exiv2::LogMsg::Handler otherHandler = nullptr;

void handleMessage(int level, const char* text) {
    if (!lookingForPreview && otherHandler)
        otherHandler(level, text);
}

class LookingForPreview {
public:
    LookingForPreview() { lookingForPreview = true; }
    ~LookingForPreview() { lookingForPreview = false; }
    LookingForPreview(const LookingForPreview&) = delete;
    LookingForPreview& operator=(const LookingForPreview&) = delete;
};

/// Once per process: the XMP toolkit set up before threads parse (it is not safe to set up from two at once), the
/// ISO media files (CR3, HEIF) read, and the messages handled.
void setUpExiv2() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::XmpParser::initialize();
        Exiv2::enableBMFF(true);
        otherHandler = Exiv2::LogMsg::handler();
        Exiv2::LogMsg::setHandler(&handleMessage);
    });
}

/// Whether exiv2 tells by the content that the bytes are of a kind it reads previews from: raw camera files, TIFF,
/// JPEG, Photoshop and EPS files and ISO media pictures; never a video, whatever the file's name.
bool holdsPreviews(const std::string_view bytes) {
    switch (Exiv2::ImageFactory::getType(reinterpret_cast<const Exiv2::byte*>(bytes.data()),
                                         static_cast<long>(bytes.size()))) {
    case Exiv2::ImageType::jpeg:
    case Exiv2::ImageType::exv:
    case Exiv2::ImageType::cr2:
    case Exiv2::ImageType::crw:
    case Exiv2::ImageType::mrw:
    case Exiv2::ImageType::tiff:
    case Exiv2::ImageType::orf:
    case Exiv2::ImageType::rw2:
    case Exiv2::ImageType::raf:
    case Exiv2::ImageType::psd:
    case Exiv2::ImageType::eps:
    case Exiv2::ImageType::bmff:
        return true;
    default:
        return false;
    }
}

int orientationOf(const Exiv2::Image& image) {
    const auto& exif = image.exifData();
    const auto found = exif.findKey(Exiv2::ExifKey("Exif.Image.Orientation"));
    if (found == exif.end() || found->count() == 0)
        return 1;
    const long value = found->toLong();
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
}

} // namespace

std::optional<EmbeddedPreview> EmbeddedPreview::of(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    setUpExiv2();
    const LookingForPreview looking;
    try {
        if (!holdsPreviews(bytes))
            return std::nullopt;
        auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.data()),
                                               static_cast<long>(bytes.size()));
        if (!image.get())
            return std::nullopt;
        image->readMetadata();
        Exiv2::PreviewManager previews(*image);
        const auto list = previews.getPreviewProperties();
        // Listed from the smallest; the largest that decodes is taken.
        for (auto properties = list.rbegin(); properties != list.rend(); ++properties) {
            const Exiv2::PreviewImage preview = previews.getPreviewImage(*properties);
            const QImage picture = QImage::fromData(preview.pData(), static_cast<int>(preview.size()));
            if (!picture.isNull())
                return EmbeddedPreview{picture, orientationOf(*image)};
        }
    } catch (const std::exception&) {
        // What exiv2 cannot parse holds no preview it can give.
    }
    return std::nullopt;
}

QImage EmbeddedPreview::upright() const {
    return KestrelImage::oriented(picture, orientation);
}
