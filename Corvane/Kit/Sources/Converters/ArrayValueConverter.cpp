#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

std::vector<std::string> ArrayValueConverter::pieces(const std::string& text) const {
    std::vector<std::string> result;
    if (separator_.empty()) {
        result.push_back(UnicodeText::trimmingWhitespace(text));
        return result;
    }
    std::string::size_type start = 0;
    for (auto found = text.find(separator_); found != std::string::npos; found = text.find(separator_, start)) {
        result.push_back(UnicodeText::trimmingWhitespace(text.substr(start, found - start)));
        start = found + separator_.size();
    }
    result.push_back(UnicodeText::trimmingWhitespace(text.substr(start)));
    return result;
}

OptionalValue ArrayValueConverter::nativeValueFromStringValue(const OptionalText& text) const {
    if (!text || text->empty())
        return std::nullopt;
    NativeValueList elements;
    for (const auto& piece : pieces(*text))
        if (auto element = valueConverter_->nativeValueFromStringValue(piece))
            elements.push_back(std::move(*element));
    return NativeValue(std::move(elements));
}

OptionalValue ArrayValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    return nativeValueFromStringValue(text);
}

OptionalText ArrayValueConverter::stringValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return valueConverter_->stringValueFromNativeValue(std::nullopt);
    if (const auto* list = value->get<NativeValueList>()) {
        std::string joined;
        bool first = true;
        for (const auto& element : *list) {
            const auto text = valueConverter_->stringValueFromNativeValue(element);
            if (!text)
                continue;
            joined += (first ? "" : separator_) + UnicodeText::trimmingWhitespace(*text);
            first = false;
        }
        return joined;
    }
    if (const auto* s = value->get<std::string>())
        return *s;
    return valueConverter_->stringValueFromNativeValue(value);
}

OptionalText ArrayValueConverter::stringValueFromStringValue(const OptionalText& text) const {
    const auto elements = nativeValueFromStringValue(text);
    return elements ? stringValueFromNativeValue(elements) : std::nullopt;
}

OptionalText ArrayValueConverter::csvValueFromNativeValue(const OptionalValue& value) const {
    return stringValueFromNativeValue(value);
}

OptionalJSON ArrayValueConverter::jsonValueFromNativeValue(const OptionalValue& value) const {
    const auto joined = stringValueFromNativeValue(value);
    if (!joined || joined->empty())
        return std::nullopt;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& piece : pieces(*joined))
        if (auto element = valueConverter_->jsonValueFromNativeValue(NativeValue(piece)))
            list.push_back(std::move(*element));
    return list;
}

OptionalValue ArrayValueConverter::coreImageValueFromStringValue(const OptionalText& text) const {
    return nativeValueFromStringValue(text);
}

OptionalJSON ArrayValueConverter::exifToolValueFromStringValue(const OptionalText& text) const {
    const auto normalized = stringValueFromStringValue(text);
    return normalized ? OptionalJSON(nlohmann::json(*normalized)) : std::nullopt;
}

OptionalText ArrayValueConverter::originalValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* text = value->get<std::string>())
        return *text;
    const auto* list = value->get<NativeValueList>();
    if (!list)
        return valueConverter_->originalValueFromNativeValue(value);
    std::string joined;
    bool first = true;
    for (const auto& element : *list) {
        const auto text = valueConverter_->originalValueFromNativeValue(element);
        if (!text)
            continue;
        joined += (first ? "" : separator_) + *text;
        first = false;
    }
    return joined;
}
