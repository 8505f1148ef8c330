/*
 * Decodes coastline-style point records into lines of coordinates in degrees. Reading loads the
 * whole file and hands it to the decoder, which stops at the first bad record and returns what it
 * has so far together with the error.
 */
#include "Lumora/Map/WorldDataBankFile.hpp"

#include "Platform/FileContents.hpp"

#include <cstdint>
#include <string>

namespace {

// Goes through unsigned char so that a high byte is not sign-extended before the shift; the last
// cast restores the sign, so FF FF reads as -1. The caller guarantees two bytes at this position.
int little16(std::string_view bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

} // namespace

std::size_t WorldDataBankFile::pointCount() const {
    std::size_t count = 0;
    for (const auto& line : lines)
        count += line.size();
    return count;
}

WorldDataBankFile WorldDataBankFile::decode(std::string_view bytes) {
    constexpr std::size_t tripleBytes = 6;
    WorldDataBankFile file;
    const std::size_t triples = bytes.size() / tripleBytes;
    for (std::size_t t = 0; t < triples; ++t) {
        const std::size_t at = t * tripleBytes;
        const int code = little16(bytes, at);
        const int latitude = little16(bytes, at + 2);
        const int longitude = little16(bytes, at + 4);
        const bool starts = code >= 1000;
        // A continuing code is also refused when no line is open yet, which keeps lines.back()
        // valid below.
        if (!starts && (code < 1 || code > 5 || file.lines.empty())) {
            file.error = "an unknown code " + std::to_string(code) + " at byte " + std::to_string(at);
            return file;
        }
        if (latitude < -90 * 60 || latitude > 90 * 60 || longitude < -180 * 60 || longitude > 180 * 60) {
            file.error = "a point out of range at byte " + std::to_string(at);
            return file;
        }
        // Opened after the range check, so a bad first point leaves no empty line behind.
        if (starts)
            file.lines.emplace_back();
        file.lines.back().push_back({latitude / 60.0, longitude / 60.0});
    }
    // Leftover bytes are reported after the whole triples are decoded: 14 bytes give two points
    // and an error at byte 14.
    if (bytes.size() % tripleBytes != 0)
        file.error = "the data ends inside a point at byte " + std::to_string(bytes.size());
    return file;
}

WorldDataBankFile WorldDataBankFile::read(const std::filesystem::path& path) {
    const auto bytes = platform::readFileContents(path);
    if (!bytes) {
        WorldDataBankFile file;
        file.error = "cannot be read";
        return file;
    }
    return decode(*bytes);
}
