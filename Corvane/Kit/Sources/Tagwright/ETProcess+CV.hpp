#pragma once

#include <optional>
#include <string>
#include <vector>

class ETProcess;

/// The report of a finished tool job, as three messages: "EXIFTOOL " and the arguments joined with blanks (the
/// argument after each "-password" masked), "Error: " and the unrecognised error lines, "Output: " and the output.
std::vector<std::string> debugReportMessages(const std::vector<std::string>& arguments,
                                             const std::optional<std::string>& errors,
                                             const std::optional<std::string>& output);

/// When the debugging log is on, logs the report of the finished job; otherwise does nothing and builds nothing.
/// The framework's tool jobs call it from their end handler.
void debugProcessOutputIfEnabled(const ETProcess& process);
