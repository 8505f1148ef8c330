#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// The bytes of an open file mapped read-only into memory, rather than copied, for as long as the object lives.
/// Reading past the end of a file another program cuts shorter meanwhile faults (SIGBUS): for processes whose faults
/// cost one picture, as the decoder's do.
class MappedBytes {
public:
    /// The first `size` bytes of the file open as `descriptor`; empty when `size` is 0. Throws std::system_error when
    /// they cannot be mapped.
    MappedBytes(int descriptor, std::size_t size);
    ~MappedBytes();
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    std::string_view view() const { return {static_cast<const char*>(address_), size_}; }

private:
    void* address_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace platform
