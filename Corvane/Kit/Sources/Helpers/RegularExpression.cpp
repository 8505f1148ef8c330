/*
 * Wraps ICU's regular expressions for UTF-8 text. The compiled pattern is shared and constant,
 * while each call converts its text to UTF-16 and builds a matcher of its own with the time and
 * stack limits set. Failures during matching do not throw: they give no match, an empty list or
 * the unchanged text.
 */
#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"

#include "Corvane/Kit/Sources/Helpers/ICUText.hpp"

#include <unicode/regex.h>

#include <stdexcept>

namespace {

using ICUText::matchStackLimit;
using ICUText::matchTimeLimit;
using ICUText::utf8;

// The matcher refers to the pattern and the text without copying them, so the caller must keep
// both alive while it uses the result. Null means that the matcher or one of its limits could not
// be set up.
std::unique_ptr<icu::RegexMatcher> makeMatcher(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
    if (U_FAILURE(status))
        return nullptr;
    matcher->setTimeLimit(matchTimeLimit, status);
    matcher->setStackLimit(matchStackLimit, status);
    return U_SUCCESS(status) ? std::move(matcher) : nullptr;
}

} // namespace

std::optional<RegularExpression> RegularExpression::make(const std::string& pattern, bool caseInsensitive) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    std::shared_ptr<const icu::RegexPattern> compiled(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(pattern), caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, error, status));
    // Syntax errors arrive through the status; the position in the parse error is not passed on.
    if (U_FAILURE(status) || !compiled)
        return std::nullopt;
    return RegularExpression(std::move(compiled));
}

const RegularExpression& RegularExpression::constant(const std::string& pattern) {
    auto made = make(pattern);
    if (!made)
        throw std::invalid_argument("Invalid regular expression: " + pattern);
    // Each call allocates a new object that is never freed, so the result belongs in a static and
    // not in code that runs repeatedly.
    return *new RegularExpression(std::move(*made)); // never destroyed, see the header
}

std::optional<std::vector<std::string>> RegularExpression::firstMatchCaptures(std::string_view text) const {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto matcher = makeMatcher(*pattern_, input);
    UErrorCode status = U_ZERO_ERROR;
    if (!matcher || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    std::vector<std::string> captures;
    // ICU's group count leaves out group 0, the whole match, hence the inclusive bound. For
    // (\d+)x(\d+) on "12x34" the groups give "12" and "34"; a pattern without groups gives an
    // empty list, which still differs from no match.
    for (int32_t group = 1; group <= matcher->groupCount(); ++group)
        captures.push_back(utf8(matcher->group(group, status)));
    if (U_FAILURE(status))
        return std::nullopt;
    return captures;
}

std::vector<std::vector<std::string>> RegularExpression::allMatchCaptures(std::string_view text) const {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto matcher = makeMatcher(*pattern_, input);
    if (!matcher)
        return {};
    std::vector<std::vector<std::string>> matches;
    UErrorCode status = U_ZERO_ERROR;
    while (matcher->find(status) && U_SUCCESS(status)) {
        std::vector<std::string> captures;
        for (int32_t group = 1; group <= matcher->groupCount(); ++group)
            captures.push_back(utf8(matcher->group(group, status)));
        matches.push_back(std::move(captures));
    }
    // A time-out ends the loop just as the last match does, and only the status tells them apart.
    // On failure the matches gathered so far are dropped, so a partial list is not taken for a
    // full one.
    return U_SUCCESS(status) ? matches : std::vector<std::vector<std::string>>();
}

bool RegularExpression::matches(std::string_view text) const {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto matcher = makeMatcher(*pattern_, input);
    UErrorCode status = U_ZERO_ERROR;
    return matcher && matcher->find(status) && U_SUCCESS(status);
}

std::string RegularExpression::replacingAll(std::string_view text, std::string_view replacement) const {
    const auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    auto matcher = makeMatcher(*pattern_, input);
    if (!matcher)
        return std::string(text);
    const auto source =
        icu::UnicodeString::fromUTF8(icu::StringPiece(replacement.data(), static_cast<int32_t>(replacement.size())));
    icu::UnicodeString quoted;
    for (int32_t i = 0; i < source.length(); ++i) {
        // ICU reads $ as a group reference and a backslash as an escape in replacement text. With
        // a backslash put before each, "$1" becomes "\$1" and is inserted as the two characters
        // $1.
        if (source[i] == u'$' || source[i] == u'\\')
            quoted.append(u'\\');
        quoted.append(source[i]);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString result = matcher->replaceAll(quoted, status);
    return U_SUCCESS(status) ? utf8(result) : std::string(text);
}
