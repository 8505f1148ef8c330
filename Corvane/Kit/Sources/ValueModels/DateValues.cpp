/*
 * Turns a set of optional calendar fields into text and back, and applies it to instants in two
 * ways: as values that replace an instant's own fields, or as amounts added to it. Reading and
 * writing text share one key table. The methods for an existing date check the calendar's answer
 * by a round trip and refuse a wall-clock time the zone lacks; the others take what the calendar
 * makes of the fields.
 */
#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"
#include "Platform/Calendar.hpp"

#include <array>
#include <cmath>
#include <vector>

namespace {

using DateField = std::optional<int64_t> DateValues::*;

// Ties a text key to a pointer to its member, so that reading and writing loop over one table
// instead of naming each field.
struct DateKey {
    const char* text;
    DateField field;
};

// In the order of the text form.
constexpr std::array<DateKey, 6> dateKeys{{{"YY", &DateValues::year},
                                           {"MM", &DateValues::month},
                                           {"DD", &DateValues::day},
                                           {"hh", &DateValues::hour},
                                           {"mm", &DateValues::minute},
                                           {"ss", &DateValues::second}}};

// Splits at a comma followed by a blank; a comma alone does not split. The rest is added even when
// empty, so a text ending in the separator yields an empty last entry, which strict reading
// refuses.
std::vector<std::string> entries(const std::string& text) {
    std::vector<std::string> result;
    std::string::size_type start = 0;
    for (auto found = text.find(", "); found != std::string::npos; found = text.find(", ", start)) {
        result.push_back(text.substr(start, found - start));
        start = found + 2;
    }
    result.push_back(text.substr(start));
    return result;
}

// Reads the entries; `strict` refuses an entry without a colon, an unknown key or a value that is no integer.
std::optional<DateValues> readDateValues(const std::string& text, bool strict) {
    DateValues values;
    // Needed because the split gives one empty entry for an empty text, which strict reading would
    // refuse for want of a colon.
    if (text.empty())
        return values;
    for (const auto& entry : entries(text)) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos) {
            if (strict)
                return std::nullopt;
            continue;
        }
        const auto key = UnicodeText::trimmingWhitespace(entry.substr(0, colon));
        const auto number = NumberText::parseInt64(UnicodeText::trimmingWhitespace(entry.substr(colon + 1)));
        bool known = false;
        for (const auto& k : dateKeys)
            if (key == k.text) {
                // Keys match by exact case, as MM is the month and mm the minute. A repeated key
                // takes its last entry, and in lenient reading an unreadable number clears the
                // field: "YY: 5, YY: x" leaves the year absent.
                values.*k.field = number;
                known = true;
            }
        if (strict && (!known || !number))
            return std::nullopt;
    }
    return values;
}

// The instant of the wall-clock fields in the calendar's zone; none for fields that do not come back from it as they
// went in (out of their ranges, or a time the zone skips).
std::optional<platform::Date> wallClockMoment(const platform::DateComponents& fields,
                                              const platform::Calendar& calendar = platform::Calendar::current()) {
    // A calendar that carries over turns 31 February 2021 into 3 March, whose components differ
    // from the fields given. An absent field would differ from the calendar's answer too, so
    // callers fill in all six first.
    const auto moment = calendar.date(fields);
    return moment && calendar.components(*moment) == fields ? moment : std::nullopt;
}

} // namespace

DateValues DateValues::fromDate(const std::optional<platform::Date>& date) {
    DateValues values;
    if (!date)
        return values;
    const auto c = platform::Calendar::current().components(*date);
    values.year = c.year;
    values.month = c.month;
    values.day = c.day;
    values.hour = c.hour;
    values.minute = c.minute;
    values.second = c.second;
    return values;
}

DateValues DateValues::fromDescription(const std::optional<std::string>& text) {
    return text ? readDateValues(*text, false).value_or(DateValues()) : DateValues();
}

std::optional<DateValues> DateValues::parse(const std::string& text) {
    return readDateValues(text, true);
}

std::string DateValues::description() const {
    std::string text;
    for (const auto& k : dateKeys) {
        if (!(this->*k.field))
            continue;
        if (!text.empty())
            text += ", ";
        text += std::string(k.text) + ": " + std::to_string(*(this->*k.field));
    }
    return text;
}

std::optional<platform::Date> DateValues::date() const {
    return platform::Calendar::current().date(dateComponents());
}

std::optional<platform::Date> DateValues::existingDate() const {
    return wallClockMoment({year.value_or(1), month.value_or(1), day.value_or(1), hour.value_or(0), minute.value_or(0),
                            second.value_or(0)});
}

std::optional<platform::Date> DateValues::updateExistingDate(const platform::Date& date) const {
    // Floor rather than truncation keeps the remainder from 0 up to 1 before the reference date as
    // well: -0.25 splits into -1 and 0.75. The fields hold whole seconds, so the remainder is set
    // aside here and added back at the end.
    const double whole = std::floor(date.timeIntervalSinceReferenceDate);
    // Taken from the date itself, since the whole-second copy below is built from the number
    // alone.
    const auto calendar = platform::Calendar::forDate(date);
    const auto c = calendar.components(platform::Date(whole));
    const auto moment = wallClockMoment({year ? year : c.year, month ? month : c.month, day ? day : c.day,
                                         hour ? hour : c.hour, minute ? minute : c.minute, second ? second : c.second},
                                        calendar);
    if (!moment)
        return std::nullopt;
    return platform::Date(moment->timeIntervalSinceReferenceDate + (date.timeIntervalSinceReferenceDate - whole));
}

// There is no round trip here: day 31 put into an instant in April goes to the calendar as 31
// April, and the instant it makes of that is returned.
std::optional<platform::Date> DateValues::updateDate(const std::optional<platform::Date>& date) const {
    if (!date)
        return std::nullopt;
    const auto calendar = platform::Calendar::forDate(*date);
    const auto c = calendar.components(*date);
    return calendar.date({year ? year : c.year, month ? month : c.month, day ? day : c.day, hour ? hour : c.hour,
                          minute ? minute : c.minute, second ? second : c.second});
}

std::optional<platform::Date> DateValues::shiftDate(const std::optional<platform::Date>& date) const {
    if (!date)
        return std::nullopt;
    return platform::Calendar::forDate(*date).adding(dateComponents(), *date);
}
