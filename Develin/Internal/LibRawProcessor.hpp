#pragma once

#include <libraw/libraw.h>

#include <memory>
#include <string_view>

namespace develin {

/// One LibRaw processor of its own for one call: on the heap, 8-bit output, silent on damaged data (it notes when
/// the data ended early instead); recycled and destroyed when the object goes, whichever way the call ends.
class LibRawProcessor {
public:
    LibRawProcessor();
    ~LibRawProcessor();
    LibRawProcessor(const LibRawProcessor&) = delete;
    LibRawProcessor& operator=(const LibRawProcessor&) = delete;

    LibRaw* operator->() const;
    libraw_output_params_t& params() const { return operator->()->imgdata.params; }

    /// LibRaw's open_buffer over the bytes, which must outlive the processor; LibRaw's status (0 on success).
    int open(std::string_view data);

    /// Whether LibRaw met the end of the data while it still needed bytes.
    bool truncated() const { return truncated_; }
    /// Whether the thumbnail that open() found lies wholly inside the data (LibRaw reads it unchecked).
    bool thumbnailInsideData() const;
    /// Whether the raw image that open() found can have a picture: false when the bytes the file stores for it (its
    /// strips or tiles, else what LibRaw's data size claims past the end of the data) are far too few for its pixels,
    /// which LibRaw develops without a word into a flat picture.
    bool holdsImageData() const;

private:
    class Decoder;
    static void noteDataError(void* processor, const char* file, int offset);

    std::unique_ptr<Decoder> raw_;
    std::string_view data_;
    bool truncated_ = false;
};

/// A processed image made by LibRaw, released with LibRaw's own call.
struct ProcessedImageRelease {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageRelease>;

} // namespace develin
