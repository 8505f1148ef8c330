/*
 * Expands printf-style formats in one pass over the text. Each placeholder is parsed into a
 * Directive and matched with an argument by position or by order. Numbers are then printed by
 * snprintf in the C locale, given the locale's separators and padded, in that order, because
 * separators change the length that the width is measured against. The two public formatters share
 * this path and differ only in the Separators they pass in.
 */
#include "Platform/StringFormat.hpp"

#include "Platform/ClassicLocale.hpp"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <memory>

namespace platform {

namespace {

// The defaults are those of the C locale. The primary size is that of the group nearest the
// decimal separator, the secondary that of the groups further left: sizes 3 and 2 give 12,34,567.
struct Separators {
    std::string decimal = ".";
    std::string grouping; // empty: no grouping
    int primary = 3;
    int secondary = 3;
};

std::string normalizedLocaleName(std::string name) {
    // Cutting comes before the comparison, so "C.UTF-8" is recognised as "C" and a name made only
    // of an encoding counts as empty.
    if (const auto cut = name.find_first_of(".@"); cut != std::string::npos)
        name.erase(cut);
    if (name.empty() || name == "C" || name == "POSIX")
        return "C";
    return name;
}

/// ICU sets up its shared data once, behind guards of its own that the thread sanitizer cannot see. Doing it here,
/// under a C++ static guard, orders every later use after it.
void prepareICU() {
    static const bool prepared = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale("en_US");
        const icu::DecimalFormatSymbols symbols(locale, status);
        // ICU calls do nothing when handed a failed status, so it is reset to let the number
        // format be set up even if the symbols failed.
        status = U_ZERO_ERROR;
        const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
        return U_SUCCESS(status);
    }();
    (void)prepared;
}

Separators separatorsFor(const std::string& localeName) {
    Separators result;
    if (localeName == "C")
        return result;
    prepareICU();
    const icu::Locale locale(localeName.c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    // ICU's fallback warnings do not count as failures, so a locale it has no data for goes on
    // with the symbols ICU falls back to. A real failure keeps the C defaults.
    if (U_FAILURE(status))
        return result;
    std::string decimal, grouping;
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(decimal);
    symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(grouping);
    if (!decimal.empty())
        result.decimal = decimal;
    result.grouping = grouping;
    std::unique_ptr<icu::NumberFormat> numberFormat(icu::NumberFormat::createInstance(locale, status));
    if (U_SUCCESS(status))
        if (const auto* decimalFormat = dynamic_cast<const icu::DecimalFormat*>(numberFormat.get())) {
            // A locale whose pattern does not group must lose its grouping symbol, since an empty
            // symbol is what tells grouped to leave the digits alone.
            if (!decimalFormat->isGroupingUsed() || decimalFormat->getGroupingSize() <= 0)
                result.grouping.clear();
            result.primary = decimalFormat->getGroupingSize();
            const int secondary = decimalFormat->getSecondaryGroupingSize();
            // ICU reports 0 when there is no separate secondary size. Replacing it by the primary
            // size matters: a step of 0 would keep the loop in grouped from ending.
            result.secondary = secondary > 0 ? secondary : result.primary;
        }
    return result;
}

/// One placeholder as read from the format.
struct Directive {
    std::string flags;
    int width = 0;
    // -1 means that no precision was given, whereas "%.f" yields 0, as a dot without digits reads
    // as zero.
    int precision = -1;
    char conversion = 0;
    size_t position = 0; // 1-based; 0 when not positional
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads a decimal number at `i`, saturating instead of overflowing.
int readNumber(std::string_view text, size_t& i) {
    int value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Digits are still consumed once the value has passed 100000, but no longer added:
        // "99999999" gives 999999. The largest possible result is 100000 * 10 + 9 = 1000009, well
        // within an int.
        value = value > 100000 ? value : value * 10 + (text[i] - '0');
        ++i;
    }
    return value;
}

/// Parses the placeholder that starts after the '%' at `i`; false when it is not one we support.
bool parseDirective(std::string_view format, size_t& i, Directive& directive) {
    const size_t start = i;
    // Leading digits may be a position or a width, and only a following '$' tells which. In "%2$@"
    // they set the position; in "%12d" the index goes back and they are read again as the width. A
    // leading 0 is left to the flags.
    if (i < format.size() && isDigit(format[i]) && format[i] != '0') {
        const int number = readNumber(format, i);
        if (i < format.size() && format[i] == '$')
            directive.position = static_cast<size_t>(number), ++i;
        else
            i = start;
    }
    while (i < format.size() && std::string_view("-+ #0'").find(format[i]) != std::string_view::npos)
        directive.flags += format[i++];
    directive.width = readNumber(format, i);
    if (i < format.size() && format[i] == '.') {
        ++i;
        directive.precision = readNumber(format, i);
    }
    // Length modifiers are skipped without effect, because the argument carries its own type.
    while (i < format.size() && std::string_view("hlqLzjt").find(format[i]) != std::string_view::npos)
        ++i;
    if (i >= format.size())
        return false;
    directive.conversion = format[i++];
    // On false the index stands behind what was read, so the caller can copy that part unchanged.
    // "%*d" stops at '*', and the 'd' then follows as plain text.
    return std::string_view("@sdiuxXofFeEgGaA").find(directive.conversion) != std::string_view::npos;
}

std::string shortest(double value) {
    std::array<char, 64> buffer{};
    // Without a format or precision, to_chars gives the fewest digits that read back as the same
    // double, always with '.', so 0.1 becomes "0.1". Such a text fits easily in 64 bytes.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string asText(const FormatArgument::Value& value) {
    struct {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(std::uint64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const { return shortest(number); }
    } visitor;
    return std::visit(visitor, value);
}

double asDouble(const FormatArgument::Value& value) {
    if (const auto* s = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*s);
    if (const auto* u = std::get_if<std::uint64_t>(&value))
        return static_cast<double>(*u);
    if (const auto* d = std::get_if<double>(&value))
        return *d;
    // Reached only by a text, which render has already handled before it asks for a number.
    return 0.0;
}

template <class T> T clampedFromDouble(double value) {
    if (std::isnan(value))
        return 0;
    // Converting an out-of-range double to an integer is undefined, so the limits are tested
    // first. The largest 64-bit values round up when turned into a double (2^63 - 1 becomes 2^63),
    // which is why the upper test must include equality. In between, the fraction is dropped: 3.9
    // gives 3.
    if (value <= static_cast<double>(std::numeric_limits<T>::min()))
        return std::numeric_limits<T>::min();
    if (value >= static_cast<double>(std::numeric_limits<T>::max()))
        return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

/// snprintf in the C locale, whatever the process or thread locale is.
template <class T> std::string cFormat(const std::string& directive, T value) {
    const ClassicLocale::Scope classic;
    std::array<char, 512> buffer{};
    int length = std::snprintf(buffer.data(), buffer.size(), directive.c_str(), value);
    std::string result;
    if (length >= 0 && static_cast<size_t>(length) < buffer.size()) {
        result.assign(buffer.data(), static_cast<size_t>(length));
    } else if (length >= 0) {
        // The first call returned the length the full text needs, as with "%.600f". The second
        // prints into a string of that size plus one for the terminator, which is then cut off.
        result.resize(static_cast<size_t>(length) + 1);
        length = std::snprintf(result.data(), result.size(), directive.c_str(), value);
        result.resize(length >= 0 ? static_cast<size_t>(length) : 0);
    }
    return result;
}

std::string grouped(const std::string& digits, const Separators& separators) {
    if (separators.grouping.empty() || separators.primary <= 0 ||
        digits.size() <= static_cast<size_t>(separators.primary))
        return digits;
    std::vector<std::string> groups;
    size_t end = digits.size();
    size_t size = static_cast<size_t>(separators.primary);
    // The strict comparison keeps at least one digit in front, so no separator leads the number.
    // For "1234567" with sizes 3 and 2 it takes "567", then "34", and stops with "12" left, giving
    // 12,34,567.
    while (end > size) {
        groups.push_back(digits.substr(end - size, size));
        end -= size;
        size = static_cast<size_t>(separators.secondary);
    }
    std::string result = digits.substr(0, end);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        result += separators.grouping + *group;
    return result;
}

/// Applies the locale's separators to a number printed in the C locale.
std::string localizeNumber(const std::string& printed, char conversion, const Separators& separators) {
    // The conversion alone decides about grouping; the ' flag makes no difference. With '.' for
    // groups and ',' for decimals, "-1234567.5" printed by 'f' becomes "-1.234.567,5", while 'e'
    // and 'g' change only the decimal separator and 'x' and 'o' change nothing.
    const bool groups = std::string_view("diufF").find(conversion) != std::string_view::npos;
    const bool decimals = std::string_view("fFeEgGaA").find(conversion) != std::string_view::npos;
    size_t i = 0;
    // Skips a sign or space. A text without digits, such as "inf", falls wholly into this prefix
    // and comes out unchanged.
    while (i < printed.size() && !isDigit(printed[i]))
        ++i;
    size_t digitsEnd = i;
    while (digitsEnd < printed.size() && isDigit(printed[digitsEnd]))
        ++digitsEnd;
    std::string result = printed.substr(0, i);
    const std::string digits = printed.substr(i, digitsEnd - i);
    result += groups ? grouped(digits, separators) : digits;
    for (size_t k = digitsEnd; k < printed.size(); ++k)
        if (decimals && printed[k] == '.')
            result += separators.decimal;
        else
            result += printed[k];
    return result;
}

size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

std::string padded(std::string text, const Directive& directive, bool numeric) {
    const size_t length = codePoints(text);
    if (directive.width <= 0 || length >= static_cast<size_t>(directive.width))
        return text;
    const size_t missing = static_cast<size_t>(directive.width) - length;
    // Tested before the 0 flag, so '-' wins when both are given, as in C.
    if (directive.flags.find('-') != std::string::npos)
        return text + std::string(missing, ' ');
    if (numeric && directive.flags.find('0') != std::string::npos) {
        // Zeros go behind the sign and a 0x prefix: "-42" at width 6 becomes "-00042". If no digit
        // follows there, as with "inf", the number is padded with spaces instead.
        size_t at = 0;
        while (at < text.size() && std::string_view("+- ").find(text[at]) != std::string_view::npos)
            ++at;
        if (text.compare(at, 2, "0x") == 0 || text.compare(at, 2, "0X") == 0)
            at += 2;
        if (at < text.size() && isDigit(text[at]))
            return text.insert(at, missing, '0');
    }
    return std::string(missing, ' ') + text;
}

std::string render(const Directive& directive, const FormatArgument::Value& value, const Separators& separators) {
    const char conversion = directive.conversion;
    // A text argument is printed as text under any conversion, so a mismatch such as "%d" with
    // "abc" gives "abc" and never reaches snprintf.
    if (conversion == '@' || conversion == 's' || std::holds_alternative<std::string>(value))
        return padded(asText(value), directive, false);

    // The ' flag, '-', '0' and the width are held back from snprintf, since padded applies the
    // width once the separators are in.
    std::string cSpec = "%";
    for (const char flag : directive.flags)
        if (flag != '\'' && flag != '-' && flag != '0')
            cSpec += flag;
    if (directive.precision >= 0)
        cSpec += "." + std::to_string(directive.precision);

    std::string printed;
    if (conversion == 'd' || conversion == 'i') {
        // An unsigned value above the signed maximum is printed as unsigned; cast to long long it
        // would come out negative.
        if (const auto* u = std::get_if<std::uint64_t>(&value);
            u && *u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            printed = cFormat(cSpec + "llu", static_cast<unsigned long long>(*u));
        else if (const auto* s = std::get_if<std::int64_t>(&value))
            printed = cFormat(cSpec + "lld", static_cast<long long>(*s));
        else if (u)
            printed = cFormat(cSpec + "lld", static_cast<long long>(*u));
        else
            printed = cFormat(cSpec + "lld", clampedFromDouble<long long>(asDouble(value)));
    } else if (std::string_view("uxXo").find(conversion) != std::string_view::npos) {
        unsigned long long number = 0;
        if (const auto* u = std::get_if<std::uint64_t>(&value))
            number = *u;
        else if (const auto* s = std::get_if<std::int64_t>(&value))
            number = static_cast<unsigned long long>(*s);
        else
            number = clampedFromDouble<unsigned long long>(asDouble(value));
        printed = cFormat(cSpec + "ll" + conversion, number);
    } else {
        // The remaining conversions are floating-point and take integers too: 3 under "%.2f" gives
        // "3.00".
        printed = cFormat(cSpec + conversion, asDouble(value));
    }
    return padded(localizeNumber(printed, conversion, separators), directive, true);
}

std::string formatWith(std::string_view format, const std::vector<FormatArgument>& arguments,
                       const Separators& separators) {
    std::string result;
    size_t next = 0;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c != '%') {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            result += '%';
            i += 2;
            continue;
        }
        const size_t start = i++;
        Directive directive;
        // A placeholder that cannot be parsed is copied and uses up no argument, so the next valid
        // one still gets its turn.
        if (!parseDirective(format, i, directive)) {
            result.append(format.substr(start, i - start));
            continue;
        }
        // Positions count from 1 and leave the running index alone: "%2$@ %@" with a and b gives
        // "b a".
        const size_t index = directive.position > 0 ? directive.position - 1 : next++;
        if (index >= arguments.size()) {
            result.append(format.substr(start, i - start));
            continue;
        }
        result += render(directive, arguments[index].value(), separators);
    }
    return result;
}

} // namespace

std::string StringFormat::c(std::string_view format, const std::vector<FormatArgument>& arguments) {
    // Default separators mean that neither ICU nor the environment's locale is consulted.
    return formatWith(format, arguments, Separators{});
}

std::string StringFormat::localized(std::string_view format, const std::vector<FormatArgument>& arguments,
                                    const std::string& locale) {
    // Both branches give a normalised name, which separatorsFor needs in order to recognise "C"
    // and return without ICU.
    const std::string name = locale.empty() ? currentLocaleName() : normalizedLocaleName(locale);
    return formatWith(format, arguments, separatorsFor(name));
}

std::string StringFormat::currentLocaleName() {
    // The first variable that is set and not empty decides. The environment is read at each call,
    // so what the program passed to setlocale has no influence.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return normalizedLocaleName(value);
    return "C";
}

} // namespace platform
