#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"

#include "Corvane/Kit/Sources/Converters/ArrayValueConverter.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagType+CV.hpp"

std::shared_ptr<const ValueConverter> converter(const TagItem& item) {
    switch (arrangement(item)) {
    case TagItemArrangement::dynamicSequence:
        return std::make_shared<ArrayValueConverter>(converter(item.type), ",");
    case TagItemArrangement::staticSequence:
        return std::make_shared<ArrayValueConverter>(converter(item.type), " ");
    case TagItemArrangement::singleValue:
        break;
    }
    return converter(item.type);
}

OptionalValue nativeValueFromStringValue(const TagItem& item, const OptionalText& text) {
    return converter(item)->nativeValueFromStringValue(text);
}

OptionalText stringValueFromNativeValue(const TagItem& item, const OptionalValue& value) {
    return converter(item)->stringValueFromNativeValue(value);
}

TagItemArrangement arrangement(const TagItem& item) {
    if (item.isList || item.count == -1)
        return TagItemArrangement::dynamicSequence;
    if (item.count > 1 && isNumber(item.type))
        return TagItemArrangement::staticSequence;
    return TagItemArrangement::singleValue;
}

bool isInSequence(const TagItem& item) {
    return arrangement(item) != TagItemArrangement::singleValue;
}

std::string valueSeparator(const TagItem& item) {
    return arrangement(item) == TagItemArrangement::dynamicSequence ? ", " : " ";
}
