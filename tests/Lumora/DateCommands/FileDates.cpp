/*
 * Turns the tool's JSON listing of date tags into one record per date, with the clock its text is
 * read on and, where day and time are both known, its instant. A file's tags are gathered first,
 * because a date may take its time, offset or fraction from other tags, and its clock from another
 * date. Days are then joined to their times, and the texts are parsed and resolved to instants.
 * The two conversions between instants and calendar fields are inverses, save for readings the
 * local zone skips or repeats.
 */
#include "FileDates.hpp"

#include "Support/Command.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <sstream>

namespace datecommands {

namespace {

// The family is the first group of the tool's key, such as "EXIF" for a tag of ExifIFD; the short
// key under which the tag is stored may no longer show it.
struct Listed {
    std::string family;
    std::string text;
};

// For a full date, the time holds the calendar day as well, so it can be converted by itself. For
// a time alone, the day is unset and the time's date fields mean nothing. The zone is in seconds
// east of UTC.
struct Parsed {
    std::optional<std::tm> day;
    std::optional<std::tm> time;
    double fraction = 0;
    std::optional<int> zone;
};

// Takes an empty text, "Z" or a sign with two-digit hours and minutes, read by position.
std::optional<int> zoneOf(const std::string& zone) {
    if (zone.empty())
        return std::nullopt;
    if (zone == "Z")
        return 0;
    // The sign is applied to the sum, so that the minutes follow it: "-03:30" gives (3 * 60 + 30)
    // * 60 = 12600, then -12600.
    const int seconds = (std::stoi(zone.substr(1, 2)) * 60 + std::stoi(zone.substr(4, 2))) * 60;
    return zone[0] == '-' ? -seconds : seconds;
}

std::optional<Parsed> parse(const std::string& text) {
    static const std::regex whole(
        R"(^(\d{4}):(\d{2}):(\d{2})(?: (\d{2}):(\d{2}):(\d{2})(\.\d+)?)?(Z|[+-]\d{2}:\d{2})?$)");
    static const std::regex timeOnly(R"(^(\d{2}):(\d{2}):(\d{2})(\.\d+)?(Z|[+-]\d{2}:\d{2})?$)");
    std::smatch match;
    Parsed parsed;
    std::tm fields{};
    if (std::regex_match(text, match, whole)) {
        fields.tm_year = std::stoi(match[1]) - 1900;
        fields.tm_mon = std::stoi(match[2]) - 1;
        fields.tm_mday = std::stoi(match[3]);
        // Copied before the hours are filled in; the time below is the same fields with them
        // added.
        parsed.day = fields;
        if (match[4].matched) {
            fields.tm_hour = std::stoi(match[4]);
            fields.tm_min = std::stoi(match[5]);
            fields.tm_sec = std::stoi(match[6]);
            parsed.time = fields;
            parsed.fraction = match[7].matched ? std::stod("0" + match[7].str()) : 0;
        }
        // An unmatched group converts to an empty string, which gives no zone.
        parsed.zone = zoneOf(match[8]);
        return parsed;
    }
    if (std::regex_match(text, match, timeOnly)) {
        fields.tm_hour = std::stoi(match[1]);
        fields.tm_min = std::stoi(match[2]);
        fields.tm_sec = std::stoi(match[3]);
        parsed.time = fields;
        parsed.fraction = match[4].matched ? std::stod("0" + match[4].str()) : 0;
        parsed.zone = zoneOf(match[5]);
        return parsed;
    }
    return std::nullopt;
}

// A copy's suffix stays in the name ("DateTimeOriginal#2"), so comparisons with plain tag names do
// not match copies.
std::string nameOf(const std::string& key) {
    return key.substr(key.rfind(':') + 1);
}

std::string groupOf(const std::string& key) {
    return key.substr(0, key.find(':'));
}

// The formats that hold UTC.
bool isUTCByFormat(const std::string& key, const std::string& family) {
    static const std::set<std::string> headerDates{"CreateDate",      "ModifyDate",      "TrackCreateDate",
                                                   "TrackModifyDate", "MediaCreateDate", "MediaModifyDate"};
    const auto name = nameOf(key);
    return groupOf(key) == "GPS" || key == "XMP-exif:GPSDateTime" ||
           (family == "QuickTime" && headerDates.contains(name)) || (family == "PNG" && name == "ModifyDate");
}

// The EXIF tags that complete a date of the EXIF family: its offset and its fraction.
std::optional<std::pair<std::string, std::string>> companions(const std::string& name) {
    // Since a copy's name carries its suffix, an embedded image's date does not take the main
    // image's offset or fraction here.
    if (name == "DateTimeOriginal")
        return std::pair{"ExifIFD:OffsetTimeOriginal", "ExifIFD:SubSecTimeOriginal"};
    if (name == "CreateDate")
        return std::pair{"ExifIFD:OffsetTimeDigitized", "ExifIFD:SubSecTimeDigitized"};
    if (name == "ModifyDate")
        return std::pair{"ExifIFD:OffsetTime", "ExifIFD:SubSecTime"};
    return std::nullopt;
}

const std::vector<std::pair<std::string, std::string>>& pairs() {
    static const std::vector<std::pair<std::string, std::string>> list{
        {"IPTC:DateCreated", "IPTC:TimeCreated"},
        {"IPTC:DigitalCreationDate", "IPTC:DigitalCreationTime"},
        {"GPS:GPSDateStamp", "GPS:GPSTimeStamp"},
        {"Pentax:Date", "Pentax:Time"}};
    return list;
}

} // namespace

std::tm FileDates::fields(double instant, std::optional<int> clockOffset) {
    std::tm result{};
    // Rounding down keeps the fraction positive before 1970 too: -0.5 belongs to second -1.
    const auto whole = static_cast<std::time_t>(std::floor(instant));
    if (clockOffset) {
        const std::time_t shifted = whole + *clockOffset;
        gmtime_r(&shifted, &result);
    } else {
        localtime_r(&whole, &result);
    }
    return result;
}

// Without an offset, the fields are read on the process's local zone, and a reading that zone does
// not have gives none. With an offset, fields out of range roll over instead.
std::optional<double> FileDates::instantOf(std::tm fields, std::optional<int> clockOffset) {
    if (clockOffset)
        return static_cast<double>(timegm(&fields) - *clockOffset);
    // mktime rewrites the fields it is given. In Paris, 02:30 on 2024-03-31 does not exist and
    // comes back with another hour, which the comparison catches.
    const std::tm asked = fields;
    fields.tm_isdst = -1;
    const auto instant = std::mktime(&fields);
    if (fields.tm_year != asked.tm_year || fields.tm_mon != asked.tm_mon || fields.tm_mday != asked.tm_mday ||
        fields.tm_hour != asked.tm_hour || fields.tm_min != asked.tm_min || fields.tm_sec != asked.tm_sec)
        return std::nullopt;
    return static_cast<double>(instant);
}

std::map<std::filesystem::path, FileDates> FileDates::read(const std::vector<std::filesystem::path>& files) {
    // Duplicates are asked for, with the groups that tell them apart. Access and inode change
    // dates are left out because handling a file can alter them, and composite tags because the
    // tool derives them from others.
    std::vector<std::string> arguments{"-j",
                                       "-a",
                                       "-G0:1:4",
                                       "-time:all",
                                       "--System:FileAccessDate",
                                       "--System:FileInodeChangeDate",
                                       "--Composite:all"};
    for (const auto& file : files)
        arguments.push_back(file.string());
    const auto listing = nlohmann::json::parse(testsupport::exiftool(arguments));
    std::map<std::filesystem::path, FileDates> result;
    for (const auto& entry : listing) {
        std::map<std::string, Listed> tags;
        for (const auto& [key, value] : entry.items()) {
            if (key == "SourceFile")
                continue;
            // "EXIF:ExifIFD:DateTimeOriginal", "IPTC:Copy1:DateCreated" (the tool names a group once where both
            // families name it alike, and numbers the copies of a name); a second tag of a group and name is kept
            // under "#2".
            std::vector<std::string> parts;
            std::stringstream split(key);
            for (std::string part; std::getline(split, part, ':');)
                if (!std::regex_match(part, std::regex(R"(Copy\d+)")))
                    parts.push_back(part);
            auto shortKey = parts[parts.size() >= 3 ? parts.size() - 2 : 0] + ":" + parts.back();
            for (int copy = 2; tags.contains(shortKey); ++copy)
                shortKey =
                    parts[parts.size() >= 3 ? parts.size() - 2 : 0] + ":" + parts.back() + "#" + std::to_string(copy);
            // A value listed as a JSON number is kept as its digits, so a fraction of 12 becomes
            // "12".
            tags[shortKey] = {parts.front(), value.is_string() ? value.get<std::string>() : value.dump()};
        }
        // Creates the entry even for a file that lists no dates. The listed keys include the
        // offsets, fractions and joined times that get no date of their own below.
        FileDates& dates = result[entry.at("SourceFile").get<std::string>()];
        for (const auto& [key, listed] : tags)
            dates.listed_.push_back(key);
        const auto textOf = [&](const std::string& key) -> std::optional<std::string> {
            const auto found = tags.find(key);
            return found == tags.end() ? std::nullopt : std::optional(found->second.text);
        };
        std::optional<int> exifOffset;
        for (const char* key : {"ExifIFD:OffsetTimeOriginal", "ExifIFD:OffsetTimeDigitized", "ExifIFD:OffsetTime"})
            if (const auto text = textOf(key); text && !exifOffset)
                exifOffset = zoneOf(*text);
        std::optional<int> copiesZone;
        // The order is the preference: these five first, then the remaining XMP and IPTC tags by
        // key. A text without a zone does not end the search.
        std::vector<std::string> copies{"XMP-exif:DateTimeOriginal", "IPTC:TimeCreated", "XMP-photoshop:DateCreated",
                                        "XMP-xmp:CreateDate", "IPTC:DigitalCreationTime"};
        for (const auto& [key, listed] : tags)
            if (listed.family == "XMP" || listed.family == "IPTC")
                copies.push_back(key);
        for (const auto& key : copies)
            if (const auto text = textOf(key); text && !copiesZone)
                if (const auto parsed = parse(*text))
                    copiesZone = parsed->zone;
        const auto fileOffset = exifOffset ? exifOffset : copiesZone;
        // The time of each day that it completes (of the same copy, "GPS:GPSDateStamp#2" an embedded image's): not
        // of a day that holds a time itself.
        std::map<std::string, std::string> timeOfDay;
        for (const auto& [key, listed] : tags)
            for (const auto& [day, time] : pairs()) {
                // The suffix "#2", or nothing; without the bound, substr would throw for a key
                // that has no "#".
                const auto copy = key.substr(std::min(key.find('#'), key.size()));
                const auto parsed = key == day + copy && tags.contains(time + copy) ? parse(listed.text) : std::nullopt;
                if (parsed && !parsed->time)
                    timeOfDay[key] = time + copy;
            }
        // Times joined to a day are not listed again by themselves; one without its day stays a
        // date of its own, with no instant.
        std::set<std::string> parts;
        for (const auto& [day, time] : timeOfDay)
            parts.insert(time);
        for (const auto& [key, listed] : tags) {
            if (parts.contains(key) || nameOf(key).starts_with("OffsetTime") || nameOf(key).starts_with("SubSecTime"))
                continue;
            Date date{listed.text, listed.family, std::nullopt, std::nullopt, std::nullopt, false};
            std::string dateKey = key;
            std::optional<int> ownOffset;
            if (const auto time = timeOfDay.find(key); time != timeOfDay.end()) {
                date.text += " " + tags[time->second].text;
                // The suffix moves to the end: "GPS:GPSDateStamp#2" becomes
                // "GPS:GPSDateStamp+GPSTimeStamp#2".
                dateKey = key.substr(0, key.find('#')) + "+" + nameOf(time->second);
            }
            auto parsed = parse(date.text);
            if (listed.family == "EXIF" && parsed && parsed->time && !parsed->zone)
                if (const auto companion = companions(nameOf(key))) {
                    if (const auto offset = textOf(companion->first))
                        ownOffset = parsed->zone = zoneOf(*offset);
                    // The digits are decimals, so "25" is 0.25 s; a fraction in the text itself
                    // wins.
                    if (const auto fraction = textOf(companion->second); fraction && parsed->fraction == 0)
                        parsed->fraction = std::stod("0." + *fraction);
                }
            // Two clocks are kept: clockOffset for calendar steps, textClock for reading the text.
            // A GPS stamp of 04:00:00 is read as UTC, yet in a file with an offset of -03:30 its
            // clock is -12600, where it shows 00:30. With neither set, the local zone applies.
            const bool utc = isUTCByFormat(key, listed.family);
            if (ownOffset)
                date.clockOffset = ownOffset;
            else if (exifOffset)
                date.clockOffset = exifOffset;
            else if ((listed.family == "XMP" || listed.family == "IPTC") && parsed && parsed->zone)
                date.clockOffset = parsed->zone;
            else
                date.clockOffset = copiesZone;
            if (parsed) {
                date.textClock = parsed->zone ? parsed->zone : utc ? std::optional(0) : fileOffset;
                date.onZoneClock = !date.textClock;
            }
            // A day or time alone, or a reading the zone skips, is stored without an instant, so
            // that its text can still be compared.
            if (parsed && parsed->day && parsed->time)
                if (const auto instant = instantOf(*parsed->time, date.textClock))
                    date.instant = *instant + parsed->fraction;
            dates.dates_[dateKey] = date;
        }
    }
    return result;
}

} // namespace datecommands
