/*
 * Writes a tag's date by one of several paths, chosen by what the held text contains: day, time
 * and zone. Where the formatter's own zone would shift the text, the instant is computed at offset
 * 0 and the formatter is set to offset 0 too, so the two cancel out and the written digits come
 * back.
 */
#include "Lumora/Shared/DateDescription.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Platform/TimeZone.hpp"

namespace {

std::string formatted(const std::unique_ptr<icu::DateFormat>& formatter, const platform::Date& date) {
    if (!formatter)
        return {};
    icu::UnicodeString text;
    formatter->format(date.unixMilliseconds(), text);
    std::string result;
    return text.toUTF8String(result);
}

} // namespace

std::optional<std::string> DateDescription::text(const TagItem& item, const std::optional<std::string>& value,
                                                 const FormatterMaker& makeFormatter) {
    const auto own = value ? DateText::parse(*value) : std::nullopt;
    // A day and time without a zone that match no existing date: 02:30 in the hour skipped by
    // summer time becomes 02:30 at offset 0 and is printed as 02:30, not moved.
    if (own && own->hasDay() && own->hasTime() && !own->hasZone() && !own->fields().existingDate()) {
        auto formatter = makeFormatter(true);
        // The formatter takes ownership of the zone, hence release().
        if (formatter)
            formatter->adoptTimeZone(platform::TimeZone::fixed(0).release());
        const auto instant = own->instant(0);
        return instant ? std::optional(formatted(formatter, *instant)) : std::nullopt;
    }
    // For the rest the item's own converter decides whether the value is a date at all.
    const auto typed = converter(item)->nativeValueFromStringValue(value);
    const auto* date = typed ? typed->get<platform::Date>() : nullptr;
    if (!date)
        return std::nullopt;
    // Texts with a time, and those that DateText cannot read or finds no day in, are written from
    // the converted date.
    if (!own || !own->hasDay() || own->hasTime())
        return text(makeFormatter(true), *date);
    // A year or a month alone is returned as held; a formatter would add a day nobody wrote.
    if (!own->hasFullDay())
        return own->text();
    // The day on no clock: midnight of no zone.
    const auto midnight = DateText::joined(*own, DateText::form(false, true));
    const auto instant = midnight ? midnight->instant(0) : std::nullopt;
    if (!instant)
        return std::nullopt;
    // Both sides must use offset 0: midnight of 1 May at offset 0, shown on a clock five hours
    // behind, would print 30 April.
    auto formatter = makeFormatter(false);
    if (formatter)
        formatter->adoptTimeZone(platform::TimeZone::fixed(0).release());
    return formatted(formatter, *instant);
}

std::string DateDescription::text(std::unique_ptr<icu::DateFormat> formatter, const platform::Date& date) {
    // Another zone's clock names another time.
    if (formatter && date.zoneOffset)
        formatter->adoptTimeZone(platform::TimeZone::forDate(date).release());
    return formatted(formatter, date);
}
