/*
 * Turns a raw camera file into a picture by checking the file, waiting for a decode slot and then
 * calling the installed decoder, which by default sends a request to the decoder program. The
 * slots and the installed decoder are function-local statics shared by the whole process. An empty
 * result and a null image both reach the caller as none.
 */
#include "Lumora/FileBrowser/RawFilePicture.hpp"

#include "Lumora/Kestrel/Core/IsolatedDecoder.hpp"

#include <semaphore>
#include <system_error>

namespace {

std::optional<QImage> isolatedDecode(const std::filesystem::path& file, RawFilePicture::Scale scale) {
    const int reduction = scale == RawFilePicture::Scale::half ? 2 : 4;
    auto decoded =
        IsolatedDecoder::decode(platform::PictureRequest::ofFile(platform::PictureRequest::Kind::raw, reduction, file));
    if (!decoded || decoded->picture.isNull())
        return std::nullopt;
    return std::move(decoded->picture);
}

RawFilePicture::Decoder& decoder() {
    static RawFilePicture::Decoder installed = isolatedDecode;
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

// The overloads with an error code keep a missing or unreadable file from throwing; it is simply
// not takeable. A file of exactly maxFileBytes passes.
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
    // Taken after the file check, so a refused file does not wait, and held until return, so the
    // slot is freed even when the decoder throws.
    const DecodeSlot slot;
    auto image = decoder()(file, scale);
    if (!image || image->isNull())
        return std::nullopt;
    return image;
}

RawFilePicture::Decoder RawFilePicture::setDecoder(Decoder replacement) {
    Decoder previous = std::move(decoder());
    // An empty replacement puts the isolated decoder back, so picture does not meet an empty
    // function.
    decoder() = replacement ? std::move(replacement) : Decoder(isolatedDecode);
    return previous;
}
