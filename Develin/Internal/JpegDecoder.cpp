/*
 * Decodes a JPEG in memory with libjpeg and turns the result by its Exif orientation. libjpeg
 * reports fatal errors through a callback that must not return, so that callback jumps back into
 * decodeJpeg, which then returns nothing. Warnings go to a second callback, which sets a flag
 * checked once all rows are read.
 */
#include "Develin/Internal/JpegDecoder.hpp"

#include "Develin/Internal/ExifOrientation.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
// libjpeg's header needs FILE and size_t declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace develin {

namespace {

// 134,217,728 pixels, which at three bytes each is 384 MiB of output.
constexpr std::size_t maximumPixels = std::size_t{1} << 27;
constexpr unsigned char exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};

struct ErrorManager {
    // Must stay the first member: the callbacks get a pointer to it and cast that to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool endedEarly;
};

// Replaces libjpeg's default handler, which would end the process.
[[noreturn]] void leaveOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

/// Warnings are not printed; the one that says the data ended before the picture did is remembered.
void noteMessage(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    if (level < 0 && errors->base.msg_code == JWRN_JPEG_EOF)
        errors->endedEarly = true;
}

struct DecompressorRelease {
    void operator()(jpeg_decompress_struct* info) const {
        jpeg_destroy_decompress(info);
        delete info;
    }
};

std::uint16_t orientationOf(const jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        // APP1 segments also carry other data, such as XMP, so those without the Exif header are
        // passed over.
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < sizeof exifHeader ||
            std::memcmp(marker->data, exifHeader, sizeof exifHeader) != 0)
            continue;
        return exifOrientation({marker->data + sizeof exifHeader, marker->data_length - sizeof exifHeader});
    }
    return 1;
}

} // namespace

std::optional<RGBBitmap> decodeJpeg(const std::uint8_t* bytes, std::size_t size, bool asStored) {
    static_assert(sizeof(unsigned long) >= sizeof(std::size_t));
    if (!bytes || size == 0)
        return std::nullopt;
    // Only what lives on the heap or stays unchanged is touched after a jump back to setjmp.
    const auto errors = std::make_unique<ErrorManager>();
    // Declared after the error manager so that it is destroyed before it, while its err pointer is
    // still valid. The zeroed struct can be destroyed even if creation fails.
    const std::unique_ptr<jpeg_decompress_struct, DecompressorRelease> info(new jpeg_decompress_struct{});
    const auto bitmap = std::make_unique<RGBBitmap>();
    info->err = jpeg_std_error(&errors->base);
    errors->base.error_exit = leaveOnError;
    errors->base.emit_message = noteMessage;
    // Has to precede the first libjpeg call that can fail, or the jump would have no target.
    if (setjmp(errors->jump))
        return std::nullopt;
    jpeg_create_decompress(info.get());
    jpeg_mem_src(info.get(), bytes, static_cast<unsigned long>(size));
    // libjpeg discards these segments unless told before the header is read; 0xffff keeps them at
    // full length.
    jpeg_save_markers(info.get(), JPEG_APP0 + 1, 0xffff);
    // The size is checked from the header alone, before memory for the pixels is reserved.
    if (jpeg_read_header(info.get(), TRUE) != JPEG_HEADER_OK ||
        std::size_t{info->image_width} * info->image_height > maximumPixels)
        return std::nullopt;
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info.get());
    // Three components are what make each row fit the stride of width times 3 set below.
    if (info->output_components != 3 || info->output_width == 0 || info->output_height == 0)
        return std::nullopt;
    bitmap->width = info->output_width;
    bitmap->height = info->output_height;
    bitmap->stride = std::size_t{bitmap->width} * 3;
    bitmap->pixels.resize(bitmap->stride * bitmap->height);
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = bitmap->pixel(0, info->output_scanline);
        if (jpeg_read_scanlines(info.get(), &row, 1) != 1)
            return std::nullopt;
    }
    // libjpeg fills in the rest of a cut-off picture and carries on, so only this flag tells it
    // from a complete one.
    if (errors->endedEarly)
        return std::nullopt;
    // Read before finishing, which releases the saved markers.
    const std::uint16_t orientation = asStored ? 1 : orientationOf(*info);
    jpeg_finish_decompress(info.get());
    return orientedBitmap(*bitmap, orientation);
}

} // namespace develin
