/*
 * Applies the header's single-character case rules to whole strings, byte by byte, so the length
 * never changes.
 */
#include "Platform/ASCIIText.hpp"

#include <algorithm>

namespace platform {

std::string ASCIIText::lowercased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), lower);
    return result;
}

std::string ASCIIText::uppercased(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), upper);
    return result;
}

bool ASCIIText::equalIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal gets no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

} // namespace platform
