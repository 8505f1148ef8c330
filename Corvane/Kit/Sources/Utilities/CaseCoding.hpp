#pragma once

#include "Platform/JSONDecoding.hpp"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

/// The coded form of one case of an enumeration: an object with one member named after the case, whose value is
/// an object holding the case's values under "_0", "_1" ... (empty for a case without values).
struct CaseCoding {
    static nlohmann::json object(const char* name, nlohmann::json payload = nlohmann::json::object());

    /// The one member of `value` that names one of the cases, and its payload object. Other members are ignored;
    /// not exactly one case member is a type mismatch "Invalid number of keys found, expected one.", a value or a
    /// payload that is not an object a type mismatch too.
    static std::pair<std::string, const nlohmann::json*> member(const nlohmann::json& value,
                                                                std::initializer_list<const char*> cases,
                                                                const platform::JSONDecoding::Path& path);
    static std::pair<std::string, const nlohmann::json*> member(const nlohmann::json& value,
                                                                const std::vector<std::string>& cases,
                                                                const platform::JSONDecoding::Path& path);

    /// The path of a payload value: the case's name, then the key.
    static platform::JSONDecoding::Path payloadPath(const platform::JSONDecoding::Path& path,
                                                    const std::string& caseName, const char* key);
};
