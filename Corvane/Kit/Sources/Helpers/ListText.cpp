/*
 * Converts between the elements of a list and the one text that holds them, walking both by code
 * point so that no character is split. `joined` puts each element through `escaped`, whose marks
 * `elements` takes away again; `shown` reads with `elements` and joins without escaping, so its
 * text is for display and may not split back into the same elements.
 */
#include "Corvane/Kit/Sources/Helpers/ListText.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include <unicode/utf8.h>

namespace {

constexpr char listSeparator = ',';
constexpr char escape = '\\';

/// The code point at the offset (negative for a byte that is not UTF-8) and the offset after it.
std::pair<UChar32, size_t> codePointAt(std::string_view text, size_t offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto next = static_cast<int32_t>(offset);
    UChar32 c;
    U8_NEXT(bytes, next, static_cast<int32_t>(text.size()), c);
    return {c, static_cast<size_t>(next)};
}

// A byte that is not UTF-8 has a negative code point and is no blank, so it is kept as content.
bool isBlank(UChar32 c) {
    return c >= 0 && UnicodeText::isHorizontalSpace(c);
}

} // namespace

std::vector<std::string> ListText::elements(std::string_view text) {
    std::vector<std::string> result;
    if (text.empty())
        return result;
    std::string current;
    size_t keptEnd = 0; // the element's bytes up to its last character that is no blank without "\"
    for (size_t offset = 0; offset < text.size();) {
        if (text[offset] == listSeparator) {
            // Blanks are appended before it is known whether more follows; the cut drops those at
            // the end. In "a b ,c" the first blank stays because "b" moved `keptEnd` past it, and
            // the second goes.
            current.resize(keptEnd);
            result.push_back(std::move(current));
            current.clear();
            keptEnd = 0;
            ++offset;
            continue;
        }
        // A "\" at the end of the text or before an ordinary character falls through and is kept:
        // "C:\dir" stays whole.
        if (text[offset] == escape && offset + 1 < text.size()) {
            const auto [c, next] = codePointAt(text, offset + 1);
            if (c == listSeparator || c == escape || isBlank(c)) {
                current.append(text.substr(offset + 1, next - offset - 1));
                // An escaped blank counts as content, so the cut cannot remove it.
                keptEnd = current.size();
                offset = next;
                continue;
            }
        }
        const auto [c, next] = codePointAt(text, offset);
        const bool blank = isBlank(c);
        if (!blank || !current.empty())
            current.append(text.substr(offset, next - offset));
        if (!blank)
            keptEnd = current.size();
        offset = next;
    }
    // No separator follows the last element, so it is added here: "a," gives "a" and an empty
    // element.
    current.resize(keptEnd);
    result.push_back(std::move(current));
    return result;
}

std::string ListText::escaped(std::string_view element) {
    std::string text;
    for (size_t offset = 0; offset < element.size();) {
        const auto [c, next] = codePointAt(element, offset);
        // Blanks inside an element need no mark, as `elements` keeps them.
        const bool atEdge = offset == 0 || next == element.size();
        if (c == listSeparator || c == escape || (atEdge && isBlank(c)))
            text += escape;
        text.append(element.substr(offset, next - offset));
        offset = next;
    }
    return text;
}

std::string ListText::joined(const std::vector<std::string>& elements) {
    std::string text;
    for (size_t index = 0; index < elements.size(); ++index) {
        if (index > 0)
            text += listSeparator;
        text += escaped(elements[index]);
    }
    return text;
}

std::string ListText::shown(std::string_view text) {
    const auto all = elements(text);
    std::string shown;
    for (size_t index = 0; index < all.size(); ++index)
        shown += (index > 0 ? ", " : "") + all[index];
    return shown;
}
