/*
 * Holds a separator as one of three named cases or a custom character, and guesses it from a text.
 * The guess trims the text, takes its first line and reads that with CSVCharacters, skipping
 * quoted stretches, until a character equals a recognized separator. Both ways to make a custom
 * separator pass the same one-character check, which throws when it fails.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVCharacters.hpp"
#include "Corvane/Kit/Sources/CSVSupport/UTF8Scalars.hpp"

#include <unicode/uchar.h>

#include <stdexcept>

namespace {

void requireOneCharacter(std::string_view text) {
    if (!CSVCharacters::isSingleCharacter(text))
        throw std::invalid_argument("A CSV delimiter must be one character");
}

// White space and line breaks as the guess trims them: space, line and paragraph separators, LF, VT, FF, CR and
// NEL, but not the tab.
bool isTrimmedForGuess(UChar32 scalar) {
    if (scalar == 0x0A || scalar == 0x0B || scalar == 0x0C || scalar == 0x0D || scalar == 0x85)
        return true;
    const auto type = u_charType(scalar);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

// The tab stays because it may be the separator: a text that starts with a tab, its first field
// being empty, is guessed as tab separated.
std::string_view trimmedForGuess(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t next = start;
        const auto scalar = nextScalar(text, next);
        if (scalar < 0 || !isTrimmedForGuess(scalar))
            break;
        start = next;
    }
    std::size_t end = text.size();
    while (end > start) {
        std::size_t previous = end;
        const auto scalar = previousScalar(text, previous);
        // Stopping at start keeps the length passed to substr from wrapping below zero.
        if (previous < start || scalar < 0 || !isTrimmedForGuess(scalar))
            break;
        end = previous;
    }
    return text.substr(start, end - start);
}

std::string_view leadingLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

} // namespace

CSVDelimiter::CSVDelimiter(Value value)
    : value_(std::move(value)) {}

CSVDelimiter CSVDelimiter::comma() {
    return CSVDelimiter(Comma{});
}

CSVDelimiter CSVDelimiter::semicolon() {
    return CSVDelimiter(Semicolon{});
}

CSVDelimiter CSVDelimiter::tab() {
    return CSVDelimiter(Tab{});
}

CSVDelimiter CSVDelimiter::character(std::string character) {
    // A comma given here becomes a Character and so compares unequal to comma(), though rawValue()
    // is the same.
    requireOneCharacter(character);
    return CSVDelimiter(Character{std::move(character)});
}

CSVDelimiter::CSVDelimiter(std::string_view rawValue) {
    if (rawValue == ",")
        value_ = Comma{};
    else if (rawValue == ";")
        value_ = Semicolon{};
    else if (rawValue == "\t")
        value_ = Tab{};
    else {
        requireOneCharacter(rawValue);
        value_ = Character{std::string(rawValue)};
    }
}

std::string CSVDelimiter::rawValue() const {
    struct Visitor {
        std::string operator()(const Comma&) const { return ","; }
        std::string operator()(const Semicolon&) const { return ";"; }
        std::string operator()(const Tab&) const { return "\t"; }
        std::string operator()(const Character& custom) const { return custom.character; }
    };
    return std::visit(Visitor{}, value_);
}

const std::vector<CSVDelimiter>& CSVDelimiter::recognized() {
    static const std::vector<CSVDelimiter> delimiters{comma(), tab(), semicolon()};
    return delimiters;
}

CSVDelimiter CSVDelimiter::guessed(std::string_view string) {
    const auto line = leadingLine(trimmedForGuess(string));
    std::vector<std::string> separators;
    for (const auto& delimiter : recognized())
        separators.push_back(delimiter.rawValue());
    CSVCharacters characters(line, separators);
    while (const auto character = characters.next()) {
        // A doubled quote closes one stretch and opens the next, so it needs no case of its own. A
        // stretch left open ends the search, and the guess is a comma.
        if (*character == "\"") {
            bool closed = false;
            while (const auto inside = characters.next())
                if (*inside == "\"") {
                    closed = true;
                    break;
                }
            if (!closed)
                break;
            continue;
        }
        // The earliest separator on the line decides, not the order of the list: a;b,c gives a
        // semicolon. The index fits both lists since separators was filled from recognized() in
        // order.
        for (std::size_t index = 0; index < separators.size(); ++index)
            if (*character == separators[index])
                return recognized()[index];
    }
    return comma();
}
