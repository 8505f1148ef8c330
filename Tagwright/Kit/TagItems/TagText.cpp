/*
 * Compares, orders and hashes text so that canonically equivalent spellings count as one, and also
 * trims, lower-cases and rewrites it. Equality, order and hash all rest on comparable(), whose NFC
 * form keeps them in agreement; changing one of the three alone would break sorted or hashed
 * containers. ASCII skips that step because NFC leaves it unchanged.
 */
#include "Tagwright/Kit/TagItems/TagText.hpp"

#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace {

bool isASCII(std::string_view text) {
    // Eight bytes at a time: every name and key is tested on each comparison and hash.
    std::size_t at = 0;
    // An 11-byte text takes one word here and leaves three bytes to the check below; memcpy allows
    // any alignment.
    for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// The form in which two texts are compared: the text itself when it is ASCII or not UTF-8, else its NFC form.
std::string comparable(std::string_view text) {
    if (isASCII(text) || !isValidUTF8(text))
        return std::string(text);
    return precomposed(text);
}

bool isTrimmable(UChar32 c) {
    return c == 0x09 || u_charType(c) == U_SPACE_SEPARATOR;
}

} // namespace

bool TagText::equal(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    // Both must be ASCII to stop here: the Kelvin sign U+212A composes to a plain "K", so a
    // non-ASCII text can equal an ASCII one.
    if (isASCII(a) && isASCII(b))
        return false;
    return comparable(a) == comparable(b);
}

bool TagText::less(std::string_view a, std::string_view b) {
    if (isASCII(a) && isASCII(b))
        return a < b;
    // UTF-8 byte order is the order of Unicode scalar values.
    return comparable(a) < comparable(b);
}

std::size_t TagText::hash(std::string_view text) {
    if (isASCII(text))
        return std::hash<std::string_view>{}(text);
    // Equal contents hash alike as std::string and std::string_view, so the Kelvin sign gets the
    // hash of "K".
    return std::hash<std::string>{}(comparable(text));
}

std::string TagText::safe(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '#', '_');
    std::replace(result.begin(), result.end(), '-', '_');
    return result;
}

std::string_view TagText::trimmed(std::string_view text) {
    if (text.size() > INT32_MAX)
        return text;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = -1;
    int32_t end = 0;
    for (int32_t offset = 0; offset < length;) {
        const int32_t begin = offset;
        UChar32 c = 0;
        U8_NEXT(bytes, offset, length, c);
        // U8_NEXT advances offset and gives a negative value for ill-formed bytes, which are kept
        // as content.
        if (c >= 0 && isTrimmable(c))
            continue;
        if (start < 0)
            start = begin;
        // Tab, "ab c", space ends with start 1 and end 5: four bytes, inner space kept.
        end = offset;
    }
    if (start < 0)
        return text.substr(0, 0);
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

std::string TagText::lowercased(std::string_view text) {
    if (text.size() > INT32_MAX)
        return std::string(text);
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The root locale lowers "I" to "i" whatever the user's language.
    unicode.toLower(icu::Locale::getRoot());
    std::string result;
    unicode.toUTF8String(result);
    return result;
}
