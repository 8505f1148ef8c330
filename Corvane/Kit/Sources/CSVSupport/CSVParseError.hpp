#pragma once

#include <stdexcept>
#include <string>

/// The error of CSV parsing: a kind (only `quotation` is raised by the parser) and an English message.
class CSVParseError : public std::runtime_error {
public:
    enum class Kind { generic, quotation };

    static CSVParseError generic(const std::string& message) { return CSVParseError(Kind::generic, message); }
    static CSVParseError quotation(const std::string& message) { return CSVParseError(Kind::quotation, message); }

    Kind kind() const { return kind_; }

private:
    CSVParseError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , kind_(kind) {}
    Kind kind_;
};
