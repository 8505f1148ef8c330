/*
 * Converts between native values and the plain texts and numbers that metadata fields hold. No
 * state is shared: textOf formats reals through numberText and calls itself for list elements,
 * while numberOf reads the other way. Where a value has no numeric or rational form, numberOf and
 * rationalText give nullopt, and the caller decides what that means.
 */
#include "Corvane/Kit/Sources/TagStorages/ImageIO/ExivValueText.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

std::string numberText(double number) {
    return NumberText::significant(number, 15);
}

std::vector<NativeValue> parts(const NativeValue& value, bool splitText) {
    if (const auto* list = value.get<NativeValueList>())
        return *list;
    if (const auto* text = value.get<std::string>(); text && splitText) {
        std::vector<NativeValue> result;
        std::string part;
        // The blank appended here flushes the last part, and empty runs between separators are
        // dropped: "1, 2" gives "1" and "2".
        for (const char character : *text + " ") {
            if (character == ' ' || character == ',' || character == '\t') {
                if (!part.empty())
                    result.emplace_back(part);
                part.clear();
            } else {
                part += character;
            }
        }
        return result;
    }
    return {value};
}

std::optional<double> numberOf(const NativeValue& value) {
    if (const auto* flag = value.get<bool>())
        return *flag ? 1.0 : 0.0;
    if (const auto* integer = value.get<int64_t>())
        return static_cast<double>(*integer);
    if (const auto* integer = value.get<uint64_t>())
        return static_cast<double>(*integer);
    if (const auto* real = value.get<double>())
        return *real;
    if (const auto* text = value.get<std::string>()) {
        std::istringstream stream(*text);
        // The classic locale keeps "." as the decimal point whatever the process locale is.
        stream.imbue(std::locale::classic());
        double number = 0;
        if (stream >> number && (stream >> std::ws).eof())
            return number;
    }
    return std::nullopt;
}

std::string textOf(const NativeValue& value) {
    if (const auto* text = value.get<std::string>())
        return *text;
    if (const auto* real = value.get<double>())
        return numberText(*real);
    if (const auto* list = value.get<NativeValueList>()) {
        std::string joined;
        for (const auto& part : *list)
            joined += (joined.empty() ? "" : ", ") + textOf(part);
        return joined;
    }
    return value.description();
}

std::optional<std::string> rationalText(double number, bool isSigned) {
    if (!std::isfinite(number) || (!isSigned && number < 0))
        return std::nullopt;
    const double limit = isSigned ? std::numeric_limits<int32_t>::max() : std::numeric_limits<uint32_t>::max();
    // Takes the finest denominator whose numerator still fits: unsigned 5000.5 overflows at
    // 1000000, fits at 100000 as 500050000, and loses its shared zeros to become 50005/10.
    for (long long denominator = 1000000; denominator >= 1; denominator /= 10) {
        const double numerator = std::round(number * static_cast<double>(denominator));
        if (std::abs(numerator) > limit)
            continue;
        long long whole = static_cast<long long>(numerator), divisor = denominator;
        // Zero is divisible throughout, so it ends as 0/1.
        while (divisor > 1 && whole % 10 == 0) {
            whole /= 10;
            divisor /= 10;
        }
        return std::to_string(whole) + "/" + std::to_string(divisor);
    }
    return std::nullopt;
}
