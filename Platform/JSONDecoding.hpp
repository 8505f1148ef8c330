#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace platform {

/// Typed reading of parsed JSON with the errors of a keyed decoder: a missing member is keyNotFound, a null where a
/// value is required valueNotFound, a value of another JSON type typeMismatch; each error carries the path.
struct JSONDecoding {
    using Path = std::vector<std::string>;

    /// Parses JSON text; text that is not JSON is dataCorrupted.
    static nlohmann::json parse(const std::string& text);
    /// The same, and text that nests arrays and objects deeper than `maximumDepth` is dataCorrupted too (a crafted
    /// deep document fails instead of exhausting the stack of what reads it).
    static nlohmann::json parse(const std::string& text, int maximumDepth);

    /// The path with one more member name.
    static Path appending(const Path& path, const std::string& key);

    /// The member of an object (which must be an object itself).
    static const nlohmann::json& member(const nlohmann::json& object, const std::string& key, const Path& path);
    /// The value as an object, a string, a number, a Boolean or an array of strings; `path` is the value's own.
    static const nlohmann::json& object(const nlohmann::json& value, const Path& path);
    static const nlohmann::json& array(const nlohmann::json& value, const Path& path);
    static std::string string(const nlohmann::json& value, const Path& path);
    static double number(const nlohmann::json& value, const Path& path);
    static bool boolean(const nlohmann::json& value, const Path& path);
    static std::vector<std::string> strings(const nlohmann::json& value, const Path& path);
};

} // namespace platform
