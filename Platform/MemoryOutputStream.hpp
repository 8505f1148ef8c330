#pragma once

#include "Platform/OutputStream.hpp"

#include <string>

namespace platform {

/// An output stream that collects its bytes in memory; they stay readable after the stream is closed.
class MemoryOutputStream : public OutputStream {
public:
    const std::string& data() const { return data_; }

protected:
    std::ptrdiff_t doWrite(const std::uint8_t* bytes, std::size_t length) override;

private:
    std::string data_;
};

} // namespace platform
