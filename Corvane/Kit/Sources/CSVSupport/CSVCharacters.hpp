#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

struct UText;
U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

/// Splits UTF-8 text into the characters that CSV parsing reads: extended grapheme clusters, except that the
/// double quote, line breaks (CR, LF, CR LF as one) and the given one-scalar separators always stand alone, so that
/// a combining mark or a prefix character next to them cannot hide them inside a cluster.
class CSVCharacters {
public:
    /// `separators` are texts of one scalar each (longer texts are compared as whole clusters only).
    CSVCharacters(std::string_view text, const std::vector<std::string>& separators);
    ~CSVCharacters();
    CSVCharacters(const CSVCharacters&) = delete;
    CSVCharacters& operator=(const CSVCharacters&) = delete;

    /// The next character, a view into the text; none at the end.
    std::optional<std::string_view> next();

    /// True for a line feed, a carriage return, or the two together.
    static bool isLineBreak(std::string_view character);
    /// True when every scalar of the character has the Unicode White_Space property.
    static bool isWhitespace(std::string_view character);
    /// True when the text is exactly one extended grapheme cluster.
    static bool isSingleCharacter(std::string_view text);

private:
    std::string_view text_;
    std::vector<std::string> standalone_;
    UText* utext_ = nullptr;
    std::unique_ptr<icu::BreakIterator> breaks_;
    std::size_t position_ = 0;
    std::size_t clusterEnd_ = 0;
};
