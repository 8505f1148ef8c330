/*
 * Walks the directories of a TIFF-structured file held in memory until one is found whose strips
 * or tiles start at the given offset, then adds up how many of their bytes lie inside the data.
 * Reader turns raw bytes into entries in the file's byte order, storedBytes judges one directory
 * at a time, and storedTiffImageBytes keeps the stack of directories still to visit. Offsets and
 * counts come from the file, so they are checked against the data's length before being followed.
 */
#include "Develin/Internal/TiffImageData.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace develin {
namespace {

constexpr std::uint16_t tagStripOffsets = 273;
constexpr std::uint16_t tagStripByteCounts = 279;
constexpr std::uint16_t tagTileOffsets = 324;
constexpr std::uint16_t tagTileByteCounts = 325;
constexpr std::uint16_t tagSubIFDs = 330;
constexpr std::uint16_t typeShort = 3;
constexpr std::uint16_t typeLong = 4;
constexpr std::uint16_t typeIFD = 13;
constexpr int maximumDirectories = 64;
constexpr int maximumDepth = 4;

/// The values of one directory entry of type SHORT, LONG or IFD, with where they lie.
struct Entry {
    std::uint16_t tag = 0;
    std::uint64_t valuesAt = 0;
    std::vector<std::uint64_t> values;
};

class Reader {
public:
    Reader(std::string_view data, bool bigEndian)
        : data_(data)
        , bigEndian_(bigEndian) {}

    // Compares the length with what is left after `at`, since `at + length` could wrap around; the
    // first test keeps the subtraction from going below zero.
    bool has(std::uint64_t at, std::uint64_t length) const { return at <= data_.size() && length <= data_.size() - at; }

    // Does no bounds check, so callers ask has() first. The most significant byte is taken first:
    // the little-endian pair 2A 00 is read from its end and gives 42.
    std::uint64_t number(std::uint64_t at, int bytes) const {
        std::uint64_t value = 0;
        for (int index = 0; index < bytes; ++index) {
            const auto byte = static_cast<std::uint8_t>(
                data_[at + static_cast<std::uint64_t>(bigEndian_ ? index : bytes - 1 - index)]);
            value = value << 8 | byte;
        }
        return value;
    }

    /// The entries of the directory at `at` holding numbers, and where the next directory lies (0: none).
    std::vector<Entry> directory(std::uint64_t at, std::uint64_t& next) const {
        // Cleared before any early return, so an unreadable directory also ends its chain.
        next = 0;
        std::vector<Entry> entries;
        if (!has(at, 2))
            return entries;
        const auto count = number(at, 2);
        // Twelve bytes per entry plus the four of the next directory's offset: two entries need 28
        // bytes after the count. A table cut short yields no entries at all.
        if (!has(at + 2, count * 12 + 4))
            return entries;
        for (std::uint64_t index = 0; index < count; ++index) {
            const auto field = at + 2 + index * 12;
            const auto type = static_cast<std::uint16_t>(number(field + 2, 2));
            if (type != typeShort && type != typeLong && type != typeIFD)
                continue;
            const int size = type == typeShort ? 2 : 4;
            const auto values = number(field + 4, 4);
            // Up to four bytes of values sit in the entry itself, at field + 8; more are stored
            // elsewhere and the field holds their offset. Two SHORTs stay inline, two LONGs (8
            // bytes) do not.
            Entry entry{static_cast<std::uint16_t>(number(field, 2)), field + 8, {}};
            if (values * static_cast<std::uint64_t>(size) > 4)
                entry.valuesAt = number(field + 8, 4);
            // Drops only this entry, and does so before the loop below trusts its count.
            if (!has(entry.valuesAt, values * static_cast<std::uint64_t>(size)))
                continue;
            for (std::uint64_t value = 0; value < values; ++value)
                entry.values.push_back(number(entry.valuesAt + value * static_cast<std::uint64_t>(size), size));
            entries.push_back(std::move(entry));
        }
        next = number(at + 2 + count * 12, 4);
        return entries;
    }

private:
    std::string_view data_;
    bool bigEndian_;
};

// The first entry wins when a tag repeats; the pointer is good only while the vector lives
// unchanged.
const Entry* find(const std::vector<Entry>& entries, std::uint16_t tag) {
    const auto found = std::ranges::find(entries, tag, &Entry::tag);
    return found == entries.end() ? nullptr : &*found;
}

/// The bytes inside the data of the directory's strips or tiles, when its data starts at `dataOffset`.
std::optional<std::uint64_t> storedBytes(const std::vector<Entry>& entries, std::uint64_t size,
                                         std::uint64_t dataOffset) {
    for (const auto& [offsetsTag, countsTag] :
         {std::pair(tagStripOffsets, tagStripByteCounts), std::pair(tagTileOffsets, tagTileByteCounts)}) {
        const Entry* offsets = find(entries, offsetsTag);
        const Entry* counts = find(entries, countsTag);
        // The caller's offset may name the first strip or tile, or the place where the list of
        // offsets lies; either one identifies the directory.
        if (!offsets || !counts || offsets->values.empty() ||
            (offsets->values.front() != dataOffset && offsets->valuesAt != dataOffset))
            continue;
        std::uint64_t stored = 0;
        for (std::size_t index = 0; index < std::min(offsets->values.size(), counts->values.size()); ++index) {
            const auto offset = offsets->values[index];
            // Counts only the part before the end of the data: with 1000 bytes, a strip of 300 at
            // 900 adds 100, and one at 1000 adds nothing.
            if (offset < size)
                stored += std::min(counts->values[index], size - offset);
        }
        return stored;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::uint64_t> storedTiffImageBytes(std::string_view data, std::uint64_t dataOffset) {
    // The explicit length of 4 is needed because the signatures contain a zero byte, which would
    // otherwise end the literal. Eight bytes cover the signature and the first directory's offset.
    if (data.size() < 8 ||
        !(data.starts_with(std::string_view("II*\0", 4)) || data.starts_with(std::string_view("MM\0*", 4))))
        return std::nullopt;
    const Reader reader(data, data[0] == 'M');
    std::vector<std::pair<std::uint64_t, int>> pending{{reader.number(4, 4), 0}};
    std::set<std::uint64_t> seen;
    // Each round either removes a pending offset or adds one to `seen`, so the walk ends even on
    // directories that point back at each other.
    while (!pending.empty() && static_cast<int>(seen.size()) < maximumDirectories) {
        const auto [at, depth] = pending.back();
        pending.pop_back();
        if (at == 0 || !seen.insert(at).second)
            continue;
        std::uint64_t next = 0;
        const auto entries = reader.directory(at, next);
        if (const auto stored = storedBytes(entries, data.size(), dataOffset))
            return stored;
        // Pushed before the children, so the sub-directories are visited first. The next directory
        // keeps its depth while children go one deeper; those at depth 4 are read, but their own
        // children are not followed.
        pending.emplace_back(next, depth);
        if (const Entry* children = find(entries, tagSubIFDs); children && depth < maximumDepth)
            for (const auto child : children->values)
                pending.emplace_back(child, depth + 1);
    }
    return std::nullopt;
}

} // namespace develin
