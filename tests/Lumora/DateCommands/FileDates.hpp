#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace datecommands {

/// The dates the tool lists of one file (`-time:all`, the file's modification date among them, but the composite
/// ones), each by its family-1 group and name ("ExifIFD:DateTimeOriginal") as printed, read as the README says each
/// is read: a date with its EXIF OffsetTime and SubSecTime tag, a day with its time tag (IPTC, the GPS stamps, Pentax)
/// as one moment, but a day that holds a time itself; a text's own zone, else UTC for a format that holds it (GPS,
/// QuickTime header dates, a PNG's tIME), else the file's own clock (the offset it records for its EXIF dates, else
/// an XMP or IPTC copy's zone), else the zone of TZ.
class FileDates {
public:
    /// One date: a whole moment, or a day or a time of day alone.
    struct Date {
        std::string text;               ///< as printed, joined with its time tag's for a pair ("2024:01:01 00:30:00")
        std::string family;             ///< the family-0 group ("EXIF", "MakerNotes", "File")
        std::optional<double> instant;  ///< seconds since 1970 of a whole moment, its fraction included
        std::optional<int> clockOffset; ///< the offset it is edited on (seconds east); none: the zone of TZ
        std::optional<int> textClock;   ///< the offset its text is read on; none: the zone of TZ
        bool onZoneClock = false;       ///< a text without a zone read in the zone of TZ
    };

    /// The files' dates, read by one exiftool run.
    static std::map<std::filesystem::path, FileDates> read(const std::vector<std::filesystem::path>& files);

    /// Each date by its key; a pair under its day's key with its time tag's after a "+"
    /// ("IPTC:DateCreated+TimeCreated").
    const std::map<std::string, Date>& dates() const { return dates_; }
    /// Every key the tool listed, pairs' and companions' parts included.
    const std::vector<std::string>& listedKeys() const { return listed_; }

    /// The fields of the instant on the clock (none: the zone of TZ).
    static std::tm fields(double instant, std::optional<int> clockOffset);
    /// The instant of fields read on the clock; none for a reading the zone of TZ skips.
    static std::optional<double> instantOf(std::tm fields, std::optional<int> clockOffset);

private:
    std::map<std::string, Date> dates_;
    std::vector<std::string> listed_;
};

} // namespace datecommands
