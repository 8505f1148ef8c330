#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

// Conversions between UTF-8 texts and ICU strings, and the bounds of a regular expression match, for the helpers
// built on ICU.
namespace ICUText {

// The bounds of one regular expression match: time in steps of the matcher, and stack in bytes.
constexpr int32_t matchTimeLimit = 2000;
constexpr int32_t matchStackLimit = 1 << 20;

inline icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

} // namespace ICUText
