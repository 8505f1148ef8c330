#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The request the tool reads on standard input ("-@ -"): one argument per line. An argument that the tool would
/// read back altered (leading white space, a leading "#", white space around the "=" of an assignment, an empty
/// argument, a line break) goes as a "#[CSTR]" line with C escapes instead.
class ETArgumentFile {
public:
    /// An argument that no line can carry: it needs a "#[CSTR]" line, where the tool turns "$" and "@" into
    /// "\$" and "\@".
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The line for one argument (without its line feed), or nothing when no line carries it.
    static std::optional<std::string> line(std::string_view argument);

    /// The lines of the arguments, each followed by a line feed: an argument file the tool reads with "-@ FILE".
    /// Throws Refused, naming the argument (a password only as asterisks).
    static std::string lines(const std::vector<std::string>& arguments);

    /// The lines of the arguments followed by "-stay_open", "0" and "-execute", joined by line feeds, with none after
    /// the last. Throws Refused as `lines` does.
    static std::string request(const std::vector<std::string>& arguments);
};
