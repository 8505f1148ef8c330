#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Decimal numbers as a text field shows and reads them, in a locale's separators (grouping of thousands included; a
/// lone point that groups none is the decimal point, as a paste reads it): whole
/// numbers only or with fraction digits, within optional bounds. Whole numbers are read and compared as 64-bit
/// integers, so that no bound near the 64-bit limits is rounded. Immutable once set up; safe from any thread.
class NumberFormatter {
public:
    using Number = std::variant<int64_t, uint64_t, double>;

    /// Whether texts with fraction digits are read.
    bool allowsFloats = true;
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 3;
    std::optional<Number> minimum;
    std::optional<Number> maximum;
    /// "en_US", "de_DE", "C"; empty: the user's current locale (LC_ALL, LC_NUMERIC, LANG).
    std::string localeName;

    /// The number written with the fraction digits (a number of a whole-number formatter rounded to its digits);
    /// none for a number that is not finite.
    std::optional<std::string> string(const Number& number) const;
    /// The number of the text: a whole number as a signed integer (unsigned above the signed range), else a
    /// double; blanks around it are ignored. None for no number, for fraction digits that are not all zero when
    /// floats are not allowed, and for a number outside the bounds.
    std::optional<Number> number(std::string_view text) const;
    /// The number of the text in decimal notation with its digits as they stand ("1.234,50" in German gives
    /// "1234.50"); none where `number` reads none.
    std::optional<std::string> decimalText(std::string_view text) const;
    /// A number in decimal notation as the tool prints it ("0.3333333333", "-2.5", "1.5e-05") written with every
    /// digit it has, without exponent, in the locale's separators, its fraction's last zeros dropped down to the
    /// minimum fraction digits; none for another text, a fraction in a whole-number formatter, or an exponent
    /// beyond 400.
    std::optional<std::string> decimalString(std::string_view decimal) const;
    /// Whether the text may still become a number as it is typed (empty, a lone sign, a trailing separator); a
    /// minus sign only below a minimum under zero.
    bool isPartial(std::string_view text) const;

    /// The number as a double.
    static double doubleValue(const Number& number);
    /// True when the number lies within the bounds.
    bool isWithinBounds(const Number& number) const;

    /// The locale name used: `localeName`, else the user's.
    std::string effectiveLocaleName() const;
};
