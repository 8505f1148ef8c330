#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers to and from text in the C locale, whatever the process locale is: the texts the tool reads and writes.
struct NumberText {
    /// The whole text read as by strtod in the C locale (sign, digits, point, exponent, hexadecimal form, inf, nan);
    /// none when the text is empty, begins with white space or is not consumed to its end.
    static std::optional<double> parseDouble(std::string_view text);
    /// An optional sign and ASCII digits only, within range.
    static std::optional<int64_t> parseInt64(std::string_view text);
    static std::optional<uint64_t> parseUInt64(std::string_view text);
    /// Whether the text is a number in decimal notation as the tool prints and reads it: an optional sign, digits
    /// with at most one point among them, an optional exponent ("2.8", "-0.3333333333", "3.6e-10"; not "2,8", " 2",
    /// "inf" nor "0x1p3").
    static bool isDecimal(std::string_view text);
    /// The number of a fraction of two numbers in decimal notation, as the tool writes a rational ("1/250",
    /// "-1/3"); none for another text or a denominator of 0.
    static std::optional<double> parseFraction(std::string_view text);

    /// Fixed notation with the given number of decimals, the point as separator ("%.8f" in the C locale).
    static std::string fixed(double value, int decimals);
    /// At most `digits` significant digits, trailing zeros dropped, exponent form for small and large numbers
    /// ("%.15g" in the C locale, as the tool prints a number: "2.80000000452162", "3.6e-10").
    static std::string significant(double value, int digits);
    /// The shortest text that reads back to the same number: "2", "2.5", "1e-05".
    static std::string shortest(double value);
    /// The shortest round-trip text with decimal notation from 1e-4 to 2^53 ("45.5", "100.0") and exponent form
    /// outside ("1e-05", "1e+16").
    static std::string description(double value);
};
