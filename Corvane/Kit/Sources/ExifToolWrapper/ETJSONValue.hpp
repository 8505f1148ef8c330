#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// One value of the JSON the tool prints, kept as printed: numbers keep their lexeme ("1.10", "1e5") beside their
/// value, and object members keep their document order.
struct ETJSONValue {
    enum class Kind { null, boolean, integer, unsignedInteger, floating, string, array, object };

    /// Nesting deeper than the parser accepts.
    class TooDeep : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr int maximumDepth = 64;

    Kind kind = Kind::null;
    bool boolean = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double floating = 0;
    /// A string's text, or a number's lexeme.
    std::string text;
    std::vector<ETJSONValue> elements;
    std::vector<std::pair<std::string, ETJSONValue>> members;

    bool isNumber() const { return kind == Kind::integer || kind == Kind::unsignedInteger || kind == Kind::floating; }
    /// The member's value; none when this is no object or has no such member (the first one when repeated).
    const ETJSONValue* member(std::string_view key) const;
    /// Compact JSON, numbers as printed.
    std::string description() const;

    /// The JSON values of a text holding one or more of them in a row (blanks between them), bytes that are not
    /// UTF-8 read as U+FFFD. Throws the JSON library's parse error for text that is no such sequence, and TooDeep.
    static std::vector<ETJSONValue> parseSequence(std::string_view text);
};
