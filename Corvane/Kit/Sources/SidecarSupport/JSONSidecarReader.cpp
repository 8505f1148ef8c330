#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"

#include "Corvane/Kit/Sources/TagStorages/ValueGroup.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Platform/ClassicLocale.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

namespace {

/// The library's document builder, keeping each floating-point number as the text it is written in ("2.50"), as a
/// JSON string.
class LexemeKeepingBuilder : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    bool number_float(double, const std::string& lexeme) {
        std::string text = lexeme;
        return string(text);
    }
};

/// The tool text of a tag's value: a text (a floating-point number's included) or an integer where the tag keeps
/// it as it is, else the converter's text of the value.
OptionalText toolText(const ValueConverter& converter, const nlohmann::json& value, const NativeValue& native) {
    if (const auto* text = value.get_ptr<const std::string*>())
        return converter.importedStringValue(*text);
    if (value.is_number_integer())
        if (auto kept = converter.keptStringValueFromStringValue(value.dump()); kept == value.dump())
            return kept;
    return converter.stringValueFromNativeValue(native);
}

/// A number, text or truth value as the converters take it; none for a null, an object or an array.
std::optional<NativeValue> scalarValue(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return NativeValue(value.get<std::string>());
    case nlohmann::json::value_t::boolean:
        return NativeValue(value.get<bool>());
    case nlohmann::json::value_t::number_integer:
        return NativeValue(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return NativeValue(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return NativeValue(value.get<double>());
    default:
        return std::nullopt;
    }
}

/// A tag's value as the converters take it: a scalar, or an array of the scalars among its elements. A null or an
/// object carries no value, nor does an element that is not a scalar (which also bounds the nesting of a document
/// from outside), nor an array of such elements only.
std::optional<NativeValue> nativeValue(const nlohmann::json& value) {
    if (!value.is_array())
        return scalarValue(value);
    // The elements of a list are texts, as the tool's are: an integer of a list of floating-point numbers is
    // written as it is.
    NativeValueList elements;
    for (const auto& element : value)
        if (element.is_number_integer())
            elements.emplace_back(element.dump());
        else if (auto scalar = scalarValue(element))
            elements.push_back(std::move(*scalar));
    if (elements.empty() && !value.empty())
        return std::nullopt;
    return NativeValue(std::move(elements));
}

} // namespace

std::string JSONSidecarReader::ReadErrorMessages::rawValue(ReadErrorCase errorCase) {
    return errorCase == ReadErrorCase::stringDecodingFailed ? "String decoding failed" : "Data decoding failed";
}

std::vector<JSONSidecarReader::ReadErrorCase> JSONSidecarReader::ReadErrorMessages::allCases() {
    return {ReadErrorCase::stringDecodingFailed, ReadErrorCase::dataDecodingFailed};
}

SidecarReading JSONSidecarReader::readData(std::string_view data) const {
    const auto document = [&] {
        const platform::ClassicLocale::Scope classic;
        nlohmann::json parsed;
        LexemeKeepingBuilder builder(parsed, false);
        if (!nlohmann::json::sax_parse(data, &builder))
            parsed = nlohmann::json(nlohmann::json::value_t::discarded);
        return parsed;
    }();
    if (!document.is_object())
        throw ReadError(ReadErrorCase::dataDecodingFailed);
    for (const auto& [stream, keys] : document.items())
        if (!keys.is_object())
            throw ReadError(ReadErrorCase::dataDecodingFailed);
    SidecarReading reading;
    for (const auto& [group, keys] : document.items()) {
        const auto place = ValueGroup::fromRaw(group);
        if (!place || place->isOtherImage())
            continue;
        for (const auto& [key, value] : keys.items()) {
            const TagName name(place->stream, TagKey(key));
            const auto* tagItem = item(name);
            const auto native = nativeValue(value);
            if (!tagItem || !native)
                continue;
            if (auto text = toolText(*converter(*tagItem), value, *native)) {
                reading.values[name] = std::move(*text);
                if (place->group)
                    reading.groups[name] = *place->group;
            }
        }
    }
    return reading;
}

SidecarReading JSONSidecarReader::readString(const std::string& string) const {
    if (!isValidUTF8(string))
        throw ReadError(ReadErrorCase::stringDecodingFailed);
    return readData(string);
}
