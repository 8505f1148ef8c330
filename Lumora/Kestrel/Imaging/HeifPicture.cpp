/*
 * Reads HEIF pictures from memory through libheif's C interface. Both the size and the decoded
 * picture start from a fresh context, from which the primary image's handle is taken; the handle
 * alone answers the size, while the picture needs a decode to interleaved RGB. Owning pointers
 * release the libheif objects on every return path, and errors come back as an empty result.
 */
#include "Lumora/Kestrel/Imaging/HeifPicture.hpp"

#include <QImageReader>

#include <libheif/heif.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

struct ContextRelease {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
    void operator()(heif_image* image) const { heif_image_release(image); }
};
using Context = std::unique_ptr<heif_context, ContextRelease>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;
using Image = std::unique_ptr<heif_image, ImageRelease>;

/// The primary image's handle; the context must outlive it and the bytes both.
Handle primaryImage(const Context& context, const QByteArray& bytes) {
    // The context refers to the caller's bytes instead of copying them, so they must stay
    // unchanged while it is in use.
    if (!context || bytes.isEmpty() ||
        heif_context_read_from_memory_without_copy(context.get(), bytes.constData(),
                                                   static_cast<std::size_t>(bytes.size()), nullptr)
                .code != heif_error_Ok)
        return nullptr;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(context.get(), &handle).code != heif_error_Ok)
        return nullptr;
    return Handle(handle);
}

} // namespace

bool HeifPicture::isHeif(const QByteArray& head) {
    // Capping the length at 64 also keeps the conversion to int in range for a large array.
    const auto type = heif_check_filetype(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                          static_cast<int>(std::min<qsizetype>(head.size(), 64)));
    // libheif takes only some main brands for sure ("heic", "avif"); others, "mif1" above all, it leaves open, and
    // reading the file decides.
    return type != heif_filetype_no;
}

std::optional<QSize> HeifPicture::size(const QByteArray& bytes) {
    const Context context(heif_context_alloc());
    const Handle handle = primaryImage(context, bytes);
    if (!handle)
        return std::nullopt;
    const QSize size(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    if (!size.isValid() || size.isEmpty())
        return std::nullopt;
    return size;
}

std::optional<QImage> HeifPicture::image(const QByteArray& bytes) {
    // Declared before the handle, so that it is destroyed after it.
    const Context context(heif_context_alloc());
    const Handle handle = primaryImage(context, bytes);
    if (!handle)
        return std::nullopt;
    const qint64 width = heif_image_handle_get_width(handle.get());
    const qint64 height = heif_image_handle_get_height(handle.get());
    // The limit is in megabytes, shifted to bytes; 0 means no limit. At 256 it is 268,435,456
    // bytes, so 10000 x 9000 pixels at 3 bytes each (270,000,000) are refused before any decoding.
    // The 64-bit sides keep the product from overflowing an int.
    const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
    if (width <= 0 || height <= 0 || (limit > 0 && width * height * 3 > limit))
        return std::nullopt;
    heif_image* decoded = nullptr;
    if (heif_decode_image(handle.get(), &decoded, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code !=
        heif_error_Ok)
        return std::nullopt;
    const Image image(decoded);
    int stride = 0;
    const std::uint8_t* pixels = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int decodedWidth = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int decodedHeight = heif_image_get_height(image.get(), heif_channel_interleaved);
    // Rows may be padded, so the stride can exceed three bytes per pixel but must not fall short
    // of it.
    if (!pixels || decodedWidth <= 0 || decodedHeight <= 0 || stride < decodedWidth * 3)
        return std::nullopt;
    // A view of libheif's pixels, copied before they go.
    return QImage(pixels, decodedWidth, decodedHeight, stride, QImage::Format_RGB888).copy();
}
