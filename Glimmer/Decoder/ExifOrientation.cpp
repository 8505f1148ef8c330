/*
 * Finds the orientation in an EXIF block by walking the entries of its first directory. Reader
 * assembles numbers in the byte order the block's first two letters name, and leaves bounds to its
 * caller, so each position taken from the data goes through has before it is read. Whatever
 * doesn't fit yields 1.
 */
#include "Glimmer/Decoder/ExifOrientation.hpp"

#include <cstdint>

namespace {

constexpr std::uint16_t orientationTag = 0x0112;
constexpr std::uint16_t shortType = 3;
constexpr std::size_t entryBytes = 12;

/// Reads numbers of the block's byte order, inside its bounds.
class Reader {
public:
    Reader(std::string_view bytes, bool bigEndian)
        : bytes_(bytes)
        , bigEndian_(bigEndian) {}

    bool has(std::size_t offset, std::size_t count) const {
        // The order matters: once the offset is known to lie within the block, the subtraction
        // cannot wrap, as offset plus count could.
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    std::uint32_t number(std::size_t offset, int count) const {
        std::uint32_t value = 0;
        for (int index = 0; index < count; ++index) {
            const auto byte = static_cast<std::uint8_t>(bytes_[offset + (bigEndian_ ? index : count - 1 - index)]);
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    std::string_view bytes_;
    bool bigEndian_;
};

} // namespace

int ExifOrientation::of(std::string_view exif) {
    if (exif.size() < 8 || !(exif.substr(0, 2) == "MM" || exif.substr(0, 2) == "II"))
        return 1;
    const Reader reader(exif, exif[0] == 'M');
    if (reader.number(2, 2) != 42)
        return 1;
    const std::size_t directory = reader.number(4, 4);
    if (!reader.has(directory, 2))
        return 1;
    const std::uint32_t count = reader.number(directory, 2);
    for (std::uint32_t index = 0; index < count; ++index) {
        // Entries follow the two-byte count: with the directory at 8, entry 1 starts at 8 + 2 + 12
        // = 22.
        const std::size_t entry = directory + 2 + std::size_t{index} * entryBytes;
        if (!reader.has(entry, entryBytes))
            return 1;
        if (reader.number(entry, 2) != orientationTag)
            continue;
        if (reader.number(entry + 2, 2) != shortType || reader.number(entry + 4, 4) < 1)
            return 1;
        // A short sits in the first two bytes of the value field, in either byte order.
        const std::uint32_t value = reader.number(entry + 8, 2);
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}
