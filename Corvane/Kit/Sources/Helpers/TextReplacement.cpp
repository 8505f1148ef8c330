/*
 * Replaces text literally or by regular expression, as the options say, and words the errors of a
 * pattern. The literal way folds source and search by the same rules, searches the folded text,
 * and maps each hit back to offsets in the source, so text outside the hits stays as written. The
 * expression way leaves matching to ICU under time and stack limits. Both work in UTF-16 and
 * return UTF-8.
 */
#include "Corvane/Kit/Sources/Helpers/TextReplacement.hpp"

#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"
#include "Platform/ASCIIText.hpp"

#include <unicode/normalizer2.h>
#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using ICUText::matchStackLimit;
using ICUText::matchTimeLimit;
using ICUText::unicode;
using ICUText::utf8;

// One code point folded by the options (possibly to nothing, for a mark when diacritics are ignored).
icu::UnicodeString foldedCodePoint(UChar32 c, const TextReplacement& options) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text(c);
    // Compatibility decomposition is limited to the ideographic space and the fullwidth and
    // halfwidth block, so a fullwidth A becomes "A" while other compatibility characters, such as
    // ligatures, stay distinct.
    if (options.ignoreWidth && (c == 0x3000 || (c >= 0xFF00 && c <= 0xFFEF)))
        text = icu::Normalizer2::getNFKDInstance(status)->normalize(text, status);
    if (options.ignoreDiacritic) {
        // Splits a letter from its marks and keeps all but the marks: "é" gives "e", and a
        // combining accent on its own gives an empty text.
        const auto decomposed = icu::Normalizer2::getNFDInstance(status)->normalize(text, status);
        text.remove();
        for (int32_t i = 0; i < decomposed.length(); i += U16_LENGTH(decomposed.char32At(i)))
            if (u_charType(decomposed.char32At(i)) != U_NON_SPACING_MARK)
                text.append(decomposed.char32At(i));
    }
    if (options.ignoreCase)
        text.foldCase(U_FOLD_CASE_DEFAULT);
    // If ICU reports an error, the code point counts as itself, unfolded.
    return U_SUCCESS(status) ? text : icu::UnicodeString(c);
}

std::optional<std::string> replacingLiteral(const icu::UnicodeString& source, const icu::UnicodeString& search,
                                            const icu::UnicodeString& replacement, const TextReplacement& options) {
    // The folded text, and for each of its units the source offset of the code point it came from.
    icu::UnicodeString foldedSource;
    std::vector<int32_t> origin;
    for (int32_t i = 0; i < source.length(); i += U16_LENGTH(source.char32At(i))) {
        const auto piece = foldedCodePoint(source.char32At(i), options);
        foldedSource.append(piece);
        // A code point may fold to several units or to none. With case ignored, "ß" at offset 3
        // becomes "ss" and adds 3 twice; an ignored mark adds nothing. The list thus stays as long
        // as the folded text.
        origin.insert(origin.end(), static_cast<std::size_t>(piece.length()), i);
    }
    icu::UnicodeString foldedSearch;
    for (int32_t i = 0; i < search.length(); i += U16_LENGTH(search.char32At(i)))
        foldedSearch.append(foldedCodePoint(search.char32At(i), options));
    // A search that is empty or consists only of ignored marks has nothing to look for, so the
    // source comes back unchanged.
    if (foldedSearch.isEmpty())
        return utf8(source);

    icu::UnicodeString result;
    int32_t copied = 0; // source offset up to which the text is copied
    int32_t from = 0;
    while (true) {
        const int32_t at = foldedSource.indexOf(foldedSearch, from);
        if (at < 0)
            break;
        const int32_t endUnit = at + foldedSearch.length();
        // A hit must not begin or end inside the folding of one code point. Searching "s" in "ß"
        // finds the first half of "ss", whose two units share an origin, and is rejected, as half
        // a character cannot be replaced.
        const bool startsOnBoundary =
            at == 0 || origin[static_cast<std::size_t>(at - 1)] != origin[static_cast<std::size_t>(at)];
        const bool endsOnBoundary = endUnit == foldedSource.length() || origin[static_cast<std::size_t>(endUnit - 1)] !=
                                                                            origin[static_cast<std::size_t>(endUnit)];
        if (!startsOnBoundary || !endsOnBoundary) {
            // Moves on by one unit and not by the length of the search, so a valid hit that
            // overlaps the rejected one is still found.
            from = at + 1;
            continue;
        }
        const int32_t start = origin[static_cast<std::size_t>(at)];
        // The end is where the next folded unit came from. For "e", a combining accent and "x",
        // with marks ignored, a hit on "e" ends at offset 2, so the accent is replaced with its
        // letter.
        int32_t end = endUnit == foldedSource.length() ? source.length() : origin[static_cast<std::size_t>(endUnit)];
        // Marks that fold to nothing belong to the match before them.
        while (end < source.length() && foldedCodePoint(source.char32At(end), options).isEmpty())
            end += U16_LENGTH(source.char32At(end));
        result.append(source, copied, start - copied);
        result.append(replacement);
        copied = end;
        // The search resumes behind the hit in the folded source, so hits do not overlap and
        // inserted text is not searched again.
        from = endUnit;
    }
    result.append(source, copied, source.length() - copied);
    return utf8(result);
}

/// ICU's name of a pattern error in words: "U_REGEX_MISSING_CLOSE_BRACKET" is "missing close bracket".
std::string patternErrorWords(UErrorCode status) {
    std::string name = u_errorName(status);
    // The longer prefix is tried first; with "U_" first, the word "regex" would remain in the
    // message.
    for (const std::string prefix : {"U_REGEX_", "U_"})
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
            break;
        }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c == '_' ? ' ' : platform::ASCIIText::lower(c); });
    return name;
}

std::unique_ptr<icu::RegexPattern> compiledExpression(const icu::UnicodeString& pattern, bool ignoreCase,
                                                      UParseError& error, UErrorCode& status) {
    return std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(pattern, ignoreCase ? UREGEX_CASE_INSENSITIVE : 0, error, status));
}

// None stands for an invalid pattern or a match that failed, for instance at the time limit. Here
// the replacement keeps ICU's syntax, so $1 inserts the first group.
std::optional<std::string> replacingExpression(const icu::UnicodeString& source, const icu::UnicodeString& pattern,
                                               const icu::UnicodeString& replacement, bool ignoreCase) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    const auto compiled = compiledExpression(pattern, ignoreCase, error, status);
    if (U_FAILURE(status) || !compiled)
        return std::nullopt;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(source, status));
    if (U_FAILURE(status) || !matcher)
        return std::nullopt;
    matcher->setTimeLimit(matchTimeLimit, status);
    matcher->setStackLimit(matchStackLimit, status);
    // Match by match, so that a time-out is seen (it only ends the search otherwise).
    icu::UnicodeString result;
    while (matcher->find(status) && U_SUCCESS(status))
        matcher->appendReplacement(result, replacement, status);
    // A time-out leaves only part of the text in the result, so it is discarded and not returned
    // as finished.
    if (U_FAILURE(status))
        return std::nullopt;
    matcher->appendTail(result);
    return utf8(result);
}

} // namespace

std::optional<std::string> TextReplacement::replacingOccurrences(std::string_view text, std::string_view search,
                                                                 std::string_view replacement) const {
    // Only the case option reaches the expression; width and diacritics play no part in it.
    if (useRegex)
        return replacingExpression(unicode(text), unicode(search), unicode(replacement), ignoreCase);
    return replacingLiteral(unicode(text), unicode(search), unicode(replacement), *this);
}

std::optional<std::string> TextReplacement::searchError(std::string_view search) const {
    if (!useRegex)
        return std::nullopt;
    const auto pattern = unicode(search);
    UErrorCode status = U_ZERO_ERROR;
    UParseError error{};
    const auto compiled = compiledExpression(pattern, ignoreCase, error, status);
    if (U_SUCCESS(status) && compiled)
        return std::nullopt;
    // The offset is turned from UTF-16 units into characters and raised to at least 1. If it is 3,
    // behind an emoji of two units and one more character, the message says character 2. For a
    // fault on a later line the position is left out.
    std::string text = patternErrorWords(status);
    // ICU's offset, in UTF-16 units of the pattern (of its line, for a pattern of several lines), follows the
    // character at which it found the fault.
    if (error.offset >= 0 && error.line <= 1 && error.offset <= pattern.length())
        text += " at character " + std::to_string(std::max(pattern.countChar32(0, error.offset), 1));
    return text;
}
