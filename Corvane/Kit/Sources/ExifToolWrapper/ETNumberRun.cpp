/*
 * Reads blank-separated texts as lists of numbers and compares two such lists pair by pair within
 * a small tolerance, so that "1/3" and "0.3333333" count as the same.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETNumberRun.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"

#include <algorithm>
#include <cmath>

namespace {

/// How far apart a number and the rational or float the tool stores of it may be, relative to the number.
constexpr double rounding = 1e-6;

std::optional<double> numberOrFraction(std::string_view text) {
    if (text.find('/') != std::string_view::npos)
        return NumberText::parseFraction(text);
    return NumberText::isDecimal(text) ? NumberText::parseDouble(text) : std::nullopt;
}

} // namespace

std::optional<std::vector<double>> ETNumberRun::numbers(std::string_view text) {
    std::vector<double> found;
    size_t start = 0;
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        // The last number has no blank after it; min() turns the npos of find() into the end of
        // the text.
        const size_t end = std::min(text.find(' ', start), text.size());
        const auto value = numberOrFraction(text.substr(start, end - start));
        if (!value || !std::isfinite(*value))
            return std::nullopt;
        found.push_back(*value);
        start = end;
    }
    if (found.empty())
        return std::nullopt;
    return found;
}

std::optional<bool> ETNumberRun::same(std::string_view written, std::string_view read) {
    const auto left = numbers(written);
    const auto right = numbers(read);
    if (!left || !right)
        return std::nullopt;
    // Runs of different lengths give false, not none: "8 8 8" against "8 8" is a difference.
    return std::equal(left->begin(), left->end(), right->begin(), right->end(), [](double a, double b) {
        // The floor of 1e-3 keeps the tolerance at 1e-9 or more, so 0 equals 5e-10, where a purely
        // relative one would demand an exact match with zero.
        return std::fabs(a - b) <= rounding * std::max({std::fabs(a), std::fabs(b), 1e-3});
    });
}
