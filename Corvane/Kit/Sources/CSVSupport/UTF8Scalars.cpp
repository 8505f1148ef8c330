/*
 * Decodes one scalar per call with ICU's macros, inside a window of at most four bytes, the
 * longest UTF-8 sequence. The small window keeps the macros' 32-bit index valid for text of any
 * size.
 */
#include "Corvane/Kit/Sources/CSVSupport/UTF8Scalars.hpp"

#include <unicode/utf8.h>

#include <algorithm>

std::int32_t nextScalar(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + offset;
    const auto window = static_cast<int32_t>(std::min<std::size_t>(text.size() - offset, 4));
    int32_t index = 0;
    UChar32 scalar = 0;
    U8_NEXT(bytes, index, window, scalar);
    offset += static_cast<std::size_t>(index);
    return scalar;
}

std::int32_t previousScalar(std::string_view text, std::size_t& end) {
    const auto window = static_cast<int32_t>(std::min<std::size_t>(end, 4));
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data()) + (end - static_cast<std::size_t>(window));
    int32_t index = window;
    UChar32 scalar = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
    U8_PREV(bytes, 0, index, scalar);
#pragma GCC diagnostic pop
    // For "aé" with the end at 3, the window is 3 and the index drops to 1, so the end becomes 1.
    end -= static_cast<std::size_t>(window - index);
    return scalar;
}
