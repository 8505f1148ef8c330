#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text rules shared by the parts of a tag name: equality by canonical equivalence, order by the Unicode
/// scalar values of the composed (NFC) form, a hash consistent with both, and the identifier-safe form.
/// Plain ASCII (every catalogue name) takes a byte-wise fast path; text that is not valid UTF-8 compares as bytes.
class TagText {
public:
    TagText() = delete;

    static bool equal(std::string_view a, std::string_view b);
    static bool less(std::string_view a, std::string_view b);
    static std::size_t hash(std::string_view text);

    /// Every "#" and then every "-" replaced by "_".
    static std::string safe(std::string_view text);

    /// Removes tabs and Unicode space separators (category Zs) from both ends; line breaks stay.
    static std::string_view trimmed(std::string_view text);

    /// The full Unicode lower-case mapping of the text (root locale).
    static std::string lowercased(std::string_view text);
};
