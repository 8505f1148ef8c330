#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Unicode operations on UTF-8 texts through ICU: lower-casing, trimming and search folding (Tagwright's text
/// helpers hold NFC, upper-casing and the blank test).
struct UnicodeText {
    static std::string lowercased(std::string_view text);
    /// In each run of characters between white space, the first letter upper-cased and the others lower-cased;
    /// the same in every locale.
    static std::string capitalized(std::string_view text);
    /// The text with case, diacritic marks and character width folded away, for searching.
    static std::string searchFolded(std::string_view text);

    /// Trims white space and line breaks (the Unicode White_Space property) from both ends.
    static std::string trimmingWhitespaceAndNewlines(std::string_view text);
    /// Trims horizontal white space (tabs and the space separators), not line breaks, from both ends.
    static std::string trimmingWhitespace(std::string_view text);
    /// Whether the code point is horizontal white space: a tab or a space separator.
    static bool isHorizontalSpace(int32_t codePoint);
    /// The pieces between white-space and line-break characters; empty pieces are left out.
    static std::vector<std::string> splittingAtWhitespace(std::string_view text);
};
