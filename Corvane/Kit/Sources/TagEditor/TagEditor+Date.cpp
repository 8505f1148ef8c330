#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateCompanions.hpp"
#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorRules.hpp"
#include "Corvane/Kit/Sources/TagEditor/XMPDatesLeftOut.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Platform/TimeZone.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PNGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

namespace {

enum class DateGroup { full, day, time, none };

DateGroup typeGroup(TagType type) {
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

DateGroup group(const TagItem& tagItem) {
    return isQuickTimeHeaderDate(tagItem.name) ? DateGroup::full : typeGroup(tagItem.type);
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

bool isGPSTime(const TagItem& tagItem) {
    static const std::set<TagName> names{TagItems::itemEXIFGPSDateStamp().name, TagItems::itemEXIFGPSTimeStamp().name,
                                         TagItems::itemXMPGPSDateTime().name,
                                         TagItems::itemQuickTimeGPSDateTime().name};
    return names.count(tagItem.name) > 0;
}

// Tags whose format holds UTC: the GPS times, the QuickTime header dates and a PNG's modification time.
bool isUTCByFormat(const TagItem& tagItem) {
    return isGPSTime(tagItem) || isQuickTimeHeaderDate(tagItem.name) ||
           tagItem.name == TagItems::itemPNGModifyDate().name;
}

std::optional<int32_t> zoneOffsetOf(const std::optional<std::string>& text) {
    const auto date = text ? DateText::parse(*text) : std::nullopt;
    return date ? date->zoneOffset() : std::nullopt;
}

// The offset the file records for its EXIF dates' clock: OffsetTimeOriginal, else OffsetTimeDigitized, else
// OffsetTime.
std::optional<int32_t> exifOffset(const TagEditor& editor) {
    for (const auto* tag : {&TagItems::itemEXIFOffsetTimeOriginal(), &TagItems::itemEXIFOffsetTimeDigitized(),
                            &TagItems::itemEXIFOffsetTime()}) {
        const auto value = editor.currentValue(tag->name);
        if (const auto offset = value ? zoneOffsetOf("00:00:00" + *value) : std::nullopt)
            return offset;
    }
    return std::nullopt;
}

bool isXMPOrIPTC(const TagItem& tagItem) {
    return tagItem.name.stream == TagStream::streamXMP() || tagItem.name.stream == TagStream::streamIPTC();
}

// The zone of the file's XMP or IPTC copies of a moment: the capture date's copies first, then the others' in order.
std::optional<int32_t> copiesZone(const TagEditor& editor) {
    static const std::vector<const TagItem*> captureCopies{
        &TagItems::itemXMPDateTimeOriginal(), &TagItems::itemIPTCTimeCreated(), &TagItems::itemXMPDateCreated(),
        &TagItems::itemXMPCreateDate(), &TagItems::itemIPTCDigitalCreationTime()};
    for (const auto* tag : captureCopies)
        if (const auto offset = zoneOffsetOf(editor.currentValue(tag->name)))
            return offset;
    for (const auto& name : editor.currentTagNames())
        if (const auto* tag = item(name); tag && isXMPOrIPTC(*tag) && isDateTag(*tag))
            if (const auto offset = zoneOffsetOf(editor.currentValue(name)))
                return offset;
    return std::nullopt;
}

// The offset of the file's own clock: the one it records for its EXIF dates, else an XMP or IPTC copy's zone; none
// for a file that records none, which is on the current zone's clock.
std::optional<int32_t> fileOffset(const TagEditor& editor) {
    if (const auto offset = exifOffset(editor))
        return offset;
    return copiesZone(editor);
}

// The clock a text without a zone of its own is read and written on: UTC for a tag whose format holds it, the
// computer's for the file system's dates, else the file's own (none: the current zone's).
std::optional<int32_t> clockOf(const TagEditor& editor, const TagItem& tagItem) {
    if (isUTCByFormat(tagItem))
        return 0;
    if (tagItem.name.stream == TagStream::streamFile())
        return std::nullopt;
    return fileOffset(editor);
}

int32_t clockOffset(const TagEditor& editor, const TagItem& tagItem, const platform::Date& instant) {
    return clockOf(editor, tagItem).value_or(platform::TimeZone::currentOffset(instant));
}

// Tags whose times name the offset of their own moment, which the tool would otherwise take from the current
// moment (not the date's) for a time given without one.
bool namesOffset(const TagItem& tagItem) {
    return tagItem.type == TagType::datetimez || tagItem.type == TagType::digitstime;
}

// Tags whose times hold whole seconds (IPTC's): the tool drops a fraction given to them.
bool holdsWholeSeconds(const TagItem& tagItem) {
    return tagItem.type == TagType::digitstime;
}

// A day tag whose value holds a time as well (a camera's GPS date stamp "2008:05:08 09:54:28"): the tool writes a
// day alone into it, so a date command cannot write the value in its form.
bool holdsTimeBesideDay(const TagEditor& editor, const TagItem& tagItem) {
    const auto text = currentDateText(editor, tagItem);
    return group(tagItem) == DateGroup::day && text && text->hasTime();
}

// The tag's own form: its value's, else its type's; none for a tag of no date type, and for a list holding dates of
// its own (an XMP history's), which a moment would replace.
std::optional<DateText> formOf(const TagEditor& editor, const TagItem& tagItem) {
    if (auto own = currentDateText(editor, tagItem))
        return own;
    if (const auto value = editor.currentValue(tagItem.name); tagItem.isList && value && !value->empty())
        return std::nullopt;
    switch (group(tagItem)) {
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

// A moment, the offset it was given in (none: the current zone's at that moment) and the digits of its fraction of a
// second.
struct Moment {
    platform::Date instant;
    std::optional<int32_t> offset;
    std::size_t fractionDigits = 0;
};

// The tags that hold one moment, as their values say: a date, or the day and time of a pair, with the offset and
// fraction that the date's EXIF companions hold.
struct MomentTags {
    const TagItem* date;           ///< the tag, or the day of its pair
    const TagItem* time = nullptr; ///< the time of the pair
    const TagItem* offset = nullptr;
    const TagItem* subSeconds = nullptr;
    DateText text;

    const TagItem& clock() const { return time ? *time : *date; }
};

// The companions' values joined to the date's text, when it has whole seconds and no zone of its own.
void addCompanions(const TagEditor& editor, MomentTags& tags) {
    const auto companions = DateCompanions::of(*tags.date);
    if (!companions)
        return;
    const auto subSeconds = editor.currentValue(companions->subSeconds->name);
    if (const auto completed = subSeconds ? tags.text.withFraction(*subSeconds) : std::nullopt) {
        tags.text = *completed;
        tags.subSeconds = companions->subSeconds;
    }
    const auto offset = editor.currentValue(companions->offset->name);
    if (const auto completed = offset ? tags.text.withZone(*offset) : std::nullopt) {
        tags.text = *completed;
        tags.offset = companions->offset;
    }
}

// The moment a tag holds, joined with its partner's day or time and its companions; none for a tag without a text of
// a date's form.
std::optional<MomentTags> momentTags(const TagEditor& editor, const TagItem& tagItem) {
    const auto own = currentDateText(editor, tagItem);
    if (!own)
        return std::nullopt;
    MomentTags tags{&tagItem, nullptr, nullptr, nullptr, *own};
    const auto* partner = momentPartner(tagItem);
    if (const auto other = partner ? currentDateText(editor, *partner) : std::nullopt) {
        const bool isDay = isDayOfPair(tagItem);
        if (const auto joined = isDay ? DateText::joined(*own, *other) : DateText::joined(*other, *own)) {
            tags.date = isDay ? &tagItem : partner;
            tags.time = isDay ? partner : &tagItem;
            tags.text = *joined;
        }
    }
    addCompanions(editor, tags);
    return tags;
}

// Writes the text into the tags of its moment, each its part.
void writeMomentTags(TagEditor& editor, const MomentTags& tags, const DateText& text) {
    const DateText own = tags.offset || tags.subSeconds ? text.bare() : text;
    if (tags.time) {
        editor.setValue(own.dayPart(), tags.date->name);
        editor.setValue(own.timePart(), tags.time->name);
    } else {
        editor.setValue(own.text(), tags.date->name);
    }
    if (tags.subSeconds)
        editor.setValue(text.fraction(), tags.subSeconds->name);
    if (tags.offset)
        editor.setValue(text.zone(), tags.offset->name);
}

// The form a tag whose times name an offset holds a time in: the offset given (a zone naming it stays as written),
// and whole seconds where the tag holds no fraction.
DateText namingOffset(const DateText& form, const TagItem& clockTag, int32_t offset) {
    const DateText held = holdsWholeSeconds(clockTag) ? form.withoutFraction() : form;
    return held.zoneOffset() == offset ? held : held.withOffset(offset);
}

// The form holding the moment on the tag's clock; a tag whose times name the moment's own offset takes it (its
// clock's for a moment without one) in whole seconds where it holds no fraction, and a GPS time of whole seconds the
// moment's fraction.
std::optional<DateText> formHolding(const TagEditor& editor, const DateText& form, const TagItem& clockTag,
                                    const Moment& moment) {
    const auto withFraction = isGPSTime(clockTag) && moment.fractionDigits > 0
                                  ? form.withFraction(std::string(moment.fractionDigits, '0'))
                                  : std::nullopt;
    const DateText& completed = withFraction ? *withFraction : form;
    const int32_t clock = clockOffset(editor, clockTag, moment.instant);
    if (!namesOffset(clockTag))
        return completed.holding(moment.instant, clock);
    const int32_t own = moment.offset.value_or(clock);
    return namingOffset(completed, clockTag, own).holding(moment.instant, own);
}

// A time of day alone edited in its fields, in the form its tag holds: one naming an offset without one of its own
// takes its clock's, which for the current zone is its offset now, as the tool would give it.
std::optional<DateText> editedTimeOfDay(const TagEditor& editor, const DateEdition& edition, const MomentTags& tags) {
    const auto edited = tags.text.edited(edition);
    if (!edited || !namesOffset(tags.clock()))
        return edited;
    const auto own = edited->zoneOffset();
    return namingOffset(*edited, tags.clock(), own ? *own : clockOffset(editor, tags.clock(), platform::Date::now()));
}

// The instant a tag's text names on the tag's clock; a whole day alone of a tag that holds moments names its
// midnight. None for a text without a day and a time of day.
std::optional<platform::Date> namedInstant(const TagEditor& editor, const DateText& text, const TagItem& tagItem) {
    if (!text.hasTime() && text.hasFullDay() && group(tagItem) == DateGroup::full)
        if (const auto midnight = DateText::joined(text, *DateText::parse("00:00:00")))
            return midnight->instant(clockOf(editor, tagItem));
    return text.instant(clockOf(editor, tagItem));
}

// The offset of the clock a moment is shifted and updated on, which has no summer time: the one the file records for
// the date (its OffsetTime tag), else for its other EXIF dates, else the date's own zone (an XMP or IPTC date's)
// or another XMP or IPTC copy's; none for a file that records none, which is on the current zone's clock.
std::optional<int32_t> editionClock(const TagEditor& editor, const MomentTags& tags) {
    if (tags.offset)
        return tags.text.zoneOffset();
    if (const auto offset = exifOffset(editor))
        return offset;
    if (isXMPOrIPTC(*tags.date) && tags.text.hasZone())
        return tags.text.zoneOffset();
    return copiesZone(editor);
}

// Writes the moment into the tag in its own form and on its own clock, and into the other tags of its moment with it
// when they hold a value; false when the tag's form cannot hold it.
bool writeMoment(TagEditor& editor, const Moment& moment, const TagItem& tagItem) {
    if (const auto tags = momentTags(editor, tagItem)) {
        const auto held = formHolding(editor, tags->text, tags->clock(), moment);
        if (held)
            writeMomentTags(editor, *tags, *held);
        return held.has_value();
    }
    const auto form = formOf(editor, tagItem);
    if (!form)
        return true;
    const auto held = formHolding(editor, *form, tagItem, moment);
    if (held)
        editor.setValue(held->text(), tagItem.name);
    return held.has_value();
}

// The moment after an update or shift, set or moved on the wall clock of the moment's edition clock (every tag of a
// file moves to the same moment) and written in the text's form on its own clock; a text without a day or a time of
// day is edited in its fields. None for what cannot be written as asked.
std::optional<DateText> editedMoment(const TagEditor& editor, const DateEdition& edition, const MomentTags& tags) {
    const auto* values = edition.values();
    auto instant = tags.text.instant(clockOf(editor, tags.clock()));
    if (!instant || !values)
        return editedTimeOfDay(editor, edition, tags);
    DateValues given = *values;
    if (!tags.text.hasSeconds())
        given.second.reset();
    instant->zoneOffset = editionClock(editor, tags);
    const auto moved = std::holds_alternative<DateEdition::Shift>(edition.value()) ? given.shiftDate(*instant)
                                                                                   : given.updateExistingDate(*instant);
    if (!moved)
        return std::nullopt;
    return formHolding(editor, tags.text, tags.clock(), {*moved, tags.text.zoneOffset(), tags.text.fraction().size()});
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

// Restores or removes the tag with the other tags of its moment: a restore every one, a remove those holding a
// value (the tag itself always); answers the partner so edited.
const TagItem* restoreOrRemove(TagEditor& editor, bool restores, const TagItem& tagItem) {
    const auto holdsValue = [&](const TagItem& other) {
        const auto value = editor.currentValue(other.name);
        return value && !value->empty();
    };
    std::vector<const TagItem*> items{&tagItem};
    const auto* partner = momentPartner(tagItem);
    if (partner && (restores || holdsValue(*partner)))
        items.push_back(partner);
    if (const auto companions = DateCompanions::of(tagItem))
        for (const auto* companion : {companions->offset, companions->subSeconds})
            if (restores || holdsValue(*companion))
                items.push_back(companion);
    TagEditorRules::setMarker(editor, !restores, items);
    return partner;
}

// The edition on one date tag, on the moment it holds with its partner tag and companions, else in the form of its
// text; answers the partner edited with it. What cannot be written as asked leaves the tag as it is and adds why to
// the failures.
const TagItem* editDateOfMoment(TagEditor& editor, const DateEdition& edition, const TagItem& tagItem,
                                std::vector<std::string>& failures) {
    if (!isDateTag(tagItem))
        return nullptr;
    const bool restores = std::holds_alternative<DateEdition::Restore>(edition.value());
    if (restores || std::holds_alternative<DateEdition::Remove>(edition.value()))
        return restoreOrRemove(editor, restores, tagItem);
    if (holdsTimeBesideDay(editor, tagItem)) {
        failures.push_back(DateEditionError::timeBesideDay(tagItem));
        return nullptr;
    }
    if (const auto* select = std::get_if<DateEdition::Select>(&edition.value()))
        return selectMoment(editor, select->values, tagItem, failures);
    if (const auto tags = momentTags(editor, tagItem)) {
        if (const auto edited = editedMoment(editor, edition, *tags))
            writeMomentTags(editor, *tags, *edited);
        else
            failures.push_back(failure(edition, tagItem));
        return tags->time ? momentPartner(tagItem) : nullptr;
    }
    // No value, or one of another shape: through the instant and the text form of the tag's type.
    const auto current = editor.currentValue(tagItem.name);
    const auto edited = edition.apply(TagEditorRules::dateOf(tagItem, current));
    const auto text = edited ? TagEditorRules::dateText(tagItem, *edited) : std::nullopt;
    editor.setValue(text ? text : current, tagItem.name);
    return nullptr;
}

// Runs one file's edition of dates, each edit through the XMP dates it leaves out (`XMPDatesLeftOut`), and throws
// its failures, each said once.
void runDateEdition(TagEditor& editor,
                    const std::function<void(XMPDatesLeftOut&, std::vector<std::string>&)>& edits) {
    std::vector<std::string> failures;
    XMPDatesLeftOut leftOut(editor);
    edits(leftOut, failures);
    leftOut.addReason(failures);
    if (!failures.empty())
        throw DateEditionError(editor.pathDescription(), std::move(failures));
}

// Sets the destination to the source's date (`copyDate`); what cannot be written leaves the destination as it is
// and adds why to the failures.
void copyDateOfMoment(TagEditor& editor, const TagItem& from, const TagItem& to, std::vector<std::string>& failures) {
    if (from.name == to.name)
        return;
    if (holdsTimeBesideDay(editor, to)) {
        failures.push_back(DateEditionError::timeBesideDay(to));
        return;
    }
    // A day with a time of day is one moment: every date kind takes it in its own form and on its own clock.
    if (group(to) != DateGroup::none) {
        const auto source = momentTags(editor, from);
        if (const auto instant = source ? namedInstant(editor, source->text, from) : std::nullopt) {
            // A moment read on UTC names no offset of its own; one on the file's clock names that clock's.
            const auto offset = isUTCByFormat(from)      ? std::optional<int32_t>(0)
                                : source->text.hasZone() ? source->text.zoneOffset()
                                                         : clockOf(editor, from);
            if (!writeMoment(editor, {*instant, offset, source->text.fraction().size()}, to))
                failures.push_back(DateEditionError::outOfRange(to));
            return;
        }
    }
    const auto fromGroup = group(from);
    const auto toGroup = group(to);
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

} // namespace

void copyDate(TagEditor& editor, const TagItem& from, const TagItem& to) {
    runDateEdition(editor, [&](XMPDatesLeftOut& leftOut, std::vector<std::string>& failures) {
        leftOut.edit(editor, to, [&] { copyDateOfMoment(editor, from, to, failures); });
    });
}

void copyDate(TagEditor& editor, const TagItem& from, const std::vector<TagName>& to) {
    runDateEdition(editor, [&](XMPDatesLeftOut& leftOut, std::vector<std::string>& failures) {
        for (const auto& name : to)
            if (const auto* tagItem = item(name); tagItem && isDateTag(*tagItem))
                leftOut.edit(editor, *tagItem, [&] { copyDateOfMoment(editor, from, *tagItem, failures); });
    });
}

void copyDate(TagEditor& editor, const TagName& from, const TagName& to) {
    const auto* fromItem = item(from);
    const auto* toItem = item(to);
    if (fromItem != nullptr && toItem != nullptr)
        copyDate(editor, *fromItem, *toItem);
}

void copyValue(TagEditor& editor, const TagItem& from, const TagItem& to) {
    if (group(from) == DateGroup::full && group(to) == DateGroup::full)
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

bool isDateTag(const TagItem& tagItem) {
    return group(tagItem) != DateGroup::none;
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
    runDateEdition(editor, [&](XMPDatesLeftOut& leftOut, std::vector<std::string>& failures) {
        leftOut.edit(editor, tagItem, [&] { editDateOfMoment(editor, edition, tagItem, failures); });
    });
}

void editDate(TagEditor& editor, const DateEdition& edition, const std::vector<TagName>& tagNames) {
    // A tag edited with its partner as one moment is not edited again on its own.
    std::set<TagName> edited;
    runDateEdition(editor, [&](XMPDatesLeftOut& leftOut, std::vector<std::string>& failures) {
        for (const auto& name : tagNames) {
            const auto* tagItem = item(name);
            if (tagItem == nullptr || !edited.insert(name).second)
                continue;
            leftOut.edit(editor, *tagItem, [&] {
                if (const auto* partner = editDateOfMoment(editor, edition, *tagItem, failures))
                    edited.insert(partner->name);
            });
        }
    });
}

std::optional<platform::Date> dateMoment(const TagEditor& editor, const TagItem& tagItem) {
    const auto tags = momentTags(editor, tagItem);
    return tags ? namedInstant(editor, tags->text, tags->clock()) : std::nullopt;
}

std::optional<platform::Date> fileFileCreateDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileCreateDate());
}

std::optional<platform::Date> fileFileModifyDate(const TagEditor& editor) {
    return TagEditorRules::date(editor, TagItems::itemFileFileModifyDate());
}
