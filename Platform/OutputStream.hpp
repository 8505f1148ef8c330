#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// A byte sink in the manner of Foundation's output streams: opened once, fed in small write requests, closed.
class OutputStream {
public:
    enum class Status { notOpen, open, closed, error };

    virtual ~OutputStream() = default;

    Status status() const { return status_; }

    /// Opens a stream that is not open yet; any other status is left as it is.
    void open();
    /// Closes an open stream; any other status is left as it is.
    void close();

    /// Hands over bytes and answers how many were taken, or -1 when the stream is not open or failed.
    std::ptrdiff_t write(const std::uint8_t* bytes, std::size_t length);

protected:
    /// Called by open(); answers whether the stream is now usable.
    virtual bool doOpen() { return true; }
    /// Called by close(); answers whether everything written reached its place.
    virtual bool doClose() { return true; }
    /// Takes up to `length` bytes and answers how many, or -1 on failure.
    virtual std::ptrdiff_t doWrite(const std::uint8_t* bytes, std::size_t length) = 0;

private:
    Status status_ = Status::notOpen;
};

} // namespace platform
