/*
 * Reads and prints numbers the same way under every process locale. The parsers take the whole
 * text or give none, so trailing characters are refused rather than ignored. `parseFraction` puts
 * `isDecimal` before `parseDouble` to narrow the forms it takes, and the printing functions share
 * `charsOf`, handling NaN first so that it prints without a sign.
 */
#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include "Platform/ASCIIText.hpp"
#include "Platform/ClassicLocale.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

template <class Integer> std::optional<Integer> parseInteger(std::string_view text) {
    // std::from_chars takes no leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || (text.front() == '-' && std::is_unsigned_v<Integer>))
        return std::nullopt;
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both a value out of the type's range and a text with a rest, as "12a", give none.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The length of the run of ASCII digits at the start of the text.
std::size_t digitCount(std::string_view text) {
    std::size_t count = 0;
    while (count < text.size() && platform::ASCIIText::isDigit(text[count]))
        ++count;
    return count;
}

std::string_view withoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

std::string charsOf(double value, std::chars_format format, std::optional<int> precision = std::nullopt) {
    // The largest double written without an exponent has 309 digits, which fit here with a sign.
    std::array<char, 400> buffer{};
    const auto result = precision
                            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, *precision)
                            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
    return std::string(buffer.data(), result.ptr);
}

} // namespace

std::optional<double> NumberText::parseDouble(std::string_view text) {
    // strtod skips leading white space, so " 5" has to be refused beforehand.
    if (text.empty() || platform::ASCIIText::isSpace(text.front()))
        return std::nullopt;
    // strtod needs a terminating null, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = strtod_l(copy.c_str(), &end, platform::ClassicLocale::handle());
    // strtod also reads "inf", "nan" and hexadecimal, which therefore pass here; "1e999" gives
    // infinity.
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

std::optional<int64_t> NumberText::parseInt64(std::string_view text) {
    return parseInteger<int64_t>(text);
}

std::optional<uint64_t> NumberText::parseUInt64(std::string_view text) {
    return parseInteger<uint64_t>(text);
}

bool NumberText::isDecimal(std::string_view text) {
    text = withoutSign(text);
    auto digits = digitCount(text);
    text.remove_prefix(digits);
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        const auto decimals = digitCount(text);
        text.remove_prefix(decimals);
        // Digits on both sides of the point count together: "5." and ".5" are decimals, "." is
        // not.
        digits += decimals;
    }
    if (digits == 0)
        return false;
    if (text.empty())
        return true;
    if (text.front() != 'e' && text.front() != 'E')
        return false;
    text = withoutSign(text.substr(1));
    const auto exponent = digitCount(text);
    // An exponent needs a digit and must end the text, so "1e" and "1e5x" are refused.
    return exponent > 0 && exponent == text.size();
}

std::optional<double> NumberText::parseFraction(std::string_view text) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    const auto numerator = text.substr(0, slash);
    const auto denominator = text.substr(slash + 1);
    // This keeps out "inf/1" and "0x10/2", which `parseDouble` would take, and "1/2/3", whose
    // denominator would be "2/3".
    if (!isDecimal(numerator) || !isDecimal(denominator))
        return std::nullopt;
    // `over` is the divisor and `under` the number divided: "1/4" gives 1 / 4 = 0.25.
    const auto over = parseDouble(denominator);
    const auto under = parseDouble(numerator);
    if (!over || !under || *over == 0)
        return std::nullopt;
    return *under / *over;
}

std::string NumberText::fixed(double value, int decimals) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    // A negative count of decimals is taken as 0.
    return charsOf(value, std::chars_format::fixed, decimals < 0 ? 0 : decimals);
}

std::string NumberText::significant(double value, int digits) {
    if (std::isnan(value))
        return "nan";
    return charsOf(value, std::chars_format::general, digits < 1 ? 1 : digits);
}

std::string NumberText::shortest(double value) {
    if (std::isnan(value))
        return "nan";
    // Without a precision, std::to_chars writes the fewest digits that read back as the same
    // double.
    return charsOf(value, std::chars_format::general);
}

std::string NumberText::description(double value) {
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    const double magnitude = std::fabs(value);
    // Zero is let through to print as "0.0", though it lies below the lower bound. 0.0001 itself
    // stays fixed, while 0.00005 becomes "5e-05".
    if (magnitude != 0 && (magnitude < 1e-4 || magnitude > 9007199254740992.0))
        return charsOf(value, std::chars_format::scientific);
    std::string text = charsOf(value, std::chars_format::fixed);
    // A whole number comes without a point, so 3 is completed to "3.0".
    if (text.find('.') == std::string::npos)
        text += ".0";
    return text;
}
