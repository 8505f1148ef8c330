#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/utypes.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

/// A compiled ICU regular expression, matched with time and stack limits; immutable, so usable from any thread.
class RegularExpression {
public:
    /// None when the pattern is not a valid expression.
    static std::optional<RegularExpression> make(const std::string& pattern, bool caseInsensitive = false);
    /// A valid pattern of the program's own, compiled once and never destroyed: a function static holding it stays
    /// usable by a worker thread that still runs while the program exits. Throws std::invalid_argument for an
    /// invalid pattern.
    static const RegularExpression& constant(const std::string& pattern);

    /// The texts of the capture groups of the first match (group 1 first; an empty text for a group that took no
    /// part), or none when there is no match.
    std::optional<std::vector<std::string>> firstMatchCaptures(std::string_view text) const;
    /// The capture groups of every match, in order; empty when there is no match or the time limit was reached.
    std::vector<std::vector<std::string>> allMatchCaptures(std::string_view text) const;
    /// True when the expression matches somewhere in the text.
    bool matches(std::string_view text) const;
    /// Every match replaced by the replacement text, taken literally.
    std::string replacingAll(std::string_view text, std::string_view replacement) const;

private:
    explicit RegularExpression(std::shared_ptr<const icu::RegexPattern> pattern)
        : pattern_(std::move(pattern)) {}
    std::shared_ptr<const icu::RegexPattern> pattern_;
};
