/*
 * Maps a file's bytes with mmap and unmaps them when their owner is destroyed or assigned over; a
 * null address_ means there is nothing to unmap.
 */
#include "Platform/MappedBytes.hpp"

#include <cerrno>
#include <sys/mman.h>
#include <system_error>
#include <utility>

namespace platform {

MappedBytes::MappedBytes(int descriptor, std::size_t size)
    : size_(size) {
    // mmap rejects a length of zero, so an empty file is left unmapped.
    if (size == 0)
        return;
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (address == MAP_FAILED)
        throw std::system_error(errno, std::generic_category(), "cannot map the file");
    address_ = address;
}

MappedBytes::~MappedBytes() {
    if (address_)
        munmap(address_, size_);
}

// The source is left empty, so its destructor does not unmap the bytes a second time.
MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : address_(std::exchange(other.address_, nullptr))
    , size_(std::exchange(other.size_, 0)) {}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept {
    if (this != &other) {
        // Must run before size_ is replaced, since munmap needs the old length.
        if (address_)
            munmap(address_, size_);
        address_ = std::exchange(other.address_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

} // namespace platform
