#pragma once

#include <optional>
#include <string>
#include <vector>

namespace photostest {

/// The string literals of an AppleScript program, in order, with their escapes resolved as AppleScript resolves
/// them (\\, \", \n, \t, \r); none when a literal is unterminated or holds an escape AppleScript does not know.
inline std::optional<std::vector<std::string>> stringLiterals(const std::string& script) {
    std::vector<std::string> literals;
    for (std::size_t index = 0; index < script.size(); ++index) {
        if (script[index] != '"')
            continue;
        std::string literal;
        bool closed = false;
        for (++index; index < script.size(); ++index) {
            const char character = script[index];
            if (character == '"') {
                closed = true;
                break;
            }
            if (character != '\\') {
                literal += character;
                continue;
            }
            if (++index == script.size())
                return std::nullopt;
            switch (script[index]) {
            case '\\':
            case '"':
                literal += script[index];
                break;
            case 'n':
                literal += '\n';
                break;
            case 't':
                literal += '\t';
                break;
            case 'r':
                literal += '\r';
                break;
            default:
                return std::nullopt;
            }
        }
        if (!closed)
            return std::nullopt;
        literals.push_back(literal);
    }
    return literals;
}

} // namespace photostest
