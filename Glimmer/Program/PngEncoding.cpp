#include "Glimmer/Program/PngEncoding.hpp"

#include <png.h>

#include <csetjmp>
#include <memory>
#include <vector>

namespace {

/// zlib's level 3 of 9: most of the time of the higher levels goes into a few per cent of the size.
constexpr int compressionLevel = 3;
/// One filter for every row: trying the five on each row costs a tenth of a thumbnail's whole run, for a few per cent
/// of its size (and the desktop writes the entries of its cache itself).
constexpr int rowFilter = PNG_FILTER_SUB;

/// Whether every pixel of the picture is opaque.
bool isOpaque(const QImage& image) {
    if (!image.hasAlphaChannel())
        return true;
    const QImage words = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < words.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(words.constScanLine(y));
        for (int x = 0; x < words.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

void append(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flushNothing(png_structp) {}

/// The PNG structures of one write, destroyed with it.
struct Writer {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Writer() { png_destroy_write_struct(&png, &info); }
    Writer() = default;
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
};

} // namespace

std::optional<std::string> PngEncoding::of(const QImage& image) {
    if (image.isNull())
        return std::nullopt;
    const bool opaque = isOpaque(image);
    const QImage pixels = image.convertToFormat(opaque ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
    std::vector<png_bytep> rows(static_cast<std::size_t>(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(pixels.constScanLine(y));
    // After a jump back from libpng only the heap objects and the unchanged locals are used.
    auto bytes = std::make_unique<std::string>();
    auto writer = std::make_unique<Writer>();
    if (!writer->info)
        return std::nullopt;
    if (setjmp(png_jmpbuf(writer->png)))
        return std::nullopt;
    png_set_write_fn(writer->png, bytes.get(), append, flushNothing);
    png_set_compression_level(writer->png, compressionLevel);
    png_set_filter(writer->png, PNG_FILTER_TYPE_BASE, rowFilter);
    png_set_IHDR(writer->png, writer->info, static_cast<png_uint_32>(pixels.width()),
                 static_cast<png_uint_32>(pixels.height()), 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer->png, writer->info);
    png_write_image(writer->png, rows.data());
    png_write_end(writer->png, nullptr);
    return std::move(*bytes);
}
