#include "ExpectedDates.hpp"

#include "Corvane/Kit/Sources/TagEditor/DateEditionError.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <regex>
#include <set>
#include <utility>

namespace datecommands {

namespace {

using Kind = DateCommand::Kind;

// The instant moved as the README says: months, then days on the wall clock of the date's clock, then hours as
// time passes.
std::optional<double> shifted(double instant, std::optional<int> clock, const DateCommand& command) {
    auto fields = FileDates::fields(instant, clock);
    const double fraction = instant - std::floor(instant);
    if (command.months != 0) {
        const int month = fields.tm_mon + command.months;
        fields.tm_year += month >= 0 ? month / 12 : (month - 11) / 12;
        fields.tm_mon = ((month % 12) + 12) % 12;
        std::tm last{};
        last.tm_year = fields.tm_year;
        last.tm_mon = fields.tm_mon + 1;
        last.tm_mday = 0;
        timegm(&last);
        fields.tm_mday = std::min(fields.tm_mday, last.tm_mday);
    }
    fields.tm_mday += command.days;
    timegm(&fields);
    auto moved = FileDates::instantOf(fields, clock);
    if (!moved) {
        // A reading the zone skips: the calendar moves it past the hour the clocks skip.
        fields.tm_hour += 1;
        moved = FileDates::instantOf(fields, clock);
        if (moved)
            *moved -= 3600;
    }
    return moved ? std::optional(*moved + command.hours * 3600.0 + fraction) : std::nullopt;
}

std::optional<double> updated(double instant, std::optional<int> clock) {
    auto fields = FileDates::fields(instant, clock);
    fields.tm_mon = 6;
    const auto moved = FileDates::instantOf(fields, clock);
    return moved ? std::optional(*moved + (instant - std::floor(instant))) : std::nullopt;
}

// The catalogue tag of a listed key ("ExifIFD:DateTimeOriginal" is EXIF:DateTimeOriginal, "System:FileModifyDate"
// File:FileModifyDate, the second copy "ExifIFD:DateTimeOriginal#2" an embedded image's), when a date command edits
// it.
const TagItem* editedDate(const std::string& key, const std::string& family) {
    const auto day = key.substr(0, std::min(key.find('+'), key.find('#')));
    static const std::set<std::string> standard{"EXIF", "XMP", "IPTC", "QuickTime", "PNG", "File"};
    const auto stream = standard.contains(family) ? family : day.substr(0, day.find(':'));
    const auto* found = TagItem::item(TagName(stream, day.substr(day.rfind(':') + 1)));
    return found && found->isWritable && isDateTag(*found) ? found : nullptr;
}

// A day tag holding a time beside its day (a camera's GPS date stamp, listed without its time tag), which the tool
// would write without it.
bool holdsTimeBesideDay(const std::string& key, const TagItem& tag, const std::string& text) {
    return (tag.type == TagType::partialdate || tag.type == TagType::digitsdate) &&
           key.find('+') == std::string::npos && text.find(' ') != std::string::npos;
}

// A text's form: its digits as "d", a fraction as ".f", an offset's sign as "±".
std::string shape(const std::string& text, bool withoutFraction) {
    std::string result =
        std::regex_replace(std::regex_replace(text, std::regex(R"(\.\d+)"), ".f"), std::regex(R"(\d)"), "d");
    result = std::regex_replace(result, std::regex(R"([+-](dd:dd)$)"), "±$1");
    return withoutFraction ? std::regex_replace(result, std::regex(R"(\.f)"), "") : result;
}

// The form a date takes once a command writes it: an IPTC time's is in whole seconds with an offset.
std::string writtenForm(const std::string& text, const std::string& family) {
    static const std::regex time(R"((^| )\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})?$)");
    if (family != "IPTC" || !std::regex_search(text, time))
        return text;
    const auto whole = std::regex_replace(text, std::regex(R"(\.\d+)"), "");
    return std::regex_search(whole, std::regex(R"([+-]\d{2}:\d{2}$)")) ? whole : whole + "+00:00";
}

// A time of day with its zone ("06:27:51-05:00") moved by hours, around the clock.
std::string movedTimeOfDay(const std::string& text, int hours) {
    const int seconds =
        std::stoi(text.substr(0, 2)) * 3600 + std::stoi(text.substr(3, 2)) * 60 + std::stoi(text.substr(6, 2));
    const int moved = (((seconds + hours * 3600) % 86400) + 86400) % 86400;
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", moved / 3600, moved / 60 % 60, moved % 60);
    return clock + text.substr(8);
}

std::string formatted(const std::tm& fields, const char* format) {
    char text[32];
    std::strftime(text, sizeof text, format, &fields);
    return text;
}

std::string describe(std::optional<double> instant, std::optional<int> clock) {
    if (!instant)
        return "no moment";
    return formatted(FileDates::fields(*instant, 0), "%Y-%m-%d %H:%M:%S UTC") +
           (clock ? " (clock " + std::to_string(*clock / 60) + " min)" : " (zone's clock)");
}

bool isRestored(const TagItem& date) {
    return date.name == TagItems::itemEXIFDateTimeOriginal().name || date.name == TagItems::itemPentaxDate().name ||
           date.name == TagItems::itemQuickTimeCreateDate().name;
}

// A QuickTime track's or media's copy of a header date, and the header date it copies.
std::optional<std::string> headerOf(const std::string& key) {
    const auto name = key.substr(key.rfind(':') + 1);
    if (!key.starts_with("Track"))
        return std::nullopt;
    if (name == "TrackCreateDate" || name == "MediaCreateDate")
        return "QuickTime:CreateDate";
    if (name == "TrackModifyDate" || name == "MediaModifyDate")
        return "QuickTime:ModifyDate";
    return std::nullopt;
}

std::optional<double> captureOf(const FileDates& dates) {
    const auto found = dates.dates().find("ExifIFD:DateTimeOriginal");
    return found == dates.dates().end() ? std::nullopt : found->second.instant;
}

// The instant the command gives a moment that a set or a copy writes; none for one it leaves as it is.
std::optional<double> givenInstant(const DateCommand& command, const std::string& key, const FileDates& before) {
    switch (command.kind) {
    case Kind::set:
        return DateCommand::setInstant();
    case Kind::setFromOne:
        return captureOf(before);
    case Kind::gpsFromCapture:
        return key.starts_with("GPS:") ? captureOf(before) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// The instant the command should leave a whole date at; none for one it leaves as it was.
std::optional<double> expectedInstant(const DateCommand& command, const std::string& key, const FileDates::Date& date,
                                      const TagItem& tag, const FileDates& before) {
    switch (command.kind) {
    case Kind::shift:
        return shifted(*date.instant, date.clockOffset, command);
    case Kind::update:
        return updated(*date.instant, date.clockOffset);
    case Kind::restoreSome:
        return isRestored(tag) ? std::nullopt : std::optional(*date.instant + command.hours * 3600.0);
    case Kind::restoreSection:
        return std::nullopt;
    default:
        return givenInstant(command, key, before);
    }
}

// The text the command should leave a day alone ("2006:10:29") at: moved by the months and days of a shift, its month
// updated, or the day of the moment given on its text's clock; none for one it leaves as it was.
std::optional<std::string> expectedDay(const DateCommand& command, const std::string& key, const FileDates::Date& date,
                                       const FileDates& before) {
    std::smatch match;
    if (!std::regex_match(date.text, match, std::regex(R"(^(\d{4}):(\d{2}):(\d{2})$)")))
        return std::nullopt;
    std::tm noon{};
    noon.tm_year = std::stoi(match[1]) - 1900;
    noon.tm_mon = std::stoi(match[2]) - 1;
    noon.tm_mday = std::stoi(match[3]);
    noon.tm_hour = 12;
    std::optional<double> moved;
    switch (command.kind) {
    case Kind::shift:
        moved =
            shifted(static_cast<double>(timegm(&noon)), 0, {command.name, command.kind, command.months, command.days});
        return formatted(FileDates::fields(*moved, 0), "%Y:%m:%d");
    case Kind::update:
        noon.tm_mon = 6;
        return formatted(noon, "%Y:%m:%d");
    default:
        if (const auto given = givenInstant(command, key, before))
            return formatted(FileDates::fields(*given, date.textClock), "%Y:%m:%d");
        return std::nullopt;
    }
}

// The time of day ("10:54:28") the command should leave a time alone at: moved by the hours of a shift around the
// clock, or the time of the moment given on its text's clock; none for one it leaves as it was.
std::optional<std::string> expectedTimeOfDay(const DateCommand& command, const std::string& key,
                                             const FileDates::Date& date, const TagItem& tag, const FileDates& before) {
    if (!std::regex_search(date.text, std::regex(R"(^\d{2}:\d{2}:\d{2})")))
        return std::nullopt;
    switch (command.kind) {
    case Kind::shift:
        return movedTimeOfDay(date.text, command.hours).substr(0, 8);
    case Kind::restoreSome:
        return isRestored(tag) ? std::nullopt : std::optional(movedTimeOfDay(date.text, command.hours).substr(0, 8));
    default:
        if (const auto given = givenInstant(command, key, before))
            return formatted(FileDates::fields(*given, date.textClock), "%H:%M:%S");
        return std::nullopt;
    }
}

// The command whose edits move the dates: of a restore, the shift before it.
DateCommand movingPart(const DateCommand& command) {
    if (command.kind == Kind::restoreSome || command.kind == Kind::restoreSection)
        return {command.name, Kind::shift, command.months, command.days, command.hours};
    return command;
}

// Whether the command gives the date another text than it holds: another day or time of day, or another instant to
// the second, to the fraction of its second for a text that holds one.
bool moves(const DateCommand& command, const std::string& key, const FileDates::Date& date, const TagItem& tag,
           const FileDates& before) {
    if (!date.instant) {
        const auto day = expectedDay(command, key, date, before);
        const auto time = day ? std::nullopt : expectedTimeOfDay(command, key, date, tag, before);
        return (day && *day != date.text) || (time && *time != date.text.substr(0, 8));
    }
    const auto expected = expectedInstant(command, key, date, tag, before);
    if (!expected)
        return false;
    if (date.text.find('.') != std::string::npos)
        return std::abs(*expected - *date.instant) > 0.0005;
    return std::floor(*expected) != std::floor(*date.instant);
}

} // namespace

ExpectedDates::ExpectedDates(const DateCommand& command, const FileDates& before, std::vector<std::string> xmpCopies)
    : command_(command)
    , before_(before)
    , xmpCopies_(std::move(xmpCopies)) {
    const auto moving = movingPart(command);
    for (const auto& [key, date] : before.dates()) {
        const auto* tag = editedDate(key, date.family);
        if (!tag)
            continue;
        if (holdsTimeBesideDay(key, *tag, date.text)) {
            timesBesideDays_.push_back(tag);
        } else if (!xmpCopies_.empty() && date.family == "XMP" && moves(moving, key, date, *tag, before)) {
            xmpKeysLeftOut_.insert(key);
            if (std::find(xmpDatesLeftOut_.begin(), xmpDatesLeftOut_.end(), tag) == xmpDatesLeftOut_.end())
                xmpDatesLeftOut_.push_back(tag);
        }
    }
    std::sort(xmpDatesLeftOut_.begin(), xmpDatesLeftOut_.end(),
              [](const TagItem* a, const TagItem* b) { return a->name < b->name; });
}

std::vector<std::string> ExpectedDates::reasons() const {
    std::vector<std::string> reasons;
    for (const auto* tag : timesBesideDays_)
        reasons.push_back(DateEditionError::timeBesideDay(*tag));
    if (!xmpDatesLeftOut_.empty())
        reasons.push_back(DateEditionError::heldXMPCopies(xmpDatesLeftOut_, xmpCopies_));
    return reasons;
}

std::vector<std::string> ExpectedDates::faults(const FileDates& after) const {
    std::vector<std::string> faults;
    const auto fault = [&](const std::string& key, const std::string& what) { faults.push_back(key + ": " + what); };
    for (const auto& [key, date] : before_.dates()) {
        const auto found = after.dates().find(key);
        if (found == after.dates().end()) {
            fault(key, "lost (" + date.text + ")");
            continue;
        }
        const auto& now = found->second;
        const auto* tag = editedDate(key, date.family);
        if (const auto header = headerOf(key); header && date.instant) {
            const auto headerBefore = before_.dates().find(*header);
            const auto headerAfter = after.dates().find(*header);
            if (headerBefore != before_.dates().end() && headerAfter != after.dates().end() &&
                headerBefore->second.instant && headerAfter->second.instant && now.instant &&
                std::llround(*now.instant - *date.instant) !=
                    std::llround(*headerAfter->second.instant - *headerBefore->second.instant))
                fault(key, "moved otherwise than " + *header + ": " + date.text + " → " + now.text);
            continue;
        }
        if (!tag || holdsTimeBesideDay(key, *tag, date.text) || xmpKeysLeftOut_.contains(key)) {
            if (now.text != date.text)
                fault(key, std::string(tag ? "left out, " : "not a date the commands edit, ") + "yet " + date.text +
                               " → " + now.text);
            continue;
        }
        const bool gps = key.starts_with("GPS:");
        const auto form = now.text == date.text ? date.text : writtenForm(date.text, date.family);
        if (shape(form, gps) != shape(now.text, gps))
            fault(key, "another form: " + date.text + " → " + now.text);
        if (!date.instant) {
            const auto day = expectedDay(command_, key, date, before_);
            const auto time = day ? std::nullopt : expectedTimeOfDay(command_, key, date, *tag, before_);
            if (day && now.text != *day)
                fault(key, "a day alone moved otherwise: " + date.text + " → " + now.text + ", not " + *day);
            else if (time && now.text.substr(0, 8) != *time)
                fault(key, "a time of day alone moved otherwise: " + date.text + " → " + now.text + ", not " + *time);
            else if (!day && !time && now.text != date.text)
                fault(key, "changed: " + date.text + " → " + now.text);
            continue;
        }
        const auto expected = expectedInstant(command_, key, date, *tag, before_);
        const auto wanted = expected ? expected : date.instant;
        if (!now.instant || std::floor(*now.instant) != std::floor(*wanted))
            fault(key, date.text + " → " + now.text + " names " + describe(now.instant, now.clockOffset) + ", not " +
                           describe(wanted, date.clockOffset));
    }
    for (const auto& [key, date] : after.dates()) {
        if (date.onZoneClock && !date.instant && date.text.find(' ') != std::string::npos)
            fault(key, "a reading the zone skips: " + date.text);
        if (before_.dates().contains(key))
            continue;
        // The GPS stamps the capture date gives a file that had none.
        const auto given = givenInstant(command_, key, before_);
        if (command_.kind != Kind::gpsFromCapture || !given)
            fault(key, "added: " + date.text);
        else if (!date.instant || std::floor(*date.instant) != std::floor(*given))
            fault(key, "added as " + date.text + ", which names " + describe(date.instant, 0) + ", not " +
                           describe(given, 0));
    }
    for (const auto& key : before_.listedKeys())
        if (key.find(":OffsetTime") != std::string::npos) {
            const auto& keys = after.listedKeys();
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                fault(key, "the recorded offset is lost");
        }
    return faults;
}

} // namespace datecommands
