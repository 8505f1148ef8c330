#include "Lumora/FileBrowser/RawFilePicture.hpp"

#include "Develin/LibRawUtility.hpp"
#include "Lumora/Kestrel/Core/EmbeddedPreview.hpp"
#include "Platform/FileContents.hpp"

#include <semaphore>
#include <system_error>

namespace {

std::optional<RGBBitmap> develinDecode(std::string_view data, RawFilePicture::Scale scale) {
    return scale == RawFilePicture::Scale::half ? LibRawUtility::preview2FromData(data)
                                                : LibRawUtility::preview4FromData(data);
}

RawFilePicture::Decoder& decoder() {
    static RawFilePicture::Decoder installed = develinDecode;
    return installed;
}

std::counting_semaphore<RawFilePicture::maxConcurrentDecodes>& decodeSlots() {
    static std::counting_semaphore<RawFilePicture::maxConcurrentDecodes> free(RawFilePicture::maxConcurrentDecodes);
    return free;
}

/// Holds one decode slot for its life.
class DecodeSlot {
public:
    DecodeSlot() { decodeSlots().acquire(); }
    ~DecodeSlot() { decodeSlots().release(); }
    DecodeSlot(const DecodeSlot&) = delete;
    DecodeSlot& operator=(const DecodeSlot&) = delete;
};

bool isTakeable(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return !error && size <= RawFilePicture::maxFileBytes;
}

} // namespace

std::optional<QImage> RawFilePicture::picture(const std::filesystem::path& file, Scale scale) {
    if (!isTakeable(file))
        return std::nullopt;
    const DecodeSlot slot;
    const auto bytes = platform::readFileContents(file);
    if (!bytes || bytes->size() > maxFileBytes)
        return std::nullopt;
    std::optional<RGBBitmap> bitmap = decoder()(*bytes, scale);
    if (!bitmap)
        bitmap = LibRawUtility::embeddedPreviewFromData(*bytes);
    if (!bitmap) {
        if (const auto preview = EmbeddedPreview::of(*bytes))
            return preview->upright();
        return std::nullopt;
    }
    if ( bitmap->width == 0 || bitmap->height == 0 || bitmap->stride < std::size_t{bitmap->width} * 3 ||
        bitmap->pixels.size() < bitmap->stride * bitmap->height)
        return std::nullopt;
    const QImage view(bitmap->pixels.data(), static_cast<int>(bitmap->width), static_cast<int>(bitmap->height),
                      static_cast<qsizetype>(bitmap->stride), QImage::Format_RGB888);
    return view.copy();
}

RawFilePicture::Decoder RawFilePicture::setDecoder(Decoder replacement) {
    Decoder previous = std::move(decoder());
    decoder() = replacement ? std::move(replacement) : Decoder(develinDecode);
    return previous;
}
