#pragma once

#include <optional>
#include <string>
#include <vector>

/// The report of a finished tool job, as three messages: "EXIFTOOL " and the arguments joined with blanks (the
/// argument after each "-password" masked), "Error: " and the unrecognised error lines, "Output: " and the output.
std::vector<std::string> debugReportMessages(const std::vector<std::string>& arguments,
                                             const std::optional<std::string>& errors,
                                             const std::optional<std::string>& output);
