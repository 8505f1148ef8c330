#pragma once

#include "Corvane/Kit/Sources/TaskSupport/GeotagCaptureTimes.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Why a geotag job left files without a position, in words: "no date", "taken 3 h after the track ends
/// (EXIF:ExifIFD:DateTimeOriginal 2026:03:01 16:00:00+02:00)". The tool's warnings that stop no write ("IPTCDigest is
/// not current") are no reason. How far a file's time lies outside the track, or in a gap of it, is measured, only
/// when some file does, by two more read-only tool jobs: one prints the track's first and last fix, one reads the
/// files' capture times as the geotag job does (its unsaved dates given), with the date and the tag they come from.
class GeotagMisses {
public:
    struct Job {
        std::filesystem::path track;
        /// The camera clock's offset to the track, as the geotag job was given it.
        std::optional<std::string> geoSyncString;
        std::optional<std::string> password;
        /// The unsaved capture dates the geotag job was given.
        GeotagCaptureTimes::Dates unsavedDates;
    };

    /// The kinds of reasons, in the order the reasons of several files are listed in.
    enum class Kind { beforeTrack, afterTrack, inTrackGap, noDate, invalidDate, noTrack, other };
    struct Reason {
        Kind kind = Kind::other;
        std::string words;
    };

    explicit GeotagMisses(Job job)
        : job_(std::move(job)) {}

    /// Adds one of the tool's messages about a file, its kind kept ("Warning: Time is too far beyond track in
    /// File:Geotime (ValueConvInv)"), the file left out.
    void add(const std::filesystem::path& file, const std::string& message);

    /// The reasons of each file the tool said something about, in words; none for a file of warnings alone.
    std::map<std::filesystem::path, std::vector<Reason>> reasons() const;

    /// "25 s", "40 min", "3 h", "2 days": a span of time as the reasons give it.
    static std::string duration(long long seconds);

private:
    /// The time a file is placed by, and the date with its tag it comes from ("EXIF:ExifIFD:DateTimeOriginal
    /// 2026:03:01 11:00:00").
    struct CaptureTime {
        double unixTime = 0;
        std::string date;
    };

    /// The reason one message gives, none for a message that stopped no write.
    static std::optional<Reason> reason(const std::string& message);
    /// The first and last fix of the track, as Unix times.
    std::optional<std::pair<double, double>> trackSpan() const;
    /// The files' capture times as the geotag job reads them (the offset added).
    std::map<std::filesystem::path, CaptureTime> captureTimes(const std::vector<std::filesystem::path>& files) const;
    /// The offset in seconds; none for a text of another form than [-]HH:MM:SS.
    std::optional<long long> offsetSeconds() const;

    Job job_;
    std::map<std::filesystem::path, std::vector<std::string>> messages_;
};
