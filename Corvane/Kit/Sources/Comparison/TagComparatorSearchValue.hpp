#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// What the comparison view needs to draw and highlight one cell: its text, the search in force and the row's
/// flags.
struct TagComparatorSearchValue {
    /// A part of a text, in UTF-8 bytes.
    struct Range {
        std::size_t location = 0;
        std::size_t length = 0;

        bool operator==(const Range&) const = default;
    };

    /// The longest display text, in UTF-16 code units.
    static constexpr std::size_t displayLength = 2000;

    bool isTag = false;
    std::optional<std::string> rawText;
    std::optional<std::string> search;
    bool isMultiValued = false;
    bool isShared = false;
    bool isEdited = false;

    /// `rawText` shortened at its end to `displayLength` (the last kept character then being "…").
    std::optional<std::string> text() const;

    /// The first occurrence of `search` in `text`, ignoring case (by the current locale's rules) and diacritic
    /// marks but not character width; the search text is matched whole, blanks included. None for an empty search.
    static std::optional<Range> rangeOf(std::string_view search, std::string_view text);
};
