/*
 * Decodes a JPEG in memory with libjpeg, counting warnings and discarding the pixels; a fatal
 * error jumps out of the library and becomes an empty result.
 */
#include "Support/JpegCheck.hpp"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>
// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace testsupport {

namespace {

struct Failure {
    // Must stay the first member: the callbacks get only a pointer to it and cast that back to the
    // whole Failure.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    int warnings = 0;
};

[[noreturn]] void jumpBack(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<Failure*>(codec->err)->back, 1);
}

void countWarning(j_common_ptr codec, int level) {
    // Corrupt data arrives as level -1; trace messages have levels from 0 up and are not counted.
    if (level < 0)
        ++reinterpret_cast<Failure*>(codec->err)->warnings;
}

} // namespace

std::optional<int> jpegDecodingWarnings(std::string_view bytes) {
    auto failure = std::make_unique<Failure>();
    auto codec = std::make_unique<jpeg_decompress_struct>();
    codec->err = jpeg_std_error(&failure->manager);
    failure->manager.error_exit = jumpBack;
    failure->manager.emit_message = countWarning;
    std::vector<JSAMPLE> row;
    // Gives 0 on the first pass; a fatal error in a libjpeg call below lands here again with 1.
    // The row is declared above, so the jump skips no destructor.
    if (setjmp(failure->back)) {
        jpeg_destroy_decompress(codec.get());
        return std::nullopt;
    }
    jpeg_create_decompress(codec.get());
    jpeg_mem_src(codec.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(codec.get(), TRUE);
    jpeg_start_decompress(codec.get());
    row.resize(static_cast<std::size_t>(codec->output_width) * static_cast<std::size_t>(codec->output_components));
    while (codec->output_scanline < codec->output_height) {
        JSAMPROW line = row.data();
        jpeg_read_scanlines(codec.get(), &line, 1);
    }
    jpeg_finish_decompress(codec.get());
    jpeg_destroy_decompress(codec.get());
    return failure->warnings;
}

} // namespace testsupport
