#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Platform/TimeZone.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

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
        {&TagItems::itemPentaxDate(), &TagItems::itemPentaxTime()},
    };
    return pairs;
}

std::optional<DateText> currentDateText(const TagEditor& editor, const TagItem& tagItem) {
    const auto text = editor.currentValue(tagItem.name);
    return text ? DateText::parse(*text) : std::nullopt;
}

bool isDayOfPair(const TagItem& tagItem) {
    return std::any_of(dayAndTimePairs().begin(), dayAndTimePairs().end(),
                       [&](const auto& pair) { return pair.first->name == tagItem.name; });
}

// GPS times are UTC: a GPS stamp without a zone is read and written on that clock, any other text on the current
// zone's.
bool isGPSTime(const TagItem& tagItem) {
    static const std::set<TagName> names{TagItems::itemEXIFGPSDateStamp().name, TagItems::itemEXIFGPSTimeStamp().name,
                                         TagItems::itemXMPGPSDateTime().name,
                                         TagItems::itemQuickTimeGPSDateTime().name};
    return names.count(tagItem.name) > 0;
}

std::optional<int32_t> clockOf(const TagItem& tagItem) {
    return isGPSTime(tagItem) ? std::optional<int32_t>(0) : std::nullopt;
}

int32_t clockOffset(const TagItem& tagItem, const platform::Date& instant) {
    return isGPSTime(tagItem) ? 0 : platform::TimeZone::currentOffset(instant);
}

// Tags whose times name the offset of their own moment, which the tool would otherwise take from the current
// moment (not the date's) for a time given without one.
bool namesOffset(const TagItem& tagItem) {
    return tagItem.type == TagType::datetimez || tagItem.type == TagType::digitstime;
}

// The tag's own form: its value's, else its type's; none for a tag of no date type.
std::optional<DateText> formOf(const TagEditor& editor, const TagItem& tagItem) {
    if (auto own = currentDateText(editor, tagItem))
        return own;
    switch (group(tagItem.type)) {
    case DateGroup::full:
        return DateText::form(true, true);
    case DateGroup::day:
        return DateText::form(true, false);
    case DateGroup::time:
        return DateText::form(false, true);
    case DateGroup::none:
        break;
    }
    return std::nullopt;
}

// A moment and the offset it was given in (none: the current zone's at that moment).
struct Moment {
    platform::Date instant;
    std::optional<int32_t> offset;
};

// The form holding the moment on the tag's clock; a tag whose times name the moment's own offset takes it.
std::optional<DateText> formHolding(const DateText& form, const TagItem& clockTag, const Moment& moment) {
    const int32_t offset = clockOffset(clockTag, moment.instant);
    if (!namesOffset(clockTag))
        return form.holding(moment.instant, offset);
    const int32_t own = moment.offset.value_or(platform::TimeZone::currentOffset(moment.instant));
    return form.withOffset(own).holding(moment.instant, own);
}

// The moment a tag holds, joined with its partner's day or time.
std::optional<DateText> momentText(const TagEditor& editor, const TagItem& tagItem) {
    const auto own = currentDateText(editor, tagItem);
    const auto* partner = own ? momentPartner(tagItem) : nullptr;
    const auto other = partner ? currentDateText(editor, *partner) : std::nullopt;
    if (!other)
        return own;
    const auto joined = isDayOfPair(tagItem) ? DateText::joined(*own, *other) : DateText::joined(*other, *own);
    return joined ? joined : own;
}

// The instant a tag's text names on the tag's clock; a whole day alone of a tag that holds moments names its
// midnight. None for a text without a day and a time of day.
std::optional<platform::Date> namedInstant(const DateText& text, const TagItem& tagItem) {
    if (!text.hasTime() && text.hasFullDay() && group(tagItem.type) == DateGroup::full)
        if (const auto midnight = DateText::joined(text, *DateText::parse("00:00:00")))
            return midnight->instant(clockOf(tagItem));
    return text.instant(clockOf(tagItem));
}

// Writes the moment into the tag in its own form and on its own clock, and into the other tag of its moment with
// it when both hold a value; false when the tag's form cannot hold it.
bool writeMoment(TagEditor& editor, const Moment& moment, const TagItem& tagItem) {
    if (const auto* partner = momentPartner(tagItem)) {
        const auto* day = isDayOfPair(tagItem) ? &tagItem : partner;
        const auto* time = day == &tagItem ? partner : &tagItem;
        const auto dayText = currentDateText(editor, *day);
        const auto timeText = currentDateText(editor, *time);
        if (const auto pair = dayText && timeText ? DateText::joined(*dayText, *timeText) : std::nullopt) {
            const auto held = formHolding(*pair, *time, moment);
            if (!held)
                return false;
            editor.setValue(held->dayPart(), day->name);
            editor.setValue(held->timePart(), time->name);
            return true;
        }
    }
    const auto form = formOf(editor, tagItem);
    if (!form)
        return true;
    const auto held = formHolding(*form, tagItem, moment);
    if (held)
        editor.setValue(held->text(), tagItem.name);
    return held.has_value();
}

// Why an update or shift of the tag could not be written.
std::string failure(const DateEdition& edition, const TagItem& tagItem) {
    const auto* values = edition.values();
    const bool outOfYears = std::holds_alternative<DateEdition::Shift>(edition.value()) ||
                            (values && values->year && (*values->year < 1 || *values->year > 9999));
    return outOfYears ? DateEditionError::outOfRange(tagItem) : DateEditionError::noSuchDate(tagItem);
}

// A select writes one moment, the wall-clock time of its fields in the current zone, into every tag in its form.
const TagItem* selectMoment(TagEditor& editor, const DateValues& values, const TagItem& tagItem,
                            std::vector<std::string>& failures) {
    if (values.isEmpty())
        return nullptr;
    const auto instant = values.existingDate();
    if (!instant)
        failures.push_back(DateEditionError::skippedTime(values));
    else if (!writeMoment(editor, {*instant, std::nullopt}, tagItem))
        failures.push_back(DateEditionError::outOfRange(tagItem));
    return momentPartner(tagItem);
}

// Edits the tag and its partner of a day-and-time pair together, when both hold a value of their forms; answers the
// partner so edited.
const TagItem* editPair(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem,
                        std::vector<std::string>& failures) {
    const auto* partner = momentPartner(tagItem);
    if (partner == nullptr)
        return nullptr;
    const bool isDay = isDayOfPair(tagItem);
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
    } else {
        failures.push_back(failure(edition, tagItem));
    }
    return partner;
}

// The edition on one date tag, in the form of its text, or on the moment it holds with its partner tag; answers the
// partner edited with it. What cannot be written as asked leaves the tag as it is and adds why to the failures.
const TagItem* editDateOfMoment(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem,
                                std::vector<std::string>& failures) {
    if (!isDateTimeOrPartial(tagItem.type))
        return nullptr;
    if (const auto* select = std::get_if<DateEdition::Select>(&edition.value()))
        return selectMoment(editor, select->values, tagItem, failures);
    if (const auto* partner = editPair(editor, edition, tagItem, failures))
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
        if (const auto edited = own->edited(edition))
            editor.setValue(edited->text(), tagItem.name);
        else
            failures.push_back(failure(edition, tagItem));
        return nullptr;
    }
    // No value, or one of another shape: through the instant and the text form of the tag's type.
    const auto edited = edition.apply(TagEditorRules::dateOf(tagItem, current));
    const auto text = edited ? TagEditorRules::dateText(tagItem, *edited) : std::nullopt;
    editor.setValue(text ? text : current, tagItem.name);
    return nullptr;
}

// Throws the failures of one file's edition, each said once.
void reportFailures(const TagEditor& editor, std::vector<std::string> failures) {
    if (failures.empty())
        return;
    std::vector<std::string> once;
    for (auto& reason : failures)
        if (std::find(once.begin(), once.end(), reason) == once.end())
            once.push_back(std::move(reason));
    throw DateEditionError(editor.pathDescription(), once);
}

} // namespace

void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to) {
    if (from.name == to.name)
        return;
    // A day with a time of day is one moment: every date kind takes it in its own form and on its own clock.
    if (group(to.type) != DateGroup::none) {
        const auto source = momentText(editor, from);
        if (const auto instant = source ? namedInstant(*source, from) : std::nullopt) {
            const auto offset = isGPSTime(from) ? std::optional<int32_t>(0) : source->zoneOffset();
            if (!writeMoment(editor, {*instant, offset}, to))
                throw DateEditionError(editor.pathDescription(), {DateEditionError::outOfRange(to)});
            return;
        }
    }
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
    std::vector<std::string> failures;
    editDateOfMoment(editor, edition, tagItem, failures);
    reportFailures(editor, std::move(failures));
}

void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames) {
    // A tag edited with its partner as one moment is not edited again on its own.
    std::set<TagName> edited;
    std::vector<std::string> failures;
    for (const auto& name : tagNames) {
        const auto* tagItem = item(name);
        if (tagItem == nullptr || !edited.insert(name).second)
            continue;
        if (const auto* partner = editDateOfMoment(editor, edition, *tagItem, failures))
            edited.insert(partner->name);
    }
    reportFailures(editor, std::move(failures));
}

std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileCreateDate());
}

std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileModifyDate());
}
