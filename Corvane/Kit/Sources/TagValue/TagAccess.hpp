#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <optional>
#include <string_view>

/// How far a file format lets the tags of one stream be read, edited or created.
enum class TagAccess {
    n,  ///< no access
    r,  ///< read only
    rw, ///< read, and edit a value that exists
    rwc ///< read, edit, and create a value the file lacks
};

/// "N", "R", "RW" or "RWC".
std::string_view rawValue(TagAccess access);
/// The case whose raw text equals the text exactly.
std::optional<TagAccess> TagAccessFromRaw(std::string_view text);
/// The four cases in declaration order.
const std::array<TagAccess, 4>& TagAccessAllCases();

inline bool canBeRead(TagAccess access) {
    return access != TagAccess::n;
}
inline bool canBeEdited(TagAccess access) {
    return access == TagAccess::rw || access == TagAccess::rwc;
}
inline bool canBeCreated(TagAccess access) {
    return access == TagAccess::rwc;
}

/// JSON: one string, the raw text. Decoding upper-cases the text; a text that names no case gives `r`. A value that
/// is not a string throws the JSON library's type error.
void to_json(nlohmann::json& json, TagAccess access);
void from_json(const nlohmann::json& json, TagAccess& access);
