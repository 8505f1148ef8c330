#pragma once

#include "Corvane/Kit/Sources/Utilities/KeyedDecodingContainerDictCodingError.hpp"

#include <nlohmann/json.hpp>

#include <exception>
#include <map>
#include <string>
#include <unordered_map>

/// Decodes the dictionary under `codingKey` of a JSON object, whose keys are of a type coded as one string
/// (tag names, for example), in either form such a dictionary takes:
/// - an object whose member names are the keys' texts; a name that gives no key throws
///   `KeyedDecodingContainerDictCodingError::unexpectedRawRepresentableKeyValue()`;
/// - otherwise a flat list of key and value alternating; what that decoding throws is passed on.
/// A later duplicate key replaces an earlier one.
template <class Key, class Value>
std::unordered_map<Key, Value> decodeDict(const nlohmann::json& container, const std::string& codingKey) {
    const nlohmann::json& entry = container.at(codingKey);
    std::map<std::string, Value> byText;
    bool isObjectForm = false;
    if (entry.is_object()) {
        try {
            byText = entry.get<std::map<std::string, Value>>();
            isObjectForm = true;
        } catch (const std::exception&) {
            // Not the object form after all: try the list form below.
        }
    }
    std::unordered_map<Key, Value> result;
    if (isObjectForm) {
        for (auto& [text, value] : byText) {
            Key key;
            try {
                key = nlohmann::json(text).get<Key>();
            } catch (const std::exception&) {
                throw KeyedDecodingContainerDictCodingError::unexpectedRawRepresentableKeyValue();
            }
            result.insert_or_assign(std::move(key), std::move(value));
        }
        return result;
    }
    const auto elements = entry.get<std::vector<nlohmann::json>>();
    if (elements.size() % 2 != 0)
        throw RawDescriptionError("Unkeyed container reached end before value in key-value pair");
    for (std::size_t index = 0; index < elements.size(); index += 2)
        result.insert_or_assign(elements[index].get<Key>(), elements[index + 1].get<Value>());
    return result;
}
