/*
 * Supplies the two halves of a header date write, the job's option and each date's text; both pick
 * the tags by isQuickTimeHeaderDate, so they agree on which are meant.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETQuickTimeUTC.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"

#include <algorithm>

std::vector<std::string> ETQuickTimeUTC::options(const TagStorage& storage) {
    const auto& written = storage.writtenValues();
    const bool writesHeaderDate = std::any_of(written.begin(), written.end(), [](const auto& value) {
        // A header date written with an empty value does not call for the option.
        return isQuickTimeHeaderDate(value.first) && !value.second.empty();
    });
    if (!writesHeaderDate)
        return {};
    return {"-api", "QuickTimeUTC=1"};
}

std::string ETQuickTimeUTC::givenText(const TagName& name, const std::string& text) {
    if (!isQuickTimeHeaderDate(name))
        return text;
    const auto date = DateText::parse(text);
    // A text that cannot be parsed as a date is also passed on unchanged.
    return date && date->hasDay() && date->hasTime() && !date->hasZone() ? text + "Z" : text;
}
