#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Letter case and classes of ASCII characters, the same under every locale: for the words of the program (file
/// extensions, tag, group and type names); every byte outside ASCII is left as it is and is of no class.
struct ASCIIText {
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isAlphanumeric(char c) { return isLetter(c) || isDigit(c); }
    /// Space, tab, line feed, vertical tab, form feed and carriage return.
    static bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    static std::string lowercased(std::string_view text);
    static std::string uppercased(std::string_view text);
    static bool equalIgnoringCase(std::string_view a, std::string_view b);
};

} // namespace platform
