#include "Platform/MemoryOutputStream.hpp"

#include <limits>

namespace platform {

std::ptrdiff_t MemoryOutputStream::doWrite(const std::uint8_t* bytes, std::size_t length) {
    if (length > static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) ||
        length > data_.max_size() - data_.size())
        return -1;
    data_.append(reinterpret_cast<const char*>(bytes), length);
    return static_cast<std::ptrdiff_t>(length);
}

} // namespace platform
