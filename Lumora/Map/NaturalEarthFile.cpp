/*
 * Turns the bytes of a base map file into records of shapes with points in degrees. Decoding runs
 * through one cursor whose offset is shared by the header, the records and their shapes, so fields
 * must be read in exactly the order they are stored. A helper that meets bad data throws, and
 * decode turns that into the error text while keeping the records finished so far.
 */
#include "Lumora/Map/NaturalEarthFile.hpp"

#include "Platform/FileContents.hpp"

#include <string>

namespace {

constexpr int maximumLatitude = 10800;  // 90 degrees in 1/120 degree
constexpr int maximumLongitude = 21600; // 180 degrees

// Reads big-endian numbers; any read past the end throws, with the offset where the data ran out.
class Cursor {
public:
    explicit Cursor(std::string_view bytes)
        : bytes_(bytes) {}

    bool atEnd() const { return offset_ == bytes_.size(); }
    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
    std::int16_t i16() {
        const auto b = take(2);
        // Bytes FF 38 join to 65336, which the signed cast turns into -200.
        return static_cast<std::int16_t>(static_cast<std::uint16_t>((byte(b[0]) << 8) | byte(b[1])));
    }
    std::uint32_t u32() {
        const auto b = take(4);
        return (byte(b[0]) << 24) | (byte(b[1]) << 16) | (byte(b[2]) << 8) | byte(b[3]);
    }

private:
    // Goes through unsigned char because plain char may be signed: FF must become 255, not a value
    // whose high bits would spoil the other bytes when they are combined.
    static std::uint32_t byte(char c) { return static_cast<unsigned char>(c); }
    std::string_view take(std::size_t count) {
        // Checked before the offset moves, so the offset never passes the end and remaining()
        // cannot wrap below zero.
        if (remaining() < count)
            throw std::runtime_error("the data ends inside a record at byte " + std::to_string(bytes_.size()));
        const auto part = bytes_.substr(offset_, count);
        offset_ += count;
        return part;
    }

    std::string_view bytes_;
    std::size_t offset_ = 0;
};

// The offset serves only the error text. Type 4, the group, is not accepted here, so a group
// inside a group is an error.
GeoShape::Kind kindOf(std::uint8_t type, std::size_t offset) {
    switch (type) {
    case 0:
        return GeoShape::Kind::line;
    case 1:
        return GeoShape::Kind::ring;
    case 2:
        return GeoShape::Kind::outer;
    case 3:
        return GeoShape::Kind::inner;
    default:
        throw std::runtime_error("unknown shape type " + std::to_string(type) + " at byte " + std::to_string(offset));
    }
}

// A count of nodes, then the nodes: latitude and longitude, then their detail points as offsets from the node.
GeoShape readShape(Cursor& cursor, GeoShape::Kind kind) {
    const std::size_t start = cursor.offset();
    const std::uint32_t nodes = cursor.u32();
    constexpr std::size_t nodeBytes = 6;
    // Keeps a damaged count from reserving huge memory. Dividing also avoids the overflow that
    // multiplying the count could cause: with 20 bytes left, at most 3 nodes pass.
    if (nodes > cursor.remaining() / nodeBytes)
        throw std::runtime_error("a shape of " + std::to_string(nodes) + " nodes at byte " + std::to_string(start) +
                                 " is longer than the file");
    GeoShape shape;
    shape.kind = kind;
    // Reserves for the nodes alone; detail points make the list grow further.
    shape.points.reserve(nodes);
    for (std::uint32_t n = 0; n < nodes; ++n) {
        const std::size_t at = cursor.offset();
        const int latitude = cursor.i16();
        const int longitude = cursor.i16();
        const int details = cursor.i16();
        if (latitude < -maximumLatitude || latitude > maximumLatitude || longitude < -maximumLongitude ||
            longitude > maximumLongitude)
            throw std::runtime_error("a node out of range at byte " + std::to_string(at));
        if (details < 0)
            throw std::runtime_error("a negative count of detail points at byte " + std::to_string(at));
        shape.points.push_back({latitude / 120.0, longitude / 120.0});
        for (int d = 0; d < details; ++d) {
            const int dLatitude = cursor.i8();
            const int dLongitude = cursor.i8();
            // Offsets count from the node, not from the previous detail point. A node at latitude
            // 6000 lies at 50.0 degrees, and a detail offset of 12 gives 6012, or 50.1.
            shape.points.push_back({(latitude + dLatitude) / 120.0, (longitude + dLongitude) / 120.0});
        }
    }
    return shape;
}

} // namespace

std::size_t NaturalEarthFile::pointCount() const {
    std::size_t count = 0;
    for (const auto& record : records)
        for (const auto& shape : record.shapes)
            count += shape.points.size();
    return count;
}

NaturalEarthFile NaturalEarthFile::decode(std::string_view bytes) {
    NaturalEarthFile file;
    Cursor cursor(bytes);
    try {
        const auto version = cursor.u8();
        if (version != 2)
            throw std::runtime_error("unknown version " + std::to_string(version));
        file.declaredCount = cursor.u32();
        file.coloured = cursor.u8() != 0;
        std::optional<std::uint32_t> lastId;
        while (!cursor.atEnd()) {
            const std::size_t at = cursor.offset();
            Record record;
            record.type = cursor.u8();
            record.id = cursor.u32();
            // A colour byte is stored only where the id differs from the record before. With ids
            // 7, 7, 9 the first and third records carry one and the second has no colour. The
            // first record always reads one, since an empty lastId equals no id.
            if (file.coloured && record.id != lastId)
                record.colour = cursor.u8();
            lastId = record.id;
            if (record.type == 4) {
                const auto members = cursor.u8();
                for (unsigned m = 0; m < members; ++m) {
                    const std::size_t memberAt = cursor.offset();
                    const auto type = cursor.u8();
                    // Each member has its own four-byte number, which is dropped but must be read
                    // to reach the shape.
                    cursor.u32();
                    record.shapes.push_back(readShape(cursor, kindOf(type, memberAt)));
                }
            } else {
                record.shapes.push_back(readShape(cursor, kindOf(record.type, at)));
            }
            // Added only once all its shapes are read, so a record cut short leaves nothing
            // behind.
            file.records.push_back(std::move(record));
        }
    } catch (const std::runtime_error& error) {
        file.error = error.what();
    }
    return file;
}

NaturalEarthFile NaturalEarthFile::read(const std::filesystem::path& path) {
    const auto bytes = platform::readFileContents(path);
    if (!bytes) {
        NaturalEarthFile file;
        file.error = "cannot be read";
        return file;
    }
    return decode(*bytes);
}
