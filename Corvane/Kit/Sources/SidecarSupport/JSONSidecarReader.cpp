#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <nlohmann/json.hpp>

namespace {

/// A parsed JSON value as the converters take it; a null, which carries no value, is left out of arrays and never
/// reaches a converter.
NativeValue nativeValue(const nlohmann::json& value) {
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
    case nlohmann::json::value_t::array: {
        NativeValueList elements;
        for (const auto& element : value)
            if (!element.is_null())
                elements.push_back(nativeValue(element));
        return NativeValue(std::move(elements));
    }
    default:
        return NativeValue(DescribedValue{value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
    }
}

} // namespace

std::string JSONSidecarReader::ReadErrorMessages::rawValue(ReadErrorCase errorCase) {
    return errorCase == ReadErrorCase::stringDecodingFailed ? "String decoding failed" : "Data decoding failed";
}

std::vector<JSONSidecarReader::ReadErrorCase> JSONSidecarReader::ReadErrorMessages::allCases() {
    return {ReadErrorCase::stringDecodingFailed, ReadErrorCase::dataDecodingFailed};
}

SidecarReading JSONSidecarReader::readData(std::string_view data) const {
    const auto document = nlohmann::json::parse(data, nullptr, false);
    if (!document.is_object())
        throw ReadError(ReadErrorCase::dataDecodingFailed);
    for (const auto& [stream, keys] : document.items())
        if (!keys.is_object())
            throw ReadError(ReadErrorCase::dataDecodingFailed);
    SidecarReading reading;
    for (const auto& [stream, keys] : document.items())
        for (const auto& [key, value] : keys.items()) {
            const TagName name(stream, key);
            const auto* tagItem = item(name);
            if (!tagItem || value.is_null())
                continue;
            if (auto text = converter(*tagItem)->stringValueFromNativeValue(nativeValue(value)))
                reading.values[name] = std::move(*text);
        }
    return reading;
}

SidecarReading JSONSidecarReader::readString(const std::string& string) const {
    if (!isValidUTF8(string))
        throw ReadError(ReadErrorCase::stringDecodingFailed);
    return readData(string);
}
