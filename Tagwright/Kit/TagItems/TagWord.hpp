#pragma once

#include "Tagwright/Kit/TagItems/TagText.hpp"

#include <cstddef>
#include <string>

/// The shared shape of a stream and a key: one text, compared, ordered and hashed by the rules of `TagText`,
/// encoded in JSON as one string. `Self` is the concrete type.
template <class Self> struct TagWord {
    std::string rawValue;

    TagWord() = default;
    explicit TagWord(std::string raw)
        : rawValue(std::move(raw)) {}

    /// `rawValue` with every "#" and then every "-" replaced by "_".
    std::string safeValue() const { return TagText::safe(rawValue); }
    bool isEmpty() const { return rawValue.empty(); }
    const std::string& description() const { return rawValue; }

    friend bool operator==(const Self& a, const Self& b) { return TagText::equal(a.rawValue, b.rawValue); }
    friend bool operator<(const Self& a, const Self& b) { return TagText::less(a.rawValue, b.rawValue); }
    friend bool operator<=(const Self& a, const Self& b) { return !(b < a); }
    friend bool operator>(const Self& a, const Self& b) { return b < a; }
    friend bool operator>=(const Self& a, const Self& b) { return !(a < b); }

    /// JSON: one string, the raw text; any string decodes.
    template <class Json> friend void to_json(Json& json, const Self& word) { json = word.rawValue; }
    template <class Json> friend void from_json(const Json& json, Self& word) {
        word = Self(json.template get<std::string>());
    }
};

/// The hash of a word's text, consistent with its equality.
template <class Self> struct TagWordHash {
    std::size_t operator()(const Self& word) const noexcept { return TagText::hash(word.rawValue); }
};
