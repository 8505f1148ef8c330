#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <string>

/// The name of a group of tags under which tag sets and tables show their rows ("Camera", "Location Address").
/// Any text is a section. JSON: one string, the raw value.
struct TagSection {
    std::string rawValue;

    TagSection() = default;
    explicit TagSection(std::string rawValue_)
        : rawValue(std::move(rawValue_)) {}

    /// The text of the key `rawValue` in Corvane's "Sections" table; the key itself when the table lacks it.
    std::string localizedName() const;

    bool operator==(const TagSection&) const = default;
};

template <> struct std::hash<TagSection> {
    std::size_t operator()(const TagSection& section) const noexcept {
        return std::hash<std::string>{}(section.rawValue);
    }
};

void to_json(nlohmann::json& json, const TagSection& section);
/// Accepts any text; anything else throws the JSON library's type error.
void from_json(const nlohmann::json& json, TagSection& section);
