#pragma once

#include "Tagwright/Kit/TagItems/TagKey.hpp"
#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The full name of one tag: its stream and its key. Its text form is the stream, a colon and the key
/// ("EXIF:Orientation"); names order by stream, then key.
struct TagName {
    TagStream stream;
    TagKey key;

    /// Thrown when a text given as a tag name holds no colon.
    class CodingError : public std::runtime_error {
    public:
        static CodingError notParsableRawValue() { return CodingError(); }
        bool operator==(const CodingError&) const { return true; }

    private:
        CodingError()
            : std::runtime_error("notParsableRawValue") {}
    };

    TagName() = default;
    TagName(TagStream stream_, TagKey key_)
        : stream(std::move(stream_))
        , key(std::move(key_)) {}
    /// The two texts are taken as they are: no trimming, colons kept.
    TagName(std::string streamText, std::string keyText)
        : stream(std::move(streamText))
        , key(std::move(keyText)) {}

    /// The stream's text, ":", the key's text.
    std::string rawValue() const { return stream.rawValue + ":" + key.rawValue; }
    std::string description() const { return rawValue(); }
    /// "name", the stream's safe text, the key's safe text ("nameIPTCBy_line").
    std::string constantName() const { return "name" + stream.safeValue() + key.safeValue(); }
    bool isEmpty() const { return stream.isEmpty() && key.isEmpty(); }

    bool operator==(const TagName& other) const { return stream == other.stream && key == other.key; }
    bool operator<(const TagName& other) const;
    bool operator<=(const TagName& other) const { return !(other < *this); }
    bool operator>(const TagName& other) const { return other < *this; }
    bool operator>=(const TagName& other) const { return !(*this < other); }

    static const TagName& empty();
};

/// Parses a text form: split at the first colon, tabs and Unicode space separators trimmed from both parts
/// (line breaks stay). A text without a colon is no name.
std::optional<TagName> TagNameFromRaw(std::string_view text);

template <> struct std::hash<TagName> { std::size_t operator()(const TagName& name) const noexcept; };

/// JSON: one string, the text form; decoding a string without a colon throws `TagName::CodingError`.
template <class Json> void to_json(Json& json, const TagName& name) {
    json = name.rawValue();
}

template <class Json> void from_json(const Json& json, TagName& name) {
    auto parsed = TagNameFromRaw(json.template get<std::string>());
    if (!parsed)
        throw TagName::CodingError::notParsableRawValue();
    name = std::move(*parsed);
}
