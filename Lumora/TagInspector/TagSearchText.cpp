/*
 * Turns typed text into search words, giving `nullopt` rather than an empty list when there is
 * nothing to match.
 */
#include "Lumora/TagInspector/TagSearchText.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Lumora/Kestrel/Core/Collections.hpp"

std::optional<std::vector<std::string>> searchWords(const std::optional<std::string>& string) {
    if (!string || !nonBlank(*string))
        return std::nullopt;
    return UnicodeText::splittingAtWhitespace(*string);
}
