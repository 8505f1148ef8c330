#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Replaces every occurrence of a search text, optionally ignoring case, diacritic marks and character width, or
/// of an ICU regular expression (with a time limit; "$1" in the replacement inserts a captured group).
struct TextReplacement {
    bool ignoreCase = false;
    bool ignoreDiacritic = false;
    bool ignoreWidth = false;
    bool useRegex = false;

    /// None when the expression is invalid or ran out of time; the text unchanged when nothing matched.
    std::optional<std::string> replacingOccurrences(std::string_view text, std::string_view search,
                                                    std::string_view replacement) const;
    /// With `useRegex`, why the search is not a valid expression and where, as ICU tells ("missing close bracket at
    /// character 3"); none for a valid expression or a literal search.
    std::optional<std::string> searchError(std::string_view search) const;
};
