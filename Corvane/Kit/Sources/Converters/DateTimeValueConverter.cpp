/*
 * Reads date and time texts of many shapes into a date and writes dates back in the tag's format.
 * Reading runs in two steps: shape splits a text into digit groups, then readDate checks their
 * ranges and builds the date. Writing starts in stringValueFromStringValue, which keeps a text
 * already in an accepted form and otherwise reads and reformats it. Native texts first pass
 * keepsTextAsRead, which tests whether that rewrite would lose part of the value.
 */
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Platform/Calendar.hpp"
#include "Platform/DateFormatter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// Digit groups as shape finds them, with no range check yet: "99" can stand as an hour until
// readDate refuses it.
struct Fields {
    std::string date; // yyyyMMdd, empty for today
    std::string time; // HHmmss
    std::string fraction;
    std::string zone; // "Z", "+HHMM", "-HHMM" or empty
};

int64_t digits(const std::string& text, size_t from, size_t count) {
    return NumberText::parseInt64(text.substr(from, count)).value_or(-1);
}

bool isLeap(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28
// in 1900, a century not divisible by 400.
int64_t daysInMonth(int64_t year, int64_t month) {
    static constexpr int64_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : days[month - 1];
}

std::optional<int32_t> zoneOffset(const std::string& zone) {
    if (zone == "Z")
        return 0;
    // Expects a sign and four digits. "-0530" gives (5 * 60 + 30) * 60 = 19800 seconds, returned
    // as -19800.
    const int64_t hours = digits(zone, 1, 2), minutes = digits(zone, 3, 2);
    if (hours > 23 || minutes > 59)
        return std::nullopt;
    const auto offset = static_cast<int32_t>((hours * 60 + minutes) * 60);
    return zone[0] == '-' ? -offset : offset;
}

// The shapes a text can take once its colons and underscores are gone; each capture list is date, time, fraction,
// zone (empty captures where the shape has none).
std::optional<Fields> shape(const std::string& original) {
    // Tested before the colons go: "12:34" would become "1234", which the last shape takes for a
    // year. A one-digit hour is padded, so "9:05" gives "090500".
    static const auto& hourMinute = RegularExpression::constant(R"(^(\d{1,2}):(\d{2})$)");
    if (const auto c = hourMinute.firstMatchCaptures(original))
        return Fields{"", ((*c)[0].size() == 1 ? "0" : "") + (*c)[0] + (*c)[1] + "00", "", ""};

    std::string text;
    std::copy_if(original.begin(), original.end(), std::back_inserter(text),
                 [](char c) { return c != ':' && c != '_'; });
    // Dropping a colon or underscore at either end can expose a space that the caller's trim did
    // not reach.
    text = UnicodeText::trimmingWhitespaceAndNewlines(text);
    static const auto& dateTime = RegularExpression::constant(R"(^(\d{8}) ?(\d{6})(\.\d+)?(Z|[+-]\d{4})?$)");
    static const auto& dateAndMinute = RegularExpression::constant(R"(^(\d{8}) (\d{4})(Z|[+-]\d{4})?$)");
    static const auto& dateTimeAndOne = RegularExpression::constant(R"(^(\d{8}) (\d{6}).$)");
    static const auto& time = RegularExpression::constant(R"(^(\d{6})(\.\d+)?(Z|[+-]\d{4})?$)");
    static const auto& digitsOnly = RegularExpression::constant(R"(^(\d{2}|\d{4}|\d{8})$)");
    if (const auto c = dateTime.firstMatchCaptures(text))
        return Fields{(*c)[0], (*c)[1], (*c)[2], (*c)[3]};
    if (const auto c = dateAndMinute.firstMatchCaptures(text))
        return Fields{(*c)[0], (*c)[1] + "00", "", (*c)[2]};
    // Accepts one stray character after the seconds and drops it. It has to come after dateTime,
    // or the "Z" of "20210503 123456Z" would be lost as such a character.
    if (const auto c = dateTimeAndOne.firstMatchCaptures(text))
        return Fields{(*c)[0], (*c)[1], "", ""};
    if (const auto c = time.firstMatchCaptures(text))
        return Fields{"", (*c)[0], (*c)[1], (*c)[2]};
    if (const auto c = digitsOnly.firstMatchCaptures(text)) {
        const std::string& d = (*c)[0];
        // The length decides the meaning: "12" is noon today, "2021" the first of January 2021 and
        // "20210503" that day, the last two at midnight.
        if (d.size() == 2)
            return Fields{"", d + "0000", "", ""};
        if (d.size() == 4)
            return Fields{d + "0101", "000000", "", ""};
        return Fields{d, "000000", "", ""};
    }
    return std::nullopt;
}

std::optional<platform::Date> readDate(const std::string& text) {
    const auto fields = shape(UnicodeText::trimmingWhitespaceAndNewlines(text));
    if (!fields)
        return std::nullopt;
    std::optional<int32_t> offset;
    // A zone out of range fails the whole text instead of falling back to local time; the offset
    // stays empty only when the text has no zone.
    if (!fields->zone.empty() && !(offset = zoneOffset(fields->zone)))
        return std::nullopt;
    platform::DateComponents c;
    if (fields->date.empty()) {
        // Today is taken from the current calendar, even when the text carries a zone of its own.
        const auto today = platform::Calendar::current().components(platform::Date::now());
        c = {today.year.value_or(2000), today.month.value_or(1), today.day.value_or(1), {}, {}, {}};
    } else {
        c = {digits(fields->date, 0, 4), digits(fields->date, 4, 2), digits(fields->date, 6, 2), {}, {}, {}};
    }
    c.hour = digits(fields->time, 0, 2);
    c.minute = digits(fields->time, 2, 2);
    c.second = digits(fields->time, 4, 2);
    // The month is tested before the day because daysInMonth indexes by it. Impossible dates such
    // as 30 February, and a 60th second, end here and never reach the calendar.
    if (*c.month < 1 || *c.month > 12 || *c.day < 1 || *c.day > daysInMonth(*c.year, *c.month) || *c.hour > 23 ||
        *c.minute > 59 || *c.second > 59)
        return std::nullopt;
    const auto date = platform::Calendar::withOffset(offset).date(c);
    if (!date)
        return std::nullopt;
    const double fraction = fields->fraction.empty() ? 0 : NumberText::parseDouble("0" + fields->fraction).value_or(0);
    return date->addingTimeInterval(fraction);
}

} // namespace

std::optional<platform::Date> DateTimeValueConverter::typedValueFromStringValue(const OptionalText& text) const {
    return text ? readDate(*text) : std::nullopt;
}

std::optional<platform::Date> DateTimeValueConverter::typedValueFromNativeValue(const OptionalValue& value) const {
    if (!value)
        return std::nullopt;
    if (const auto* date = value->get<platform::Date>())
        return *date;
    if (const auto* s = value->get<std::string>())
        return typedValueFromStringValue(*s);
    if (const auto* d = value->get<PartialDate>())
        return d->date();
    if (const auto* t = value->get<PartialTime>())
        return t->date();
    // Numbers are read through their digits, so an integer 2021 is read as the year.
    return typedValueFromStringValue(value->description());
}

OptionalText DateTimeValueConverter::stringValueFromTypedValue(const std::optional<platform::Date>& value) const {
    if (!value)
        return std::nullopt;
    auto pattern = value->zoneOffset && zonedFormat ? *zonedFormat : dateFormat;
    const auto seconds = pattern.find("ss");
    // Without "ss" in the pattern there is no place to put a fraction, so the date is formatted as
    // it is.
    if (!keepsFractions || seconds == std::string::npos)
        return platform::DateFormatter::string(*value, pattern);
    // The formatter knows milliseconds only: the whole seconds are formatted, the fraction's digits follow them.
    constexpr int64_t perSecond = 1'000'000;
    // Rounding to whole microseconds comes before the split, so a fraction of .9999999 carries
    // into the next second instead of needing seven digits.
    const auto microseconds = static_cast<int64_t>(std::llround(value->timeIntervalSinceReferenceDate * perSecond));
    int64_t fraction = microseconds % perSecond;
    // The remainder is negative for dates before the reference date. For -0.25 s it is -250000,
    // raised to 750000; the whole part is then -1 s, and -1 + 0.75 gives -0.25 again.
    if (fraction < 0)
        fraction += perSecond;
    const platform::Date whole(static_cast<double>((microseconds - fraction) / perSecond), value->zoneOffset);
    if (fraction != 0) {
        // Adding a full second keeps the leading zeros: 5000 becomes "1005000", then "005000",
        // then "005" once the trailing zeros go.
        std::string digits = std::to_string(perSecond + fraction).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        // The quotes make the digits literal text for the formatter. Placed right after "ss", they
        // come before any zone in the pattern.
        pattern.insert(seconds + 2, "'." + digits + "'");
    }
    return platform::DateFormatter::string(whole, pattern);
}

OptionalText DateTimeValueConverter::stringValueFromStringValue(const OptionalText& text) const {
    if (!text)
        return std::nullopt;
    if (const auto form = DateText::parse(*text); form && form->isInToolForm()) {
        // Every part present in the text must be allowed by the forms. With only `day` set,
        // "2024:12:31 23:30:00" is not held and is rewritten with `dateFormat`; with default forms
        // nothing is held.
        const bool held = form->hasDay() && form->hasTime() ? forms.dayAndTime
                          : form->hasDay()                  ? (form->hasFullDay() ? forms.day : forms.partialDay)
                                                            : forms.time;
        if (held && (!form->hasTime() || form->hasSeconds() || forms.minute) &&
            (!form->hasFraction() || forms.fraction) && (!form->hasZone() || forms.zone) &&
            typedValueFromStringValue(text))
            return text;
    }
    return stringValueFromTypedValue(typedValueFromStringValue(text));
}

OptionalText DateTimeValueConverter::stringValueFromNativeValue(const OptionalValue& value) const {
    if (const auto* text = value ? value->get<std::string>() : nullptr)
        return keepsTextAsRead(*text) ? *text : stringValueFromStringValue(*text);
    return stringValueFromTypedValue(typedValueFromNativeValue(value));
}

bool DateTimeValueConverter::keepsTextAsRead(const std::string& text) const {
    const auto form = DateText::parse(text);
    if (!form || !form->isInToolForm() || !typedValueFromStringValue(text))
        return false;
    // Compares the text with its own rewrite. Under "yyyy:MM:dd" the text "2008:05:08 09:54:28" is
    // written "2008:05:08", which reads as midnight, so the original is kept.
    const auto written = stringValueFromStringValue(text);
    return !written || !namesSameMoment(text, *written);
}

bool DateTimeValueConverter::namesSameMoment(const std::string& text, const std::string& other) const {
    const auto date = typedValueFromStringValue(text);
    const auto otherDate = typedValueFromStringValue(other);
    // A millionth of a second: the finest fraction a date keeps.
    constexpr double finest = 1e-6;
    // The offsets themselves may differ: 12:00 at +02:00 and 10:00 at Z are one moment. The
    // tolerance absorbs the rounding to microseconds, at most half of one.
    return date && otherDate && date->zoneOffset.has_value() == otherDate->zoneOffset.has_value() &&
           std::abs(date->timeIntervalSinceReferenceDate - otherDate->timeIntervalSinceReferenceDate) < finest;
}

OptionalValue DateTimeValueConverter::objectValueFromStringValue(const OptionalText& text) const {
    // The object value is the normalised text, not a date, and so equals the formatted text.
    const auto normalized = formattedValueFromStringValue(text);
    return normalized ? OptionalValue(NativeValue(*normalized)) : std::nullopt;
}

OptionalText DateTimeValueConverter::formattedValueFromStringValue(const OptionalText& text) const {
    return stringValueFromStringValue(text);
}

OptionalJSON DateTimeValueConverter::exifToolValueFromStringValue(const OptionalText& text) const {
    return text ? OptionalJSON(nlohmann::json(*text)) : std::nullopt;
}
