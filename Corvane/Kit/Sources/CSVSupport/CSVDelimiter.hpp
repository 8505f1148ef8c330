#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The field separator of a CSV text: a comma, a semicolon, a tab or any other single character, with the guess of
/// the separator from a text.
class CSVDelimiter {
public:
    struct Comma {
        bool operator==(const Comma&) const = default;
    };
    struct Semicolon {
        bool operator==(const Semicolon&) const = default;
    };
    struct Tab {
        bool operator==(const Tab&) const = default;
    };
    struct Character {
        std::string character;
        bool operator==(const Character&) const = default;
    };
    using Value = std::variant<Comma, Semicolon, Tab, Character>;

    static CSVDelimiter comma();
    static CSVDelimiter semicolon();
    static CSVDelimiter tab();
    /// A custom separator, kept as it is (also for a comma); throws std::invalid_argument unless the text is one
    /// character.
    static CSVDelimiter character(std::string character);

    /// The named case for a comma, semicolon or tab, else a custom one; throws std::invalid_argument unless the
    /// text is one character.
    explicit CSVDelimiter(std::string_view rawValue);

    /// The separator's character.
    std::string rawValue() const;
    const Value& value() const { return value_; }

    /// The separators that guessed() can give, in the order they are tried: comma, tab, semicolon.
    static const std::vector<CSVDelimiter>& recognized();

    /// The separator of a text: the first recognized one on its first non-blank line outside quoted stretches, else
    /// a comma.
    static CSVDelimiter guessed(std::string_view string);

    bool operator==(const CSVDelimiter&) const = default;

private:
    explicit CSVDelimiter(Value value);
    Value value_;
};
