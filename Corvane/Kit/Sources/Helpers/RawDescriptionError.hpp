#pragma once

#include <stdexcept>
#include <string>

/// The base of Corvane's errors: the English message is the error's raw value, its `what()` and its description.
class RawDescriptionError : public std::runtime_error {
public:
    explicit RawDescriptionError(const std::string& rawValue)
        : std::runtime_error(rawValue) {}

    std::string rawValue() const { return what(); }
    std::string localizedDescription() const { return what(); }
};
