#pragma once

#include "ToolListing.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace carriedvalues {

/// What the tool makes of a decimal written into a rational tag: it picks the nearest fraction within a
/// hundred-millionth of the number, as the README says a value carried onto another file arrives.
class ToolFraction {
public:
    /// The texts the tag reads with (`tag` printed, `tag#` as a number) once `number`, a JSON number as the tool's
    /// `-n` listing gives it (a number, or a text of numbers), is written into it on a copy of the file; none for a
    /// text that is neither.
    static std::optional<std::vector<std::string>> texts(const std::filesystem::path& file, const std::string& tag,
                                                         const std::string& number);
};

} // namespace carriedvalues
