#pragma once

#include <exception>
#include <string>
#include <vector>

/// The lines a task's errors say, in order, as an alert lists them: one error may name several files, a line each;
/// blank lines are left out (an error of no text says the unknown error's), and a line already listed (one file's
/// failure reported twice) is listed once.
std::vector<std::string> taskErrorLines(const std::vector<std::exception_ptr>& errors);
