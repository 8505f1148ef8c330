/*
 * Turns the tool's parsed JSON values into the text the converters take. printedValue decides
 * between a list and one text and hands each value to printedText, which calls itself for the
 * elements of an array and sends strings through stringText, where base64 is undone. Whether
 * base64 stays is settled once per tag and passed down unchanged.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETPrintedText.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Platform/Base64.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view base64Prefix = "base64:";

/// Control characters other than tab and line breaks mark binary data, which the tool encodes even when it is
/// valid UTF-8.
bool isBinary(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        // Where char is signed, a byte such as 0xA9 would be negative and pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
    });
}

std::string stringText(const std::string& text, bool keepsBase64) {
    // A text shorter than the prefix simply compares unequal here; nothing is thrown.
    if (keepsBase64 || text.compare(0, base64Prefix.size(), base64Prefix) != 0)
        return text;
    const auto bytes = platform::decodeBase64(std::string_view(text).substr(base64Prefix.size()));
    // Valid UTF-8 is never encoded as text, so such a value is the file's own text "base64:…".
    if (!bytes || isBinary(*bytes) || isValidUTF8(*bytes))
        return text;
    return decodeUTF8OrWindowsLatin1(*bytes);
}

} // namespace

std::string printedText(const ETJSONValue& value, bool keepsBase64) {
    switch (value.kind) {
    case ETJSONValue::Kind::string:
        return stringText(value.text, keepsBase64);
    case ETJSONValue::Kind::array: {
        std::string joined;
        // Nested arrays come out flat, [1,[2,3]] as "1,2,3", and an empty array gives an empty
        // text.
        for (size_t i = 0; i < value.elements.size(); ++i)
            joined += (i ? "," : "") + printedText(value.elements[i], keepsBase64);
        return joined;
    }
    case ETJSONValue::Kind::object:
    case ETJSONValue::Kind::null:
        return value.description();
    default:
        return value.text;
    }
}

NativeValue printedValue(const ETJSONValue& value, const TagItem& item) {
    const bool keepsBase64 = holdsBytes(item);
    // An array of a tag that is no dynamic sequence becomes one joined text, not a list.
    if (value.kind != ETJSONValue::Kind::array || arrangement(item) != TagItemArrangement::dynamicSequence)
        return NativeValue(printedText(value, keepsBase64));
    NativeValueList elements;
    for (const auto& element : value.elements)
        elements.emplace_back(printedText(element, keepsBase64));
    return NativeValue(std::move(elements));
}
