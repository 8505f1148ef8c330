/*
 * Converts between bytes and base64 text by regrouping bits, three bytes to four digits of 6 bits.
 * Encoding pads the last group; decoding takes text with or without padding but refuses anything
 * else an encoder would not write.
 */
#include "Platform/Base64.hpp"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> decodingTable() {
    std::array<std::int8_t, 256> table{};
    // Every byte outside the alphabet stays -1, '=' included, so padding in the middle of the text
    // is refused as a bad digit.
    table.fill(-1);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}

} // namespace

std::string encodeBase64(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16 |
                                    static_cast<unsigned char>(bytes[i + 1]) << 8 |
                                    static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            text += alphabet[(group >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // The missing bytes count as zero bits. "M" (0x4D) gives the digits 19 and 16 and so "TQ==".
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += rest == 2 ? alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    static constexpr auto table = decodingTable();
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const std::string_view digits = text.substr(0, text.size() - padding);
    // A single digit left over has 6 bits, too few for a byte. Padding must complete a group if
    // present: "TQ" and "TQ==" pass, "TQ=" does not.
    if (digits.size() % 4 == 1 || (padding > 0 && (digits.size() + padding) % 4 != 0))
        return std::nullopt;
    std::string bytes;
    bytes.reserve(digits.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : digits) {
        const int value = table[static_cast<unsigned char>(c)];
        if (value < 0)
            return std::nullopt;
        // Older bits fall off the top of the unsigned group harmlessly, as only the lowest bits
        // are still to be read.
        group = (group << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> bits) & 0xFF);
        }
    }
    // "TR==" leaves 4 bits after its byte, and they are 0001, so it is refused; "TQ==" leaves 0000
    // and decodes to "M".
    if (bits > 0 && (group & ((1u << bits) - 1)) != 0)
        return std::nullopt; // stray bits after the last byte: not what an encoder writes
    return bytes;
}

} // namespace platform
