/*
 * Compares two texts as values, so that "1.50 2" and "1.5 2.0" count as equal although they differ
 * as text.
 */
#include "Support/ValueComparison.hpp"

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace testsupport {

namespace {

// Each word must be a number to its last character, so "12mm" gives none for the whole text, as
// does a text without words.
std::optional<std::vector<double>> numbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<double> result;
    for (std::string word; words >> word;) {
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || end != word.data() + word.size())
            return std::nullopt;
        result.push_back(value);
    }
    return result.empty() ? std::nullopt : std::optional(result);
}

} // namespace

// Two absent values are equal; an absent and a present one are not.
bool sameValue(const std::optional<std::string>& a, const std::optional<std::string>& b, int decimals) {
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    const auto left = numbers(*a);
    const auto right = numbers(*b);
    if (!left || !right || left->size() != right->size())
        return false;
    const double scale = std::pow(10.0, decimals);
    // Each side is rounded on its own, so this is no tolerance: with two decimals 1.231 and 1.234
    // both become 123, but 1.004 and 1.006 become 100 and 101.
    for (size_t i = 0; i < left->size(); ++i)
        if (std::round((*left)[i] * scale) != std::round((*right)[i] * scale))
            return false;
    return true;
}

} // namespace testsupport
