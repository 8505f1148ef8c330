#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Why a geotag job left files without a position, in words: "no date", "taken 3 h after the track ends". The
/// tool's warnings that stop no write ("IPTCDigest is not current") are no reason. How far a file's time lies
/// outside the track is measured, only when some file does, by two more read-only tool jobs: one prints the
/// track's first and last fix, one reads the files' capture times as the geotag job does.
class GeotagMisses {
public:
    struct Job {
        std::filesystem::path track;
        /// The camera clock's offset to the track, as the geotag job was given it.
        std::optional<std::string> geoSyncString;
        std::optional<std::string> password;
    };

    explicit GeotagMisses(Job job)
        : job_(std::move(job)) {}

    /// Adds one of the tool's messages about a file, its kind kept ("Warning: Time is too far beyond track in
    /// File:Geotime (ValueConvInv)"), the file left out.
    void add(const std::filesystem::path& file, const std::string& message);

    /// The reasons of each file, in words, joined by "; " ("" for a file the tool said nothing about).
    std::map<std::filesystem::path, std::string> reasons() const;

    /// "25 s", "40 min", "3 h", "2 days": a span of time as the reasons give it.
    static std::string duration(long long seconds);

private:
    enum class Kind { beforeTrack, afterTrack, noDate, other };
    struct Reason {
        Kind kind = Kind::other;
        std::string words;
    };

    /// The reason one message gives, none for a message that stopped no write.
    static std::optional<Reason> reason(const std::string& message);
    /// The first and last fix of the track, as Unix times.
    std::optional<std::pair<double, double>> trackSpan() const;
    /// The files' capture times as the geotag job reads them (the offset added), as Unix times.
    std::map<std::filesystem::path, double> captureTimes(const std::vector<std::filesystem::path>& files) const;
    /// The offset in seconds; none for a text of another form than [-]HH:MM:SS.
    std::optional<long long> offsetSeconds() const;

    Job job_;
    std::map<std::filesystem::path, std::vector<std::string>> messages_;
};
