/*
 * Keeps both markers as constants built on first use, so callers share one object by reference.
 */
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"

const std::optional<std::string>& TagValueClear() {
    static const std::optional<std::string> clear{std::string()};
    return clear;
}

const std::optional<std::string>& TagValueRestore() {
    static const std::optional<std::string> restore;
    return restore;
}
