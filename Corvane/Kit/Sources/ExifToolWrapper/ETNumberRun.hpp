#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The numbers of a tool text of numbers joined by blanks ("8 8 8", "1/3 0.5"): a number tag's written text and what
/// the file holds after a save are compared by them.
struct ETNumberRun {
    /// The numbers of the text, each in decimal notation or a fraction; none when a part of it is no number.
    static std::optional<std::vector<double>> numbers(std::string_view text);
    /// Whether the texts hold as many numbers, each the same up to the rounding of a rational or a float the tool
    /// made of it; none when either text is not a run of numbers.
    static std::optional<bool> same(std::string_view written, std::string_view read);
};
