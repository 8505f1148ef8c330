/*
 * Turns JPEG bytes into packed 8-bit rows, reads a JPEG's header alone, and encodes rows back to
 * JPEG, all through libjpeg. The three entry points share one error path: failureManager installs
 * the handlers in a Failure on the heap, setjmp marks the return point, and a fatal error jumps
 * there to destroy the codec and give nothing. Both steps must therefore come before the first
 * libjpeg call.
 */
#include "Platform/BitmapImage.hpp"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform {

namespace {

// Counts pixels of the encoded picture, before any reduction: 134,217,728 of them, which as RGB
// take 384 MiB.
constexpr std::size_t largestPicture = std::size_t{1} << 27;

/// libjpeg reports a fatal error by calling `error_exit`, which must not return: it jumps back to the caller.
struct Failure {
    // Must stay the first member: the handlers get a pointer to this manager and cast it back to
    // the whole Failure.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    int warnings = 0;
};

[[noreturn]] void jumpBack(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<Failure*>(codec->err)->back, 1);
}

/// Prints nothing; counts the warnings (level -1).
void quiet(j_common_ptr codec, int level) {
    if (level < 0)
        ++reinterpret_cast<Failure*>(codec->err)->warnings;
}

jpeg_error_mgr* failureManager(Failure& failure) {
    jpeg_error_mgr* manager = jpeg_std_error(&failure.manager);
    // The overrides come after jpeg_std_error, which fills in every handler with its default.
    manager->error_exit = jumpBack;
    manager->emit_message = quiet;
    return manager;
}

/// The largest reduction (1, 2, 4 or 8) that keeps a picture of `width` × `height` at least the least size.
unsigned reduction(std::uint32_t width, std::uint32_t height, std::uint32_t leastWidth, std::uint32_t leastHeight) {
    unsigned denominator = 1;
    // Rounds up as libjpeg does for reduced sizes. For 4000 × 3000 with a least size of 1000 ×
    // 700, a half gives 2000 × 1500 and a quarter 1000 × 750, but an eighth is only 500 wide, so
    // the result is 4. A least side of 0 never stops the reduction.
    while (denominator < 8 && (width + 2 * denominator - 1) / (2 * denominator) >= leastWidth &&
           (height + 2 * denominator - 1) / (2 * denominator) >= leastHeight)
        denominator *= 2;
    return denominator;
}

/// Sets the codec to read the bytes and reads their header, with the APP1 segments when `keepsApp1`; whether it is a
/// JPEG header. Called where the codec's errors jump back to.
bool readsHeader(jpeg_decompress_struct& codec, std::string_view bytes, bool keepsApp1) {
    // Creation clears the struct but keeps `err`, so the caller sets the error manager first.
    jpeg_create_decompress(&codec);
    // The source reads the bytes in place, so they must outlive the decoding.
    jpeg_mem_src(&codec, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    // Has to be asked before the header is read, since markers nobody asked for are skipped.
    // 0xFFFF is the largest length a segment can state, so none is cut short.
    if (keepsApp1)
        jpeg_save_markers(&codec, JPEG_APP0 + 1, 0xFFFF);
    return jpeg_read_header(&codec, TRUE) == JPEG_HEADER_OK;
}

} // namespace

std::optional<BitmapImage::JpegHeader> BitmapImage::jpegHeader(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    auto failure = std::make_unique<Failure>();
    auto codec = std::make_unique<jpeg_decompress_struct>();
    auto header = std::make_unique<JpegHeader>();
    codec->err = failureManager(*failure);
    if (setjmp(failure->back)) {
        // make_unique has zeroed the codec, so destroying it works even when the jump came before
        // its memory manager existed.
        jpeg_destroy_decompress(codec.get());
        return std::nullopt;
    }
    if (!readsHeader(*codec, bytes, true)) {
        jpeg_destroy_decompress(codec.get());
        return std::nullopt;
    }
    header->width = codec->image_width;
    header->height = codec->image_height;
    // The explicit length keeps the two zero bytes, at which a plain C string would end.
    static constexpr std::string_view exifMark("Exif\0\0", 6);
    for (auto* marker = codec->marker_list; marker; marker = marker->next) {
        const std::string_view data(reinterpret_cast<const char*>(marker->data), marker->data_length);
        // A segment shorter than the mark gives a shorter view and simply differs. APP1 also
        // carries other data, so the mark decides, and the first block that is not empty wins. The
        // text is copied because the marker's memory goes with the codec.
        if (header->exif.empty() && data.substr(0, exifMark.size()) == exifMark)
            header->exif = data.substr(exifMark.size());
    }
    jpeg_destroy_decompress(codec.get());
    return std::move(*header);
}

std::optional<BitmapImage> BitmapImage::fromData(std::string_view bytes, int* warnings, std::uint32_t leastWidth,
                                                 std::uint32_t leastHeight) {
    if (bytes.empty())
        return std::nullopt;
    // After a jump back only heap objects and unchanged locals are used.
    auto failure = std::make_unique<Failure>();
    auto codec = std::make_unique<jpeg_decompress_struct>();
    auto image = std::make_unique<BitmapImage>();
    codec->err = failureManager(*failure);
    if (setjmp(failure->back)) {
        jpeg_destroy_decompress(codec.get());
        return std::nullopt;
    }
    // The size fields hold the picture's size only once the header is read, so the order of the
    // two tests matters. Stopping here comes before any pixel memory is allocated.
    if (!readsHeader(*codec, bytes, false) || std::size_t{codec->image_width} * codec->image_height > largestPicture) {
        jpeg_destroy_decompress(codec.get());
        return std::nullopt;
    }
    // Grey keeps its single component and everything else is asked for as RGB. A conversion
    // libjpeg lacks is a fatal error and ends at the setjmp above.
    if (codec->jpeg_color_space != JCS_GRAYSCALE)
        codec->out_color_space = JCS_RGB;
    if (leastWidth > 0 || leastHeight > 0) {
        // The scale takes effect only when set between reading the header and starting the
        // decompression.
        codec->scale_num = 1;
        codec->scale_denom = reduction(codec->image_width, codec->image_height, leastWidth, leastHeight);
    }
    jpeg_start_decompress(codec.get());
    // The output fields are final after the start and hold the reduced size, which the rows below
    // must be sized by.
    image->width = codec->output_width;
    image->height = codec->output_height;
    image->components = codec->output_components;
    const std::size_t row = std::size_t{image->width} * static_cast<std::size_t>(image->components);
    image->pixels.resize(row * image->height);
    // libjpeg advances output_scanline itself, so each round finds its target row from it.
    while (codec->output_scanline < codec->output_height) {
        JSAMPROW line = image->pixels.data() + row * codec->output_scanline;
        jpeg_read_scanlines(codec.get(), &line, 1);
    }
    jpeg_finish_decompress(codec.get());
    jpeg_destroy_decompress(codec.get());
    // Read after finishing, which can still add warnings. On failure the caller's number is left
    // untouched.
    if (warnings)
        *warnings = failure->warnings;
    return std::move(*image);
}

std::optional<std::string> BitmapImage::jpegData(int quality) const {
    const std::size_t row = std::size_t{width} * static_cast<std::size_t>(components);
    // The encoding loop reads `row` bytes for each line without further checks, so the pixels must
    // fill the size exactly.
    if (width == 0 || height == 0 || (components != 1 && components != 3) || pixels.size() != row * height)
        return std::nullopt;
    auto failure = std::make_unique<Failure>();
    auto codec = std::make_unique<jpeg_compress_struct>();
    // A null buffer of size 0 makes libjpeg allocate one with malloc, which is ours to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    codec->err = failureManager(*failure);
    if (setjmp(failure->back)) {
        jpeg_destroy_compress(codec.get());
        std::free(buffer);
        return std::nullopt;
    }
    jpeg_create_compress(codec.get());
    jpeg_mem_dest(codec.get(), &buffer, &size);
    codec->image_width = width;
    codec->image_height = height;
    codec->input_components = components;
    codec->in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space and reset the quantization tables, so they go after
    // the first and before the quality.
    jpeg_set_defaults(codec.get());
    // Quality is clamped: 0 becomes 1 and 150 becomes 100. TRUE limits the table entries to what
    // baseline JPEG allows.
    jpeg_set_quality(codec.get(), quality < 1 ? 1 : quality > 100 ? 100 : quality, TRUE);
    jpeg_start_compress(codec.get(), TRUE);
    while (codec->next_scanline < codec->image_height) {
        JSAMPROW line = const_cast<JSAMPROW>(pixels.data() + row * codec->next_scanline);
        jpeg_write_scanlines(codec.get(), &line, 1);
    }
    jpeg_finish_compress(codec.get());
    // Only finishing the compression flushes the last bytes and gives `buffer` and `size` their
    // final values.
    std::string data(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(codec.get());
    std::free(buffer);
    return data;
}

} // namespace platform
