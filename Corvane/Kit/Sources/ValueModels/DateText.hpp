#pragma once

#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Platform/Date.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// A date tag's text in its own form: a day (a year, a month or a full day), a time of day (to the minute or the
/// second, with its fraction's digits and its zone as written), or both. Editions change its fields on its own
/// clock and write it back in the same form: it never gains a day, a time or a zone it did not have, nor loses one.
class DateText {
public:
    /// None for a text of no such form ("2024:12:31 23:30:00.5+01:00", "2024:12", "23:30:00Z" are forms).
    static std::optional<DateText> parse(const std::string& text);
    /// The day of one text joined with the time of day of another, as one moment (IPTC DateCreated and
    /// TimeCreated); none unless the first holds a day only and the second a time only.
    static std::optional<DateText> joined(const DateText& day, const DateText& time);

    /// The form of a tag without a value: a day ("2001:01:01"), a time of day to the second, or both; no zone.
    static DateText form(bool day, bool time);

    bool hasDay() const { return dayPrecision_ > 0; }
    bool hasTime() const { return timePrecision_ > 0; }
    bool hasFullDay() const { return dayPrecision_ == 3; }
    bool hasSeconds() const { return timePrecision_ == 3; }
    bool hasFraction() const { return !fraction_.empty(); }
    bool hasZone() const { return !zone_.empty(); }
    /// Written as the tool prints dates: colons in the day, a blank before the time, a zone as "Z" or "+01:00".
    bool isInToolForm() const;

    /// The text after an update or shift: a text without a time takes only the day amounts of a shift and the day
    /// fields of an update, a text without a day only the time ones (a shift past midnight wraps around). None for
    /// another edition, an update to a day the month lacks or a field out of its range (the 31st of February, hour
    /// 25), or a year outside 1...9999.
    std::optional<DateText> edited(const DateEdition& edition) const;

    /// The fields of the day and the time of day it holds, on its own clock; the others absent.
    DateValues fields() const;
    /// The moment a day with a time of day names: its clock read at its own zone, else at `clockOffset` (seconds east
    /// of UTC), else in the current zone; the fraction of a second included. None without a day and a time.
    std::optional<platform::Date> instant(std::optional<int32_t> clockOffset) const;
    /// This form holding the instant: its clock at the text's own zone, else at `clockOffset` (seconds east of UTC);
    /// a fraction of a second keeps its number of digits. None for a year outside 1...9999.
    std::optional<DateText> holding(const platform::Date& instant, int32_t clockOffset) const;
    /// This form naming the offset ("+01:00") in place of its own zone, when it has a time.
    DateText withOffset(int32_t offset) const;
    /// The offset the text names, in seconds east of UTC; none without a zone.
    std::optional<int32_t> zoneOffset() const;
    /// This form completed by the tags beside it: the digits as its fraction of a second, or the zone ("Z",
    /// "+01:00") as its own; none unless it has seconds (a time, for a zone) and none of its own, and the text is one.
    std::optional<DateText> withFraction(const std::string& digits) const;
    std::optional<DateText> withZone(const std::string& zone) const;
    /// This form without its fraction and zone, as a date beside the tags holding them reads.
    DateText bare() const;
    /// This form in whole seconds, as a tag that holds no fraction reads.
    DateText withoutFraction() const;
    /// The digits after the seconds' point, and the zone as written; empty when none.
    const std::string& fraction() const { return fraction_; }
    const std::string& zone() const { return zone_; }

    /// The text in its form; `dayPart` and `timePart` write one half of it in that half's form.
    std::string text() const;
    std::string dayPart() const;
    std::string timePart() const;

private:
    DateText() = default;
    bool isValid() const;

    int64_t year_ = 2001, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
    int dayPrecision_ = 0;  ///< 0 none, 1 year, 2 month, 3 day
    int timePrecision_ = 0; ///< 0 none, 2 minute, 3 second
    std::string daySeparator_ = ":";
    std::string timeSeparator_ = " ";
    std::string fraction_; ///< the digits after the seconds' point
    std::string zone_;     ///< as written: "Z", "+01:00", "-0500" or empty
};
