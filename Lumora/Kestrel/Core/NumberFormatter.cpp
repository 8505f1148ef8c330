/*
 * Turns numbers into locale text and typed text back into numbers. Reading goes through
 * `asciiNumber`, which replaces the locale's separators and signs, then `split`, which checks the
 * shape and collects the digits; `number`, `decimalText` and `isPartial` all start this way, so
 * they agree on what a text means. `decimalString` takes plain decimal text instead and works on
 * its digits, never on a double, so no digit is rounded away. The locale is looked up anew in each
 * call.
 */
#include "Lumora/Kestrel/Core/NumberFormatter.hpp"

#include "Platform/StringFormat.hpp"

#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>

namespace {

QLocale localeNamed(const std::string& name) {
    return name == "C" ? QLocale::c() : QLocale(QString::fromStdString(name));
}

/// Whether the group separators of the text stand between thousands of its whole part: "1.234.567,5" in German,
/// not "5.6" nor "1.234,5.6".
bool groupsThousands(const QString& number, const QString& group, const QString& point) {
    // In "1.234,5.6" a group separator follows the decimal comma, which rules out grouping at
    // once.
    const auto end = number.indexOf(point);
    if (end >= 0 && number.indexOf(group, end) >= 0)
        return false;
    QString whole = end >= 0 ? number.left(end) : number;
    if (whole.startsWith(QLatin1Char('-')) || whole.startsWith(QLatin1Char('+')))
        whole.remove(0, 1);
    // Only lengths are checked: "12.34" fails on its last group, ".123" on its empty first one.
    // Letters pass here and are refused later by `split`.
    const QStringList groups = whole.split(group);
    for (qsizetype index = 0; index < groups.size(); ++index) {
        const auto size = groups[index].size();
        if (index == 0 ? size == 0 || size > 3 : size != 3)
            return false;
    }
    return true;
}

/// The text with the locale's signs and separators replaced by ASCII ones and the grouping taken out. A group
/// separator that groups no thousands is a decimal point where it is a point and the text has no other ("5.6" in
/// German, as the tool and a paste read it); otherwise the text is no number.
std::string asciiNumber(std::string_view text, const QLocale& locale) {
    QString number = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    const QString group = locale.groupSeparator();
    if (!group.isEmpty() && number.contains(group)) {
        // In German, "1.234" groups a thousand and becomes 1234, while "5.6" groups none and keeps
        // its point. "1.23.4" has two points, so it becomes "?", a text that `split` refuses.
        const bool isPoint =
            group == QStringLiteral(".") && number.count(group) == 1 && !number.contains(locale.decimalPoint());
        if (groupsThousands(number, group, locale.decimalPoint()))
            number.remove(group);
        else if (!isPoint)
            return "?";
    }
    // Must come after the grouping is removed: otherwise German "1.234,5" would turn into
    // "1.234.5" and lose its decimal point with the group separators.
    number.replace(locale.decimalPoint(), QStringLiteral("."));
    number.replace(locale.negativeSign(), QStringLiteral("-"));
    number.replace(locale.positiveSign(), QStringLiteral("+"));
    return number.toStdString();
}

/// The parts of "[sign]digits[.digits]": false for any other shape.
struct Parts {
    bool negative = false;
    std::string whole;
    std::string fraction;
    bool hasPoint = false;
};

// Appends to `parts`, so it needs a fresh one. An empty text, a lone sign and "5." all pass;
// callers that need a digit check for it themselves.
bool split(std::string_view text, Parts& parts) {
    std::size_t index = 0;
    if (index < text.size() && (text[index] == '-' || text[index] == '+'))
        parts.negative = text[index++] == '-';
    for (; index < text.size() && text[index] >= '0' && text[index] <= '9'; ++index)
        parts.whole += text[index];
    if (index < text.size() && text[index] == '.') {
        parts.hasPoint = true;
        for (++index; index < text.size() && text[index] >= '0' && text[index] <= '9'; ++index)
            parts.fraction += text[index];
    }
    // Anything left over, such as the "a" of "12a", makes the text no number.
    return index == text.size();
}

/// The digits of "[sign]digits[.digits][e[sign]digits]" with the exponent applied: false for any other shape or
/// an exponent beyond 400.
bool splitDecimal(std::string_view text, Parts& parts) {
    const auto exponentAt = text.find_first_of("eE");
    if (!split(text.substr(0, exponentAt), parts) || (parts.whole.empty() && parts.fraction.empty()))
        return false;
    if (exponentAt == std::string_view::npos)
        return true;
    const auto exponentText = text.substr(exponentAt + 1);
    constexpr int largestExponent = 400;
    int exponent = 0;
    // `std::from_chars` reads a minus sign but no plus sign, so a plus is skipped here.
    const auto* begin = exponentText.data() + (exponentText.starts_with('+') ? 1 : 0);
    const auto* end = exponentText.data() + exponentText.size();
    // The limit also bounds how many zeros are added below.
    if (const auto [stop, error] = std::from_chars(begin, end, exponent);
        error != std::errc() || stop != end || exponent > largestExponent || exponent < -largestExponent)
        return false;
    // The point moved by the exponent, zeros added where the digits end.
    std::string digits = parts.whole + parts.fraction;
    // "1.5e-05" has the digits "15" and its point at 1 - 5 = -4, so four zeros go in front: an
    // empty whole part and the fraction "000015". "1.5e3" has its point at 4, so "15" grows to
    // "1500" with no fraction.
    auto point = static_cast<long>(parts.whole.size()) + exponent;
    if (point < 0) {
        digits.insert(0, static_cast<std::size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<std::size_t>(point) > digits.size())
        digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    parts.whole = digits.substr(0, static_cast<std::size_t>(point));
    parts.fraction = digits.substr(static_cast<std::size_t>(point));
    parts.hasPoint = !parts.fraction.empty();
    return true;
}

/// -1, 0 or 1 as `a` is below, equal to or above `b`; integers compared exactly.
int compare(const NumberFormatter::Number& a, const NumberFormatter::Number& b) {
    const auto* signedA = std::get_if<int64_t>(&a);
    const auto* unsignedA = std::get_if<uint64_t>(&a);
    const auto* signedB = std::get_if<int64_t>(&b);
    const auto* unsignedB = std::get_if<uint64_t>(&b);
    if ((signedA || unsignedA) && (signedB || unsignedB)) {
        // Signs are settled before any conversion to unsigned, where -1 would become the largest
        // value.
        if (signedA && *signedA < 0 && !(signedB && *signedB < 0))
            return -1;
        if (signedB && *signedB < 0 && !(signedA && *signedA < 0))
            return 1;
        if (signedA && signedB)
            return *signedA < *signedB ? -1 : *signedA > *signedB;
        // Both at least 0.
        const uint64_t left = signedA ? static_cast<uint64_t>(*signedA) : *unsignedA;
        const uint64_t right = signedB ? static_cast<uint64_t>(*signedB) : *unsignedB;
        return left < right ? -1 : left > right;
    }
    // Reached once either side is a double; integers beyond 2^53 may then be rounded. NaN would
    // compare as equal, which is why `isWithinBounds` handles it first.
    const double left = NumberFormatter::doubleValue(a);
    const double right = NumberFormatter::doubleValue(b);
    return left < right ? -1 : left > right;
}

} // namespace

std::string NumberFormatter::effectiveLocaleName() const {
    return localeName.empty() ? platform::StringFormat::currentLocaleName() : localeName;
}

double NumberFormatter::doubleValue(const Number& number) {
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

bool NumberFormatter::isWithinBounds(const Number& number) const {
    // NaN is accepted only when there is no bound at all.
    if (const auto* value = std::get_if<double>(&number); value && std::isnan(*value))
        return !minimum && !maximum;
    return (!minimum || compare(number, *minimum) >= 0) && (!maximum || compare(number, *maximum) <= 0);
}

std::optional<std::string> NumberFormatter::string(const Number& number) const {
    const QLocale locale = localeNamed(effectiveLocaleName());
    // Integers are written without fraction digits, whatever `minimumFractionDigits` says.
    if (const auto* value = std::get_if<int64_t>(&number))
        return locale.toString(static_cast<qlonglong>(*value)).toStdString();
    if (const auto* value = std::get_if<uint64_t>(&number))
        return locale.toString(static_cast<qulonglong>(*value)).toStdString();
    const double value = std::get<double>(number);
    if (!std::isfinite(value))
        return std::nullopt;
    const int most = allowsFloats ? std::max(maximumFractionDigits, 0) : 0;
    // The minimum is capped by the maximum: 5 and 3 give exactly three digits.
    const int least = std::min(allowsFloats ? std::max(minimumFractionDigits, 0) : 0, most);
    QString text = locale.toString(value, 'f', most);
    // Trailing zeros beyond the minimum go, and the separator with them when no digit is left.
    const QString point = locale.decimalPoint();
    // With the default 0 to 3 digits, 2.5 is first written "2.500" and cut to "2.5"; 2 becomes
    // "2.000", then loses its zeros and its separator. A minimum of 1 would leave "2.0".
    if (const auto at = text.lastIndexOf(point); at >= 0 && most > least) {
        qsizetype end = text.size();
        while (end > at + point.size() + least && text[end - 1] == locale.zeroDigit()[0])
            --end;
        if (end == at + point.size())
            end = at;
        text.truncate(end);
    }
    return text.toStdString();
}

// When floats are allowed, the result is a double even for "7"; the integer types come only from a
// whole-number formatter.
std::optional<NumberFormatter::Number> NumberFormatter::number(std::string_view text) const {
    Parts parts;
    if (!split(asciiNumber(text, localeNamed(effectiveLocaleName())), parts) ||
        (parts.whole.empty() && parts.fraction.empty()))
        return std::nullopt;
    // True also for "3.00", which a whole-number formatter therefore reads as 3.
    const bool whole = parts.fraction.find_first_not_of('0') == std::string::npos;
    std::optional<Number> result;
    if (allowsFloats || !whole) {
        if (!allowsFloats)
            return std::nullopt;
        // Gives both sides of the point a digit: ".5" becomes "0.5" and "5." becomes "5.0".
        const std::string plain = (parts.negative ? "-" : "") + (parts.whole.empty() ? "0" : parts.whole) + "." +
                                  (parts.fraction.empty() ? "0" : parts.fraction);
        double value = 0;
        const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (error != std::errc() || end != plain.data() + plain.size())
            return std::nullopt;
        result = value;
    } else {
        const std::string digits = parts.whole.empty() ? "0" : parts.whole;
        const std::string signedDigits = (parts.negative ? "-" : "") + digits;
        int64_t signedValue = 0;
        uint64_t unsignedValue = 0;
        // Signed is tried first, so unsigned appears only from 9223372036854775808 up to
        // 18446744073709551615. Beyond that, or below the signed range, there is no number.
        if (const auto parsed =
                std::from_chars(signedDigits.data(), signedDigits.data() + signedDigits.size(), signedValue);
            parsed.ec == std::errc() && parsed.ptr == signedDigits.data() + signedDigits.size())
            result = signedValue;
        else if (const auto parsedUnsigned =
                     std::from_chars(digits.data(), digits.data() + digits.size(), unsignedValue);
                 !parts.negative && parsedUnsigned.ec == std::errc() &&
                 parsedUnsigned.ptr == digits.data() + digits.size())
            result = unsignedValue;
        else
            return std::nullopt;
    }
    if (!isWithinBounds(*result))
        return std::nullopt;
    return result;
}

std::optional<std::string> NumberFormatter::decimalText(std::string_view text) const {
    Parts parts;
    // `number` decides whether the text is valid and within bounds, but its double may have lost
    // digits, so they are taken from the text again.
    if (!number(text) || !split(asciiNumber(text, localeNamed(effectiveLocaleName())), parts))
        return std::nullopt;
    return (parts.negative ? "-" : "") + (parts.whole.empty() ? "0" : parts.whole) +
           (parts.fraction.empty() ? "" : "." + parts.fraction);
}

// Applies neither the bounds nor `maximumFractionDigits`: the value is shown in full.
std::optional<std::string> NumberFormatter::decimalString(std::string_view decimal) const {
    Parts parts;
    if (!splitDecimal(decimal, parts))
        return std::nullopt;
    // Leading zeros go, as in "007" to "7"; a whole part that is empty or all zeros becomes "0".
    const auto significant = parts.whole.find_first_not_of('0');
    parts.whole = significant == std::string::npos ? "0" : parts.whole.substr(significant);
    if (!allowsFloats) {
        // Tested after the exponent is applied, so "1.5e1" passes as 15 and "1.5" does not.
        if (parts.fraction.find_first_not_of('0') != std::string::npos)
            return std::nullopt;
        parts.fraction.clear();
    } else {
        // Zeros that end the fraction go down to the minimum, as `string` writes them.
        const auto least = static_cast<std::size_t>(std::max(minimumFractionDigits, 0));
        while (parts.fraction.size() > least && parts.fraction.back() == '0')
            parts.fraction.pop_back();
        // With a minimum of 2, "5" is filled to "50". The inner `std::min` keeps the unsigned
        // subtraction from wrapping when the fraction is already longer.
        parts.fraction.append(least - std::min(least, parts.fraction.size()), '0');
    }
    const QLocale locale = localeNamed(effectiveLocaleName());
    // The whole part grouped as the locale groups a whole number, where it has 64 bits.
    uint64_t whole = 0;
    const auto* end = parts.whole.data() + parts.whole.size();
    const auto [stop, error] = std::from_chars(parts.whole.data(), end, whole);
    // A whole part above 18446744073709551615 does not fit and is written with its digits
    // ungrouped.
    QString text = error == std::errc() && stop == end ? locale.toString(static_cast<qulonglong>(whole))
                                                       : QString::fromStdString(parts.whole);
    if (!parts.fraction.empty())
        text += locale.decimalPoint() + QString::fromStdString(parts.fraction);
    // The sign is added last because the whole part is parsed without it; for -0.5 that part is
    // just 0 and could not carry it.
    if (parts.negative)
        text.prepend(locale.negativeSign());
    return text.toStdString();
}

// Answers false for a finished number such as "12", so a caller accepting input while it is typed
// needs `number` as well.
bool NumberFormatter::isPartial(std::string_view text) const {
    const std::string ascii = asciiNumber(text, localeNamed(effectiveLocaleName()));
    Parts parts;
    if (!ascii.empty() && !split(ascii, parts))
        return false;
    // A minus sign only where numbers below zero are allowed.
    if (parts.negative && minimum && compare(*minimum, int64_t(0)) >= 0)
        return false;
    // A sign alone, or the separator typed with its fraction digits still to come.
    return parts.whole.empty() && parts.fraction.empty() ? !parts.hasPoint || allowsFloats
                                                         : allowsFloats && parts.hasPoint && parts.fraction.empty();
}
