#include "Platform/OutputStream.hpp"

namespace platform {

void OutputStream::open() {
    if (status_ == Status::notOpen)
        status_ = doOpen() ? Status::open : Status::error;
}

void OutputStream::close() {
    if (status_ == Status::open)
        status_ = doClose() ? Status::closed : Status::error;
}

std::ptrdiff_t OutputStream::write(const std::uint8_t* bytes, std::size_t length) {
    if (status_ != Status::open)
        return -1;
    const auto written = doWrite(bytes, length);
    if (written < 0)
        status_ = Status::error;
    return written;
}

} // namespace platform
