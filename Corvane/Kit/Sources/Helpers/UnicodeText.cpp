/*
 * Changes case, folds, trims and splits UTF-8 text by Unicode code points rather than bytes. The
 * case and folding functions convert to ICU's UTF-16 strings, work there and convert back, using
 * the root locale where one is needed. The trimming and splitting functions walk the UTF-8 bytes
 * and return slices of the input, and the two trimming functions share one template and differ
 * only in the test they pass to it.
 */
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace {

using ICUText::unicode;
using ICUText::utf8;

// Notes the byte offset of the first kept character and the end of the last one, then cuts between
// them, so inner white space stays: "  a b " gives start 2, end 5 and the result "a b".
template <class Predicate> std::string trimming(std::string_view text, Predicate isTrimmed) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = -1, end = 0;
    for (int32_t i = 0; i < length;) {
        const int32_t at = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT yields a negative value for an ill-formed sequence, which counts as content and
        // is kept.
        if (c >= 0 && isTrimmed(c))
            continue;
        if (start < 0)
            start = at;
        end = i;
    }
    if (start < 0)
        return {};
    return std::string(text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start)));
}

} // namespace

std::string UnicodeText::lowercased(std::string_view text) {
    return utf8(unicode(text).toLower(icu::Locale::getRoot()));
}

std::string UnicodeText::capitalized(std::string_view text) {
    const icu::UnicodeString source = unicode(text);
    icu::UnicodeString result;
    bool atWordStart = true;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        const int32_t next = source.moveIndex32(i, 1);
        // Case mapping can change the length ("ß" upper-cased is "SS"), so the result is built
        // separately while the index walks the unchanged source.
        icu::UnicodeString character(source, i, next - i);
        if (u_isUWhiteSpace(c)) {
            atWordStart = true;
        } else if (atWordStart) {
            character.toUpper(icu::Locale::getRoot());
            // The first character of a run uses up the word start even when it is not a letter, so
            // "3D" becomes "3d".
            atWordStart = false;
        } else {
            character.toLower(icu::Locale::getRoot());
        }
        result.append(character);
        i = next;
    }
    return utf8(result);
}

std::string UnicodeText::searchFolded(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfd = icu::Normalizer2::getNFDInstance(status);
    const auto* nfkd = icu::Normalizer2::getNFKDInstance(status);
    // When ICU cannot supply its normalizers, the text comes back unfolded instead of being lost.
    if (U_FAILURE(status))
        return std::string(text);
    // Width: the half-width and full-width forms (and the ideographic space) take their plain forms.
    icu::UnicodeString widened;
    const icu::UnicodeString source = unicode(text);
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        // Only these code points get the compatibility decomposition, because it would also
        // rewrite others, such as "²" to "2". A full-width "Ａ" becomes "A" here.
        if (c == 0x3000 || (c >= 0xFF00 && c <= 0xFFEF))
            widened.append(nfkd->normalize(icu::UnicodeString(c), status));
        else
            widened.append(c);
        i += U16_LENGTH(c);
    }
    // Diacritics: decompose, then drop the combining marks.
    const icu::UnicodeString decomposed = nfd->normalize(widened, status);
    icu::UnicodeString stripped;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Decomposed, "é" is an "e" followed by a combining accent; the accent is a non-spacing
        // mark and is dropped.
        if (u_charType(c) != U_NON_SPACING_MARK)
            stripped.append(c);
        i += U16_LENGTH(c);
    }
    if (U_FAILURE(status))
        return std::string(text);
    // Case folding goes further than lower-casing: "ß" becomes "ss", so it matches "SS".
    return utf8(stripped.foldCase(U_FOLD_CASE_DEFAULT));
}

std::string UnicodeText::trimmingWhitespaceAndNewlines(std::string_view text) {
    return trimming(text, [](UChar32 c) { return u_isUWhiteSpace(c) != 0; });
}

std::string UnicodeText::trimmingWhitespace(std::string_view text) {
    return trimming(text, UnicodeText::isHorizontalSpace);
}

bool UnicodeText::isHorizontalSpace(int32_t codePoint) {
    // The tab needs its own test because Unicode classes it as a control character, not as a space
    // separator.
    return codePoint == '\t' || u_charType(codePoint) == U_SPACE_SEPARATOR;
}

std::vector<std::string> UnicodeText::splittingAtWhitespace(std::string_view text) {
    std::vector<std::string> pieces;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    for (int32_t i = 0; i < length;) {
        const int32_t at = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || !u_isUWhiteSpace(c))
            continue;
        // Two separators in a row leave nothing between them: in "a  b" the second space has at 2
        // and start 2, so no empty piece is added.
        if (at > start)
            pieces.emplace_back(text.substr(static_cast<size_t>(start), static_cast<size_t>(at - start)));
        start = i;
    }
    // The last piece has no separator after it to close it.
    if (length > start)
        pieces.emplace_back(text.substr(static_cast<size_t>(start)));
    return pieces;
}
