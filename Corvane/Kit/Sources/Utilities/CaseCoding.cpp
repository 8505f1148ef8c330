/*
 * Writes and reads enumeration cases coded as one-member objects; the path handed along lets a
 * decoding error say where it arose.
 */
#include "Corvane/Kit/Sources/Utilities/CaseCoding.hpp"

#include "Platform/DecodingError.hpp"

#include <nlohmann/json.hpp>

using nlohmann::json;
using platform::DecodingError;
using platform::JSONDecoding;

// The inner braces form a name and value pair, so the result is an object: name "a" with payload
// {"_0": 1} gives {"a": {"_0": 1}}.
json CaseCoding::object(const char* name, json payload) {
    return json{{name, std::move(payload)}};
}

std::pair<std::string, const json*> CaseCoding::member(const json& value, std::initializer_list<const char*> cases,
                                                       const JSONDecoding::Path& path) {
    return member(value, std::vector<std::string>(cases.begin(), cases.end()), path);
}

std::pair<std::string, const json*> CaseCoding::member(const json& value, const std::vector<std::string>& cases,
                                                       const JSONDecoding::Path& path) {
    JSONDecoding::object(value, path);
    std::string found;
    int count = 0;
    for (const auto& name : cases)
        if (value.contains(name)) {
            found = name;
            ++count;
        }
    // Fails for no known case (0) as well as for two at once (2).
    if (count != 1)
        throw DecodingError(DecodingError::Kind::typeMismatch, path, "Invalid number of keys found, expected one.");
    const auto casePath = JSONDecoding::appending(path, found);
    // The payload pointer refers into `value`, so it is usable only while that document lives
    // unchanged.
    return {found, &JSONDecoding::object(value.at(found), casePath)};
}

JSONDecoding::Path CaseCoding::payloadPath(const JSONDecoding::Path& path, const std::string& caseName,
                                           const char* key) {
    return JSONDecoding::appending(JSONDecoding::appending(path, caseName), key);
}
