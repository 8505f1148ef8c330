#include "Develin/Internal/LibRawProcessor.hpp"

#include "Develin/Internal/TiffImageData.hpp"

#include <cstdint>

namespace develin {

/// LibRaw with a look at where it found the thumbnail.
class LibRawProcessor::Decoder : public LibRaw {
public:
    using LibRaw::LibRaw;
    INT64 thumbnailOffset() const { return libraw_internal_data.internal_data.toffset; }
    const unpacker_data_t& unpacker() const { return libraw_internal_data.unpacker_data; }
};

namespace {

/// Raw data keeps about a bit a pixel even compressed: one byte stored for more pixels than these holds no image.
constexpr std::uint64_t pixelsPerByteAtMost = 64;

void ignoreMemoryError(void*, const char*, const char*) {}

} // namespace

LibRawProcessor::LibRawProcessor()
    : raw_(std::make_unique<Decoder>(LIBRAW_OPTIONS_NONE)) {
    raw_->set_memerror_handler(ignoreMemoryError, nullptr);
    raw_->set_dataerror_handler(noteDataError, this);
    raw_->imgdata.params.output_bps = 8;
}

LibRawProcessor::~LibRawProcessor() {
    raw_->recycle();
}

LibRaw* LibRawProcessor::operator->() const {
    return raw_.get();
}

void LibRawProcessor::noteDataError(void* processor, const char*, int offset) {
    // LibRaw reports the end of the data with a negative offset, damaged bytes with their offset.
    if (offset < 0)
        static_cast<LibRawProcessor*>(processor)->truncated_ = true;
}

int LibRawProcessor::open(std::string_view data) {
    if (data.empty())
        return LIBRAW_IO_ERROR;
    data_ = data;
    // LibRaw only reads the buffer; its interface just lacks the const.
    return raw_->open_buffer(const_cast<char*>(data.data()), data.size());
}

bool LibRawProcessor::thumbnailInsideData() const {
    const INT64 offset = raw_->thumbnailOffset();
    const std::size_t length = raw_->imgdata.thumbnail.tlength;
    return offset >= 0 && static_cast<std::uint64_t>(offset) <= data_.size() && length <= data_.size() - offset;
}

bool LibRawProcessor::holdsImageData() const {
    const unpacker_data_t& unpacker = raw_->unpacker();
    if (unpacker.data_offset < 0)
        return true;
    const auto offset = static_cast<std::uint64_t>(unpacker.data_offset);
    auto stored = storedTiffImageBytes(data_, offset);
    if (!stored && unpacker.data_size > 0 && offset + unpacker.data_size > data_.size())
        stored = offset < data_.size() ? data_.size() - offset : 0;
    const libraw_image_sizes_t& sizes = raw_->imgdata.sizes;
    return !stored || *stored * pixelsPerByteAtMost >= std::uint64_t{sizes.raw_width} * sizes.raw_height;
}

} // namespace develin
