#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One case of an enumeration stored as a text: the case, its raw text and, where menus show it, the localisation
/// key of its label.
template <class E> struct RawCase {
    E value;
    std::string raw;
    std::string labelKey = {};
};

/// Describes an enumeration whose cases are stored as texts: a specialisation holds
/// `static const std::vector<RawCase<E>>& cases()`, every case in declaration order.
template <class E> struct RawEnumCases;

template <class E>
concept RawEnum = requires {
    RawEnumCases<E>::cases();
};

template <RawEnum E> const RawCase<E>& rawCase(E value) {
    const auto& cases = RawEnumCases<E>::cases();
    return *std::find_if(cases.begin(), cases.end(), [value](const auto& entry) { return entry.value == value; });
}

/// The raw text of a case.
template <RawEnum E> const std::string& rawText(E value) {
    return rawCase(value).raw;
}

/// The case whose raw text equals `text` exactly (letter case counts), else none.
template <RawEnum E> std::optional<E> enumFromRaw(std::string_view text) {
    for (const auto& entry : RawEnumCases<E>::cases())
        if (entry.raw == text)
            return entry.value;
    return std::nullopt;
}

/// Every case in declaration order.
template <RawEnum E> std::vector<E> enumAllCases() {
    std::vector<E> values;
    for (const auto& entry : RawEnumCases<E>::cases())
        values.push_back(entry.value);
    return values;
}
