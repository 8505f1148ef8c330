/*
 * Shortens cell texts for display and finds a search text in them regardless of case and accents.
 * A search folds both texts into plain UTF-16, looks for one in the other, and maps the hit back
 * to bytes of the unfolded text through the source range noted for each folded unit. Both sides
 * must be folded with the same options, or equal letters would not meet.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchValue.hpp"

#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstring>
#include <vector>

namespace {

/// A text with case and diacritic marks folded away, and for each folded UTF-16 unit the bytes of the source
/// character it came from.
struct FoldedText {
    icu::UnicodeString text;
    std::vector<TagComparatorSearchValue::Range> sources;
    /// For each source character, in order: its bytes and whether it folded to nothing (a combining mark).
    std::vector<std::pair<TagComparatorSearchValue::Range, bool>> characters;
};

uint32_t caseFoldOptions() {
    const char* language = icu::Locale::getDefault().getLanguage();
    return std::strcmp(language, "tr") == 0 || std::strcmp(language, "az") == 0 ? U_FOLD_CASE_EXCLUDE_SPECIAL_I
                                                                                : U_FOLD_CASE_DEFAULT;
}

// Walks the text one code point at a time and keeps `sources` exactly as long as `text`, so that a
// unit index in one is valid in the other.
FoldedText foldedSearchText(std::string_view text, uint32_t options) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    FoldedText result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        const TagComparatorSearchValue::Range source{static_cast<std::size_t>(start),
                                                     static_cast<std::size_t>(i - start)};
        icu::UnicodeString piece;
        // Malformed bytes become U+FFFD but keep their source range, so the byte positions after
        // them stay right.
        if (c < 0) {
            piece.append(static_cast<UChar32>(0xFFFD));
        } else if (c < 0x80 && options == U_FOLD_CASE_DEFAULT) {
            piece.append(static_cast<UChar32>(u_tolower(c)));
        } else {
            // Case first: the Turkish capital İ folds to i only before its dot is taken away as a mark.
            icu::UnicodeString folded(c);
            folded.foldCase(options);
            const icu::UnicodeString decomposed = U_SUCCESS(status) ? nfd->normalize(folded, status) : folded;
            for (int32_t j = 0; j < decomposed.length();) {
                const UChar32 part = decomposed.char32At(j);
                if (u_charType(part) != U_NON_SPACING_MARK)
                    piece.append(part);
                j += U16_LENGTH(part);
            }
        }
        result.characters.emplace_back(source, piece.isEmpty());
        // One character may fold to several units, each with the same source: "ß" becomes "ss", so
        // a search for "s" selects both bytes of "ß".
        for (int32_t unit = 0; unit < piece.length(); ++unit)
            result.sources.push_back(source);
        result.text.append(piece);
    }
    return result;
}

} // namespace

std::optional<std::string> TagComparatorSearchValue::text() const {
    if (!rawText)
        return std::nullopt;
    const icu::UnicodeString unicode = ICUText::unicode(*rawText);
    if (static_cast<std::size_t>(unicode.length()) <= displayLength)
        return rawText;
    // One unit is left for the "…", so 1999 are kept. If the last of them opens a surrogate pair,
    // it is dropped too, as half a pair is no character, and the result has 1999 units in all.
    int32_t kept = static_cast<int32_t>(displayLength) - 1;
    if (U16_IS_LEAD(unicode.charAt(kept - 1)))
        --kept;
    icu::UnicodeString shortened(unicode, 0, kept);
    shortened.append(static_cast<UChar32>(0x2026));
    return ICUText::utf8(shortened);
}

std::optional<TagComparatorSearchValue::Range> TagComparatorSearchValue::rangeOf(std::string_view search,
                                                                                 std::string_view text) {
    const uint32_t options = caseFoldOptions();
    const FoldedText needle = foldedSearchText(search, options);
    // A search text of nothing but combining marks folds to nothing as well, and then has no
    // match.
    if (needle.text.isEmpty())
        return std::nullopt;
    const FoldedText haystack = foldedSearchText(text, options);
    const int32_t found = haystack.text.indexOf(needle.text);
    if (found < 0)
        return std::nullopt;
    const Range first = haystack.sources[static_cast<std::size_t>(found)];
    Range last = haystack.sources[static_cast<std::size_t>(found + needle.text.length() - 1)];
    // Combining marks after the match belong to its last character.
    for (const auto& [source, isMark] : haystack.characters) {
        // Searching "e" in "cafe" followed by a two-byte combining acute first gives byte 3 with
        // length 1. The mark at byte 4 then extends the range to length 3, so a highlight does not
        // split the accented letter.
        if (source.location <= last.location)
            continue;
        if (!isMark)
            break;
        last = source;
    }
    return Range{first.location, last.location + last.length - first.location};
}
