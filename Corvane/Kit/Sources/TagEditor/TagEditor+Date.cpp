#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"

#include <algorithm>
#include <set>
#include <utility>

namespace {

enum class DateGroup { full, day, time, none };

DateGroup group(TagType type) {
    switch (type) {
    case TagType::date:
    case TagType::datetime:
    case TagType::datetimez:
        return DateGroup::full;
    case TagType::partialdate:
    case TagType::digitsdate:
        return DateGroup::day;
    case TagType::partialtime:
    case TagType::digitstime:
        return DateGroup::time;
    default:
        return DateGroup::none;
    }
}

// A date read with its zone offset is written into another tag in local time, as that tag's text is read; written
// in the source's offset, a tag without a zone would be read back shifted.
platform::Date inLocalTime(platform::Date date) {
    date.zoneOffset.reset();
    return date;
}

OptionalValue inLocalTime(OptionalValue value) {
    if (const auto* date = value ? value->get<platform::Date>() : nullptr)
        return NativeValue(inLocalTime(*date));
    return value;
}

void plainConversion(TagEditor& editor, const TagItem& from, const TagItem& to) {
    editor.setValue(converter(to)->stringValueFromNativeValue(inLocalTime(currentSwiftValue(editor, from))), to.name);
}

platform::Date joinedDate(const platform::Date& day, const platform::Date& time) {
    return DateTime(PartialDate(day), PartialTime(time)).date();
}

// A day tag and the time tag that together hold one moment.
const std::vector<std::pair<const TagItem*, const TagItem*>>& dayAndTimePairs() {
    static const std::vector<std::pair<const TagItem*, const TagItem*>> pairs{
        {&TagItems::itemIPTCDateCreated(), &TagItems::itemIPTCTimeCreated()},
        {&TagItems::itemIPTCDigitalCreationDate(), &TagItems::itemIPTCDigitalCreationTime()},
        {&TagItems::itemIPTCReleaseDate(), &TagItems::itemIPTCReleaseTime()},
        {&TagItems::itemIPTCExpirationDate(), &TagItems::itemIPTCExpirationTime()},
        {&TagItems::itemIPTCDateSent(), &TagItems::itemIPTCTimeSent()},
        {&TagItems::itemEXIFGPSDateStamp(), &TagItems::itemEXIFGPSTimeStamp()},
    };
    return pairs;
}

std::optional<DateText> currentDateText(const TagEditor& editor, const TagItem& tagItem) {
    const auto text = editor.currentValue(tagItem.name);
    return text ? DateText::parse(*text) : std::nullopt;
}

// Edits the tag and its partner of a day-and-time pair together, when both hold a value of their forms; answers the
// partner so edited.
const TagItem* editPair(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem) {
    const auto* partner = momentPartner(tagItem);
    if (partner == nullptr)
        return nullptr;
    const bool isDay = std::any_of(dayAndTimePairs().begin(), dayAndTimePairs().end(),
                                   [&](const auto& pair) { return pair.first->name == tagItem.name; });
    const auto* day = isDay ? &tagItem : partner;
    const auto* time = isDay ? partner : &tagItem;
    if (std::holds_alternative<DateEdition::Restore>(edition.value())) {
        TagEditorRules::setMarker(editor, false, {day, time});
        return partner;
    }
    if (std::holds_alternative<DateEdition::Remove>(edition.value())) {
        const auto partnerValue = editor.currentValue(partner->name);
        TagEditorRules::setMarker(editor, true,
                                  partnerValue && !partnerValue->empty() ? std::vector<const TagItem*>{day, time}
                                                                         : std::vector<const TagItem*>{&tagItem});
        return partner;
    }
    const auto dayText = currentDateText(editor, *day);
    const auto timeText = currentDateText(editor, *time);
    const auto moment = dayText && timeText ? DateText::joined(*dayText, *timeText) : std::nullopt;
    if (!moment)
        return nullptr;
    if (const auto edited = moment->edited(edition)) {
        editor.setValue(edited->dayPart(), day->name);
        editor.setValue(edited->timePart(), time->name);
    }
    return partner;
}

// The edition on one date tag, in the form of its text, or on the moment it holds with its partner tag; answers the
// partner edited with it.
const TagItem* editDateOfMoment(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem) {
    if (!isDateTimeOrPartial(tagItem.type))
        return nullptr;
    if (const auto* partner = editPair(editor, edition, tagItem))
        return partner;
    if (std::holds_alternative<DateEdition::Restore>(edition.value())) {
        editor.setValue(TagValueRestore(), tagItem.name);
        return nullptr;
    }
    if (std::holds_alternative<DateEdition::Remove>(edition.value())) {
        editor.setValue(TagValueClear(), tagItem.name);
        return nullptr;
    }
    const auto current = editor.currentValue(tagItem.name);
    if (const auto own = current ? DateText::parse(*current) : std::nullopt) {
        const auto edited = own->edited(edition);
        editor.setValue(edited ? edited->text() : *current, tagItem.name);
        return nullptr;
    }
    // No value, or one of another shape: through the instant and the text form of the tag's type.
    const auto edited = edition.apply(TagEditorRules::dateOf(tagItem, current));
    const auto text = edited ? TagEditorRules::dateText(tagItem, *edited) : std::nullopt;
    editor.setValue(text ? text : current, tagItem.name);
    return nullptr;
}

} // namespace

void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to) {
    const auto fromGroup = group(from.type);
    const auto toGroup = group(to.type);
    if (from.type == to.type || fromGroup == toGroup) {
        plainConversion(editor, from, to);
        return;
    }
    const auto source = TagEditorRules::date(editor, from);
    const auto destination = source ? TagEditorRules::date(editor, to) : std::nullopt;
    if (!destination) {
        plainConversion(editor, from, to);
        return;
    }
    platform::Date written = inLocalTime(*source);
    if (fromGroup == DateGroup::day && toGroup != DateGroup::none)
        written = joinedDate(*source, *destination);
    else if (fromGroup == DateGroup::time && toGroup != DateGroup::none)
        written = joinedDate(*destination, *source);
    editor.setValue(TagEditorRules::dateText(to, written), to.name);
}

void copyDate(TagEditor& editor, const TagName& from, const TagName& to) {
    const auto* fromItem = item(from);
    const auto* toItem = item(to);
    if (fromItem != nullptr && toItem != nullptr)
        copyDate(editor, *fromItem, *toItem);
}

void copyValue(TagEditor& editor, const TagItem& from, const TagItem& to) {
    if (group(from.type) == DateGroup::full && group(to.type) == DateGroup::full)
        copyDate(editor, from, to);
    else
        plainConversion(editor, from, to);
}

void copyValue(TagEditor& editor, const TagName& from, const TagName& to) {
    const auto* fromItem = item(from);
    const auto* toItem = item(to);
    if (fromItem != nullptr && toItem != nullptr)
        copyValue(editor, *fromItem, *toItem);
}

const TagItem* momentPartner(const TagItem& tagItem) {
    for (const auto& [day, time] : dayAndTimePairs()) {
        if (day->name == tagItem.name)
            return time;
        if (time->name == tagItem.name)
            return day;
    }
    return nullptr;
}

void editDate(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem) {
    editDateOfMoment(editor, edition, tagItem);
}

void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames) {
    // A tag edited with its partner as one moment is not edited again on its own.
    std::set<TagName> edited;
    for (const auto& name : tagNames) {
        const auto* tagItem = item(name);
        if (tagItem == nullptr || !edited.insert(name).second)
            continue;
        if (const auto* partner = editDateOfMoment(editor, edition, *tagItem))
            edited.insert(partner->name);
    }
}

std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileCreateDate());
}

std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileModifyDate());
}
