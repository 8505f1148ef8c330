#pragma once

#include <stdexcept>
#include <string>

/// The failure of a tool job: its unrecognised standard-error lines, which are also the error's message.
class ETError : public std::runtime_error {
public:
    explicit ETError(std::string text)
        : std::runtime_error(text)
        , rawValue(std::move(text)) {}

    std::string rawValue;
};
