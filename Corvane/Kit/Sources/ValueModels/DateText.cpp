/*
 * Reads a date, a time or both from text, edits the fields and writes them back in the form the
 * text had. Besides the fields, a value keeps that form: how many day and time fields were
 * written, the separators, the fraction's digits and the zone. Fields the text lacks hold fillers,
 * so the precisions decide what counts and what is written. Parsing, edited() and holding() end in
 * isValid(), and the changing methods return a new value. Calendar work on the text's own clock is
 * done in UTC; only instant() and holding() bring in a real offset.
 */
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Platform/Calendar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The -1 for digits that do not parse lies outside the range of every date and time field, so
// isValid() refuses the result and parse() needs no separate check.
int64_t number(const std::string& digits) {
    return NumberText::parseInt64(digits).value_or(-1);
}

std::string twoDigits(int64_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// The fields are wall-clock fields of the text's own clock: they are composed and taken apart in UTC, where no
// daylight-saving change moves them.
const platform::Calendar& wallClock() {
    static const auto calendar = platform::Calendar::withOffset(0);
    return calendar;
}

} // namespace

std::optional<DateText> DateText::parse(const std::string& text) {
    // Groups: 0 year, 1 day separator, 2 month, 3 day, 4 time separator, 5 hour, 6 minute, 7
    // second, 8 fraction, 9 zone. The code below takes an empty group as an absent field. Adding a
    // group shifts these numbers.
    static const auto& dayLed = RegularExpression::constant(
        R"(^(\d{4})(?:([:-])(\d{2})(?:[:-](\d{2}))?)?(?:([ T])(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?)?)"
        R"((Z|[+-]\d{2}:?\d{2})?$)");
    // Cannot compete with the pattern above: that one needs four leading digits, this one two and
    // a colon. Its groups are 0 hour, 1 minute, 2 second, 3 fraction, 4 zone.
    static const auto& timeOnly =
        RegularExpression::constant(R"(^(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d+))?)?(Z|[+-]\d{2}:?\d{2})?$)");
    DateText date;
    std::string hour, minute, second;
    if (const auto c = dayLed.firstMatchCaptures(text)) {
        date.year_ = number((*c)[0]);
        // Counts the day fields written: "2021" is 1, "2021:03" is 2, "2021:03:05" is 3. Month and
        // day are filled with 1 below so that the calendar gets a complete date.
        date.dayPrecision_ = (*c)[2].empty() ? 1 : (*c)[3].empty() ? 2 : 3;
        if (!(*c)[1].empty())
            date.daySeparator_ = (*c)[1];
        date.month_ = (*c)[2].empty() ? 1 : number((*c)[2]);
        date.day_ = (*c)[3].empty() ? 1 : number((*c)[3]);
        if (!(*c)[4].empty())
            date.timeSeparator_ = (*c)[4];
        hour = (*c)[5];
        minute = (*c)[6];
        second = (*c)[7];
        date.fraction_ = (*c)[8];
        date.zone_ = (*c)[9];
        // The pattern lets a time follow a partial date, so "2021:03 14:07" gets this far and is
        // refused here.
        if (!hour.empty() && date.dayPrecision_ < 3)
            return std::nullopt;
    } else if (const auto t = timeOnly.firstMatchCaptures(text)) {
        hour = (*t)[0];
        minute = (*t)[1];
        second = (*t)[2];
        date.fraction_ = (*t)[3];
        date.zone_ = (*t)[4];
    } else {
        return std::nullopt;
    }
    if (!hour.empty()) {
        // Uses the same scale as dayPrecision_: 2 for hour and minute, 3 with seconds.
        date.timePrecision_ = second.empty() ? 2 : 3;
        date.hour_ = number(hour);
        date.minute_ = number(minute);
        date.second_ = second.empty() ? 0 : number(second);
    }
    if (!date.isValid())
        return std::nullopt;
    return date;
}

// The day side must bring neither time nor zone and the time side no day, so no field has two
// sources. The zone comes from the time, the separators from the day.
std::optional<DateText> DateText::joined(const DateText& day, const DateText& time) {
    if (!day.hasDay() || day.hasTime() || !day.zone_.empty() || !time.hasTime() || time.hasDay())
        return std::nullopt;
    DateText moment = day;
    moment.hour_ = time.hour_;
    moment.minute_ = time.minute_;
    moment.second_ = time.second_;
    moment.timePrecision_ = time.timePrecision_;
    moment.fraction_ = time.fraction_;
    moment.zone_ = time.zone_;
    return moment;
}

bool DateText::isInToolForm() const {
    // Six characters with a colon at index 3 is "+01:00"; the shorter "+0100" can be read but is
    // not in this form.
    const bool zoneInToolForm = zone_.empty() || zone_ == "Z" || (zone_.size() == 6 && zone_[3] == ':');
    return daySeparator_ == ":" && timeSeparator_ == " " && zoneInToolForm;
}

bool DateText::isValid() const {
    // Fields out of their ranges would carry over: they come back from the calendar changed.
    const platform::DateComponents fields{year_, month_, day_, hour_, minute_, second_};
    // The calendar moves 2021:02:30 to March 2, so the comparison below fails; "23:59:60" fails
    // the same way. The year limits keep the year to the four digits that dayPart() writes.
    const auto moment = year_ >= 1 && year_ <= 9999 ? wallClock().date(fields) : std::nullopt;
    return moment && wallClock().components(*moment) == fields;
}

// Sets up a blank form with no meaningful fields yet; holding() can then fill it from an instant.
DateText DateText::form(bool day, bool time) {
    DateText date;
    date.dayPrecision_ = day ? 3 : 0;
    date.timePrecision_ = time ? 3 : 0;
    return date;
}

std::optional<int32_t> DateText::zoneOffset() const {
    if (zone_.empty())
        return std::nullopt;
    if (zone_ == "Z")
        return 0;
    // Takes the two digits after the sign and the last two, which works with and without the
    // colon: "-0330" gives "0330", then (3 * 60 + 30) * 60 = 12600, returned as -12600 seconds.
    const std::string digits = zone_.substr(1, 2) + zone_.substr(zone_.size() - 2);
    const auto offset = static_cast<int32_t>((number(digits.substr(0, 2)) * 60 + number(digits.substr(2))) * 60);
    return zone_[0] == '-' ? -offset : offset;
}

std::optional<DateText> DateText::edited(const DateEdition& edition) const {
    const DateValues* values = edition.values();
    const bool shifts = std::holds_alternative<DateEdition::Shift>(edition.value());
    if (!values || !(shifts || std::holds_alternative<DateEdition::Update>(edition.value())))
        return std::nullopt;
    // The fields the text holds; the others of the edition do not reach it.
    const auto held = [&](const std::optional<int64_t>& field, bool kept) { return kept ? field : std::nullopt; };
    // A component finer than the text is dropped without failing: "DD: 5" leaves "2021:03" as it
    // is.
    const platform::DateComponents given{
        held(values->year, dayPrecision_ >= 1), held(values->month, dayPrecision_ >= 2),
        held(values->day, dayPrecision_ >= 3),  held(values->hour, hasTime()),
        held(values->minute, hasTime()),        held(values->second, timePrecision_ >= 3)};
    const platform::DateComponents own{year_, month_, day_, hour_, minute_, second_};
    const auto pick = [](const std::optional<int64_t>& value, const std::optional<int64_t>& otherwise) {
        return value ? value : otherwise;
    };
    DateText result = *this;
    if (shifts) {
        const auto start = wallClock().date(own);
        // Adding through the calendar carries across fields: "2021:03:01 00:30" shifted by -1 hour
        // becomes "2021:02:28 23:30".
        const auto moment = start ? wallClock().adding(given, *start) : std::nullopt;
        if (!moment)
            return std::nullopt;
        const auto fields = wallClock().components(*moment);
        // A missing year becomes -1, which isValid() refuses below.
        result.year_ = fields.year.value_or(-1);
        result.month_ = fields.month.value_or(1);
        result.day_ = fields.day.value_or(1);
        result.hour_ = fields.hour.value_or(0);
        result.minute_ = fields.minute.value_or(0);
        result.second_ = fields.second.value_or(0);
    } else {
        // An update puts the fields in as they are: a day the month lacks does not carry into the next one.
        result.year_ = *pick(given.year, own.year);
        result.month_ = *pick(given.month, own.month);
        result.day_ = *pick(given.day, own.day);
        result.hour_ = *pick(given.hour, own.hour);
        result.minute_ = *pick(given.minute, own.minute);
        result.second_ = *pick(given.second, own.second);
    }
    // Shifting a time alone can cross midnight: "23:30" plus one hour is "00:30" on the next day.
    // The day is only a filler here, so it is put back.
    if (!hasDay()) {
        result.year_ = year_;
        result.month_ = month_;
        result.day_ = day_;
    }
    if (!hasTime()) {
        result.hour_ = hour_;
        result.minute_ = minute_;
        result.second_ = second_;
    }
    // Stops an update to a day the month lacks, such as day 31 on "2021:04:10", and a shift that
    // leaves the years 1 to 9999.
    if (!result.isValid())
        return std::nullopt;
    return result;
}

// Leaves out the fillers, so a caller can tell a written "01" from an absent field.
DateValues DateText::fields() const {
    DateValues values;
    if (dayPrecision_ >= 1)
        values.year = year_;
    if (dayPrecision_ >= 2)
        values.month = month_;
    if (dayPrecision_ >= 3)
        values.day = day_;
    if (hasTime()) {
        values.hour = hour_;
        values.minute = minute_;
    }
    if (timePrecision_ >= 3)
        values.second = second_;
    return values;
}

std::optional<platform::Date> DateText::instant(std::optional<int32_t> clockOffset) const {
    if (!hasDay() || !hasTime())
        return std::nullopt;
    // A zone in the text wins over the caller's offset, which only serves texts without one.
    const auto own = zoneOffset();
    const auto moment =
        platform::Calendar::withOffset(own ? own : clockOffset).date({year_, month_, day_, hour_, minute_, second_});
    if (!moment)
        return std::nullopt;
    // The calendar is given whole seconds, so the fraction is added afterwards: the digits "25"
    // become 0.25.
    const double fraction = fraction_.empty() ? 0 : NumberText::parseDouble("0." + fraction_).value_or(0);
    return platform::Date(moment->timeIntervalSinceReferenceDate + fraction);
}

std::optional<DateText> DateText::holding(const platform::Date& instant, int32_t clockOffset) const {
    if (!std::isfinite(instant.timeIntervalSinceReferenceDate))
        return std::nullopt;
    // Rounds down, not towards zero, so that instants before the reference date keep a positive
    // fraction: -0.25 gives whole second -1 and fraction 0.75.
    const double whole = std::floor(instant.timeIntervalSinceReferenceDate);
    const auto fields =
        platform::Calendar::withOffset(zoneOffset().value_or(clockOffset)).components(platform::Date(whole));
    DateText result = *this;
    if (hasDay()) {
        result.year_ = fields.year.value_or(-1);
        result.month_ = fields.month.value_or(1);
        result.day_ = fields.day.value_or(1);
    }
    if (hasTime()) {
        result.hour_ = fields.hour.value_or(0);
        result.minute_ = fields.minute.value_or(0);
        result.second_ = fields.second.value_or(0);
    }
    if (!fraction_.empty()) {
        // The instant's fraction cut to the form's digits (past the microsecond, zeros).
        const auto microseconds = std::llround((instant.timeIntervalSinceReferenceDate - whole) * 1e6);
        // The added million keeps leading zeros: 0.05 s is 50000 microseconds, 1050000 in text,
        // "050000" without its first digit, and "05" for a two-digit form. The cap matters when
        // rounding reaches a full million, which would otherwise read as "000000" in the second
        // just ended.
        std::string digits = std::to_string(1'000'000 + std::min<long long>(microseconds, 999'999)).substr(1);
        digits.resize(fraction_.size(), '0');
        result.fraction_ = digits;
    }
    if (!result.isValid())
        return std::nullopt;
    return result;
}

// Replaces the zone label and leaves the clock fields alone, so the instant meant changes with it.
// An offset of 19800 is 330 minutes and gives "+05:30"; seconds beyond a full minute are dropped.
// A text without a time comes back unchanged.
DateText DateText::withOffset(int32_t offset) const {
    DateText result = *this;
    if (hasTime()) {
        const int32_t minutes = std::abs(offset) / 60;
        result.zone_ = (offset < 0 ? "-" : "+") + twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
    }
    return result;
}

std::optional<DateText> DateText::withFraction(const std::string& digits) const {
    static const auto& shape = RegularExpression::constant(R"(^\d+$)");
    // The fraction is written straight after the seconds, so without them it would be lost. One
    // already present is not overwritten.
    if (!hasSeconds() || hasFraction() || !shape.matches(digits))
        return std::nullopt;
    DateText result = *this;
    result.fraction_ = digits;
    return result;
}

std::optional<DateText> DateText::withZone(const std::string& zone) const {
    // Stricter than parse(): an offset needs its colon, so "+0100" is refused.
    static const auto& shape = RegularExpression::constant(R"(^(Z|[+-]\d{2}:\d{2})$)");
    if (!hasTime() || hasZone() || !shape.matches(zone))
        return std::nullopt;
    DateText result = *this;
    result.zone_ = zone;
    return result;
}

DateText DateText::bare() const {
    DateText result = *this;
    result.fraction_.clear();
    result.zone_.clear();
    return result;
}

DateText DateText::withoutFraction() const {
    DateText result = *this;
    result.fraction_.clear();
    return result;
}

std::string DateText::dayPart() const {
    if (!hasDay())
        return {};
    char year[8];
    std::snprintf(year, sizeof year, "%04lld", static_cast<long long>(year_));
    std::string text = year;
    if (dayPrecision_ >= 2)
        text += daySeparator_ + twoDigits(month_);
    if (dayPrecision_ >= 3)
        text += daySeparator_ + twoDigits(day_);
    // With a time present the zone belongs after it, and timePart() writes it; adding it here too
    // would double it in text().
    return hasTime() ? text : text + zone_;
}

std::string DateText::timePart() const {
    if (!hasTime())
        return {};
    std::string text = twoDigits(hour_) + ":" + twoDigits(minute_);
    if (timePrecision_ >= 3)
        text += ":" + twoDigits(second_) + (fraction_.empty() ? "" : "." + fraction_);
    return text + zone_;
}

// The time separator is written only between two parts, so a day or a time alone carries no stray
// space or "T".
std::string DateText::text() const {
    if (hasDay() && hasTime())
        return dayPart() + timeSeparator_ + timePart();
    return hasDay() ? dayPart() : timePart();
}
