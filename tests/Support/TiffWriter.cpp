/*
 * Builds little-endian TIFF files in memory. The typed methods of TiffDirectory encode values into
 * entries, and writeTiff lays out the directories, their longer values and their image data in one
 * string. An offset is not known when its field is written, so the field gets four zero bytes
 * first and patch32 fills it in once the target's place is fixed.
 */
#include "Support/TiffWriter.hpp"

#include <algorithm>
#include <stdexcept>

namespace testsupport {
namespace {

enum : std::uint16_t { typeByte = 1, typeAscii = 2, typeShort = 3, typeLong = 4, typeRational = 5, typeSRational = 10 };
enum : std::uint16_t {
    tagStripOffsets = 273,
    tagStripByteCounts = 279,
    tagTileWidth = 322,
    tagTileLength = 323,
    tagTileOffsets = 324,
    tagTileByteCounts = 325,
    tagJPEGOffset = 513,
    tagJPEGLength = 514
};

// Low byte first: 0x1234 becomes 34 12.
void put16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, static_cast<std::uint16_t>(value & 0xffff));
    put16(out, static_cast<std::uint16_t>(value >> 16));
}

// Overwrites four bytes that must already be there, so the length and the offsets noted so far
// stay valid.
void patch32(std::string& out, std::size_t at, std::uint32_t value) {
    std::string bytes;
    put32(bytes, value);
    out.replace(at, 4, bytes);
}

// TIFF wants directories and values to begin at even offsets.
void padToEven(std::string& out) {
    if (out.size() % 2)
        out += '\0';
}

} // namespace

// The count is in values, not bytes: one rational has count 1 and eight bytes.
void TiffDirectory::add(std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::string value) {
    entries_.push_back({tag, type, count, std::move(value)});
}

void TiffDirectory::bytes(std::uint16_t tag, const std::vector<std::uint8_t>& values) {
    add(tag, typeByte, static_cast<std::uint32_t>(values.size()), std::string(values.begin(), values.end()));
}

void TiffDirectory::ascii(std::uint16_t tag, const std::string& text) {
    // The closing null character is part of the count, so "abc" has count 4 and still fits inside
    // its entry.
    add(tag, typeAscii, static_cast<std::uint32_t>(text.size() + 1), text + '\0');
}

void TiffDirectory::shorts(std::uint16_t tag, const std::vector<std::uint16_t>& values) {
    std::string value;
    for (auto v : values)
        put16(value, v);
    add(tag, typeShort, static_cast<std::uint32_t>(values.size()), value);
}

void TiffDirectory::longs(std::uint16_t tag, const std::vector<std::uint32_t>& values) {
    std::string value;
    for (auto v : values)
        put32(value, v);
    add(tag, typeLong, static_cast<std::uint32_t>(values.size()), value);
}

void TiffDirectory::rationals(std::uint16_t tag, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) {
    std::string value;
    for (auto [numerator, denominator] : values) {
        put32(value, numerator);
        put32(value, denominator);
    }
    add(tag, typeRational, static_cast<std::uint32_t>(values.size()), value);
}

void TiffDirectory::signedRationals(std::uint16_t tag,
                                    const std::vector<std::pair<std::int32_t, std::int32_t>>& values) {
    std::string value;
    for (auto [numerator, denominator] : values) {
        // The cast keeps the two's complement bits: -1 is written as FF FF FF FF.
        put32(value, static_cast<std::uint32_t>(numerator));
        put32(value, static_cast<std::uint32_t>(denominator));
    }
    add(tag, typeSRational, static_cast<std::uint32_t>(values.size()), value);
}

TiffDirectory greyPixelDirectory() {
    TiffDirectory image;
    image.shorts(256, {1});
    image.shorts(257, {1});
    image.shorts(258, {8});
    image.shorts(259, {1});
    image.shorts(262, {1});
    image.shorts(277, {1});
    image.strip = std::string(1, '\x80');
    return image;
}

// With the one directory of greyPixelDirectory, the header takes 8 bytes, the directory's eight
// entries of 12 bytes begin at 10, the next pointer stands at 106 and the strip at 110, which
// makes 111 bytes. No directories at all give the bare header.
std::string writeTiff(const std::vector<TiffDirectory>& directories, TiffDataPlacement placement) {
    std::string out = "II";
    put16(out, 42);
    std::size_t nextPointer = out.size();
    put32(out, 0);
    // Each directory's strip and the field that points to it.
    std::vector<std::pair<const std::string*, std::size_t>> strips;
    // Data that is empty has no offset field; its noted field is 0, and patching there would
    // overwrite the header.
    const auto writeStrip = [&out](const std::pair<const std::string*, std::size_t>& strip) {
        if (strip.first->empty())
            return;
        padToEven(out);
        patch32(out, strip.second, static_cast<std::uint32_t>(out.size()));
        out += *strip.first;
    };

    for (const auto& directory : directories) {
        // A copy, because the writer adds tags of its own and the caller's directory must stay
        // reusable.
        auto entries = directory.entries_;
        const std::uint16_t offsetsTag = directory.tile ? tagTileOffsets : tagStripOffsets;
        // A tile size without data adds no tags either.
        if (!directory.strip.empty()) {
            if (directory.tile) {
                std::string width, length;
                put32(width, directory.tile->first);
                put32(length, directory.tile->second);
                entries.push_back({tagTileWidth, typeLong, 1, width});
                entries.push_back({tagTileLength, typeLong, 1, length});
            }
            entries.push_back({offsetsTag, typeLong, 1, std::string(4, '\0')});
            entries.push_back(
                {directory.tile ? tagTileByteCounts : tagStripByteCounts, typeLong, 1, std::string(4, '\0')});
            // The length is known already, so it goes into the entry just added; the offset before
            // it waits for the layout.
            patch32(entries.back().value, 0, static_cast<std::uint32_t>(directory.strip.size()));
        }
        if (!directory.jpeg.empty()) {
            entries.push_back({tagJPEGOffset, typeLong, 1, std::string(4, '\0')});
            entries.push_back({tagJPEGLength, typeLong, 1, std::string(4, '\0')});
            patch32(entries.back().value, 0, static_cast<std::uint32_t>(directory.jpeg.size()));
        }
        // TIFF asks for ascending tags. Sorting also brings equal tags side by side, which the
        // duplicate check relies on.
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.tag < b.tag; });
        if (std::adjacent_find(entries.begin(), entries.end(),
                               [](const auto& a, const auto& b) { return a.tag == b.tag; }) != entries.end())
            throw std::invalid_argument("a tag is set twice in one directory");

        padToEven(out);
        // Links this directory into the chain: the pointer is the header's for the first one and
        // the previous directory's after that.
        patch32(out, nextPointer, static_cast<std::uint32_t>(out.size()));
        put16(out, static_cast<std::uint16_t>(entries.size()));
        std::vector<std::size_t> valueFields;
        std::size_t stripOffsetField = 0;
        std::size_t jpegOffsetField = 0;
        for (const auto& entry : entries) {
            put16(out, entry.tag);
            put16(out, entry.type);
            put32(out, entry.count);
            valueFields.push_back(out.size());
            if (entry.tag == offsetsTag)
                stripOffsetField = out.size();
            if (entry.tag == tagJPEGOffset)
                jpegOffsetField = out.size();
            // Up to four bytes are stored in the entry itself, filled up with zeros, so a single
            // short 8 is 08 00 00 00. Longer values leave zeros for their offset.
            std::string field = entry.value.size() <= 4 ? entry.value : std::string(4, '\0');
            field.resize(4, '\0');
            out += field;
        }
        // Stays zero if no directory follows, which ends the chain.
        nextPointer = out.size();
        put32(out, 0);

        // valueFields runs parallel to entries, so the entries must keep their order from here on.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].value.size() <= 4)
                continue;
            padToEven(out);
            patch32(out, valueFields[i], static_cast<std::uint32_t>(out.size()));
            out += entries[i].value;
        }
        for (const auto& [data, field] :
             {std::pair(&directory.strip, stripOffsetField), std::pair(&directory.jpeg, jpegOffsetField)}) {
            // Keeps a pointer into the caller's directories, which outlive this call; the loop
            // must go on taking them by reference.
            strips.emplace_back(data, field);
            if (placement == TiffDataPlacement::afterEachDirectory)
                writeStrip(strips.back());
        }
    }
    // The reversal also puts a directory's JPEG ahead of its strip: for A with both and B with a
    // strip, the order is B's strip, A's JPEG, A's strip.
    if (placement == TiffDataPlacement::reversedAtEnd)
        std::for_each(strips.rbegin(), strips.rend(), writeStrip);
    return out;
}

} // namespace testsupport
