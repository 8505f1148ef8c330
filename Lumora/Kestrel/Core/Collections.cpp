/*
 * Tests a UTF-8 text for content code point by code point, and returns it untrimmed at the first
 * one that is not Unicode white space.
 */
#include "Lumora/Kestrel/Core/Collections.hpp"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

std::optional<std::string> nonBlank(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t offset = 0; offset < length;) {
        UChar32 character;
        // Moves offset past the character it reads, which is why the loop has no step of its own.
        U8_NEXT(bytes, offset, length, character);
        // Invalid bytes count as content.
        if (character < 0 || !u_isUWhiteSpace(character))
            return text;
    }
    return std::nullopt;
}
