/*
 * Makes pairs of a tag and its tool text from typed values, and turns a pair into a preset entry.
 * Both ways need the tag's catalogue item, which picks the converter; without one the result is
 * none.
 */
#include "Corvane/Kit/Sources/TagValue/TagPair.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"

std::optional<TagPair> TagPair::make(const TagName& name, const OptionalValue& rawValue) {
    const auto* tagItem = item(name);
    if (!tagItem)
        return std::nullopt;
    auto text = stringValueFromNativeValue(*tagItem, rawValue);
    if (!text)
        return std::nullopt;
    // The pair takes the name held by the catalogue item, not the argument.
    return TagPair(tagItem->name, std::move(*text));
}

std::optional<TagPair> TagPair::make(std::string_view rawName, const OptionalValue& rawValue) {
    const auto name = TagNameFromRaw(rawName);
    if (!name)
        return std::nullopt;
    return make(*name, rawValue);
}

std::shared_ptr<const PresetItem::Entry> TagPair::convertToPresetEntry() const {
    const auto* tagItem = item(name);
    if (!tagItem)
        return nullptr;
    auto text = value;
    if (isDateTimeOrPartial(tagItem->type)) {
        // The text is parsed to a moment and written again in the select form. A text that gives
        // no date leaves `moment` null, and the entry is still made, from an edition without a
        // moment.
        const auto native = nativeValueFromStringValue(*tagItem, value);
        const auto* moment = native ? native->get<platform::Date>() : nullptr;
        text = DateEdition::select(DateValues::fromDate(moment ? std::optional(*moment) : std::nullopt)).description();
    }
    return std::make_shared<const PresetItem::Entry>(
        tagItem->name,
        PresetEdition::useCustomValue({std::move(text), PresetEdition::UseCustomValueSettings::Insertion::replace}));
}
