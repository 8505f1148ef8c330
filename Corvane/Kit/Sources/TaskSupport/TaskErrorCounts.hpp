#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

/// How many of the lines a task's errors say (`taskErrorLines`) are errors, the tool's warnings ("Warning: …") and
/// notices (the lines of a `TaskNotice`), counted apart as an alert names them.
struct TaskErrorCounts {
    std::size_t errors = 0;
    std::size_t warnings = 0;
    std::size_t notices = 0;

    static TaskErrorCounts of(const std::vector<std::exception_ptr>& errors);

    /// The counts in words, the kinds without lines left out: "One error", "3 errors and 1 warning", "2 errors,
    /// 1 warning and 1 note".
    std::string description() const;
};
