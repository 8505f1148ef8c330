#pragma once

#include "Corvane/Kit/Sources/Utilities/CaseCoding.hpp"
#include "Lumora/Kestrel/Core/RawEnum.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The coded form of the file model's enumerations without values: an object with one member named after the case
// (its raw text), whose value is an empty object.

template <RawEnum E> nlohmann::json encodeCase(E value) {
    return CaseCoding::object(rawText(value).c_str());
}

/// The case named by the one case member of `json`; throws platform::DecodingError as CaseCoding::member does.
template <RawEnum E> E decodeCase(const nlohmann::json& json, const platform::JSONDecoding::Path& path) {
    std::vector<std::string> names;
    for (const auto& entry : RawEnumCases<E>::cases())
        names.push_back(entry.raw);
    return *enumFromRaw<E>(CaseCoding::member(json, names, path).first);
}
