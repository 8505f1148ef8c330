#pragma once

#include <string>

/// The key of one interface text of Corvane's localisation tables.
struct LocalizerString {
    std::string rawValue;

    LocalizerString(std::string rawValue)
        : rawValue(std::move(rawValue)) {}
    LocalizerString(const char* rawValue)
        : rawValue(rawValue) {}

    friend bool operator==(const LocalizerString&, const LocalizerString&) = default;
};

template <> struct std::hash<LocalizerString> {
    std::size_t operator()(const LocalizerString& s) const { return std::hash<std::string>{}(s.rawValue); }
};
