/*
 * Turns an argument list into text with one argument per line for ExifTool's argument files. Each
 * argument is first tested for whether the tool would read it back as it stands; if not, it is
 * escaped behind a "#[CSTR]" mark, and if that form would alter it too, the whole list is refused
 * by an exception, so no partial text is returned.
 */
#include "Tagwright/Kit/ExifTool/ETArgumentFile.hpp"

namespace {

bool isPerlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ':';
}

/// Whether the tool's clean-up of an assignment such as "-TAG = value" (white space before the operator and one
/// space after it removed) changes the argument; follows the tool's backtracking pattern match.
bool assignmentIsAltered(std::string_view a) {
    // "-TAG =x" is altered: the name ends at 4, the "=" is at 5, so a space was skipped. "-TAG= x"
    // is altered by the space after the operator, while "-TAG=x" is not.
    if (a.size() < 2 || a[0] != '-')
        return false;
    size_t longest = 1;
    while (longest < a.size() && isNameCharacter(a[longest]))
        ++longest;
    // The longest name comes first, as in a greedy pattern, and the first end that leads to an
    // operator decides. Stopping at 2 keeps at least one character after the dash.
    for (size_t end = longest; end >= 2; --end) {
        // The name may carry a "#" suffix, which is tried before the form without it, so "-TAG#
        // =x" counts as altered too.
        for (const size_t hash : {size_t{1}, size_t{0}}) {
            if (hash == 1 && (end >= a.size() || a[end] != '#'))
                continue;
            const size_t spacesFrom = end + hash;
            size_t at = spacesFrom;
            while (at < a.size() && isPerlSpace(a[at]))
                ++at;
            size_t operatorEnd = 0;
            if (at + 1 < a.size() && (a[at] == '-' || a[at] == '+' || a[at] == '<') && a[at + 1] == '=')
                operatorEnd = at + 2;
            else if (at < a.size() && a[at] == '=')
                operatorEnd = at + 1;
            else
                continue;
            // Any white space before the operator counts, but after it only a plain space does.
            return at > spacesFrom || (operatorEnd < a.size() && a[operatorEnd] == ' ');
        }
    }
    return false;
}

bool readsBackUnchanged(std::string_view argument) {
    return !argument.empty() && argument[0] != '#' && !isPerlSpace(argument[0]) &&
           argument.find_first_of("\r\n") == std::string_view::npos && !assignmentIsAltered(argument);
}

// Goes through the argument once, so the backslashes it adds are not escaped again. Bytes without
// a case, such as those of UTF-8 letters, pass as they are.
std::string escaped(std::string_view argument) {
    std::string text;
    for (const char c : argument) {
        switch (c) {
        case '\\':
            text += "\\\\";
            break;
        case '\n':
            text += "\\n";
            break;
        case '\r':
            text += "\\r";
            break;
        case '\t':
            text += "\\t";
            break;
        case '"':
            text += "\\\"";
            break;
        case '\a':
            text += "\\a";
            break;
        case '\b':
            text += "\\b";
            break;
        case '\f':
            text += "\\f";
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace

std::optional<std::string> ETArgumentFile::line(std::string_view argument) {
    if (readsBackUnchanged(argument))
        return std::string(argument);
    // This test comes after the plain one because "$" and "@" matter only in the escaped form:
    // "a$b" goes as it stands, " a$b" has no line.
    if (argument.find_first_of("$@") != std::string_view::npos)
        return std::nullopt;
    return "#[CSTR]" + escaped(argument);
}

std::string ETArgumentFile::lines(const std::vector<std::string>& arguments) {
    std::string request;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const auto text = line(arguments[i]);
        if (!text) {
            // A password is known only by the argument before it being exactly "-password". Other
            // arguments are shown escaped, which keeps a line break out of the message.
            const bool secret = i > 0 && arguments[i - 1] == "-password";
            throw Refused("Error: Request refused - argument " + std::to_string(i + 1) + " (\"" +
                          (secret ? std::string("****") : escaped(arguments[i])) +
                          "\") holds a line break, leading blanks or \"#\" together with \"$\" or \"@\", which "
                          "ExifTool cannot read back unchanged");
        }
        request += *text;
        request += '\n';
    }
    return request;
}

std::string ETArgumentFile::request(const std::vector<std::string>& arguments) {
    // The single argument "-ver" gives the four lines "-ver", "-stay_open", "0" and "-execute".
    return lines(arguments) + "-stay_open\n0\n-execute";
}
