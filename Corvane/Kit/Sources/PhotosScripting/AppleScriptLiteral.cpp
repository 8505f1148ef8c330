/*
 * Copies the text character by character into a quoted string, so `a"b` gives `"a\"b"` and empty
 * text gives `""`.
 */
#include "Corvane/Kit/Sources/PhotosScripting/AppleScriptLiteral.hpp"

std::string appleScriptStringLiteral(std::string_view text) {
    std::string literal = "\"";
    for (const char character : text) {
        if (character == '\\' || character == '"')
            literal += '\\';
        literal += character;
    }
    return literal + "\"";
}
