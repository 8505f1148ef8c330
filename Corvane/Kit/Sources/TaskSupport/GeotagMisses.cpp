/*
 * Turns the messages a geotag job left for each file into reasons in words. Messages are gathered
 * with add first; reasons() then classifies them and, if some file lies outside the track or in a
 * gap of it, starts further tool runs: captureTimes, then trackSpan if any time came back. Those
 * runs only refine the wording, so output that cannot be read leaves the plain reason standing.
 */
#include "Corvane/Kit/Sources/TaskSupport/GeotagMisses.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"
#include "Platform/ScratchFiles.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

constexpr std::string_view noWritableTags = "No writable tags set";

// The file list must not be empty, since front() is undefined on an empty vector: captureTimes
// returns early for one, and trackSpan passes its single probe.
ETOutput runReadOnly(std::vector<std::string> arguments, const std::vector<std::filesystem::path>& files,
                     const std::optional<std::string>& password) {
    ETInput input;
    input.addArguments([&](ETInput::ArgumentsMaker& maker) {
        maker.additional = std::move(arguments);
        maker.showsWarnings = true;
        maker.extractsEmbedded = false;
        maker.extractsBinaries = false;
        maker.password = password;
        maker.sourceURL = files.front();
        maker.sourceURLs.assign(files.begin() + 1, files.end());
        maker.forceExecute = true;
    });
    return ETProcess::runOnce(input);
}

/// "2026:03:01 11:00:00.000" (UTC) as a Unix time.
std::optional<double> utcTime(const std::vector<std::string>& parts) {
    // tm counts years from 1900 and months from 0, so 2026:03 becomes 126 and 2.
    std::tm time{};
    time.tm_year = std::stoi(parts[0]) - 1900;
    time.tm_mon = std::stoi(parts[1]) - 1;
    time.tm_mday = std::stoi(parts[2]);
    time.tm_hour = std::stoi(parts[3]);
    time.tm_min = std::stoi(parts[4]);
    time.tm_sec = std::stoi(parts[5]);
    // timegm takes the fields as UTC; mktime would shift them by the computer's time zone. Its
    // error value -1 is also the last second of 1969, which is therefore given up as well.
    const std::time_t seconds = timegm(&time);
    if (seconds == -1)
        return std::nullopt;
    return static_cast<double>(seconds);
}

} // namespace

void GeotagMisses::add(const std::filesystem::path& file, const std::string& message) {
    messages_[file].push_back(message);
}

std::string GeotagMisses::duration(long long seconds) {
    // Half a unit added before the integer division rounds to the nearest whole. The limits lie at
    // one and a half minutes, one and a half hours and two days, so no larger unit starts below 2:
    // 89 stays seconds, 90 gives (90 + 30) / 60 = 2 minutes, and 5400 gives 2 hours.
    const auto rounded = [&](long long unit) { return std::to_string((seconds + unit / 2) / unit); };
    if (seconds < 90)
        return TL("GeotagMissSeconds", std::to_string(seconds));
    if (seconds < 90 * 60)
        return TL("GeotagMissMinutes", rounded(60));
    if (seconds < 48 * 3600)
        return TL("GeotagMissHours", rounded(3600));
    return TL("GeotagMissDays", rounded(24 * 3600));
}

std::optional<GeotagMisses::Reason> GeotagMisses::reason(const std::string& message) {
    static const auto& kind = RegularExpression::constant(R"(^(Warning|Error): (\[minor\] )?)");
    static const auto& geotagTag = RegularExpression::constant(R"( in File:Geo\w+ \(ValueConvInv\)$)");
    const bool isError = message.starts_with("Error:");
    // "Warning: Time is too far beyond track in File:Geotime (ValueConvInv)" becomes "Time is too
    // far beyond track", so the exact comparisons below work for warnings and errors alike.
    const std::string text = geotagTag.replacingAll(kind.replacingAll(message, ""), "");
    // A warning of another kind stops no write: the file would have been tagged all the same.
    if (!isError && !geotagTag.matches(message) && text != noWritableTags)
        return std::nullopt;
    if (text == "Time is too far before track")
        return Reason{Kind::beforeTrack, TL("GeotagMissBeforeTrack")};
    if (text == "Time is too far beyond track")
        return Reason{Kind::afterTrack, TL("GeotagMissAfterTrack")};
    if (text == "Time is too far from nearest GPS fix")
        return Reason{Kind::inTrackGap, TL("GeotagMissInTrackGap")};
    if (text == "GPS track is empty" || text == "No GPS track loaded")
        return Reason{Kind::noTrack, TL("GeotagMissNoTrackPoints")};
    if (text.starts_with("Invalid date/time"))
        return Reason{Kind::invalidDate, TL("GeotagMissInvalidDate")};
    // Without a capture time the tool copies nothing: it says only that nothing was written.
    if (text == noWritableTags)
        return Reason{Kind::noDate, TL("GeotagMissNoDate")};
    // Anything not recognised above is shown in the tool's own words, without its prefix and tag
    // suffix.
    return Reason{Kind::other, text};
}

std::optional<long long> GeotagMisses::offsetSeconds() const {
    static const auto& form = RegularExpression::constant(R"(^([-+]?)(\d{1,4}):(\d{1,2}):(\d{1,2})$)");
    // No offset counts as zero, whereas a text of another form gives none, and captureTimes then
    // reads no times at all.
    const auto parts = form.firstMatchCaptures(job_.geoSyncString.value_or("00:00:00"));
    if (!parts)
        return std::nullopt;
    // The sign is applied to the whole sum because the hours cannot always carry it: "-00:00:30"
    // has hours of 0 and yields -30. At most four digits per part keep stoll within range.
    const long long seconds = std::stoll((*parts)[1]) * 3600 + std::stoll((*parts)[2]) * 60 + std::stoll((*parts)[3]);
    return (*parts)[0] == "-" ? -seconds : seconds;
}

std::optional<std::pair<double, double>> GeotagMisses::trackSpan() const {
    // The tool names the track's first and last fix when it loads it, also for a file it then cannot read.
    platform::ScratchFiles scratch;
    const auto probe = scratch.make("probe-", ".xmp");
    const auto output = runReadOnly({"-v2", "-geotag", job_.track.string()}, {probe}, std::nullopt);
    static const auto& fix = RegularExpression::constant(
        R"(GPS track (start|end):\s+(\d{4}):(\d{2}):(\d{2}) (\d{2}):(\d{2}):(\d{2})(\.\d+)? UTC)");
    std::optional<double> start;
    std::optional<double> end;
    for (const auto& parts : fix.allMatchCaptures(output.binaryData)) {
        // Captures 1 to 6 are year to second; the fraction is dropped. If the output names a start
        // or end more than once, the last one counts.
        const auto time = utcTime({parts.begin() + 1, parts.begin() + 7});
        (parts[0] == "start" ? start : end) = time;
    }
    if (!start || !end)
        return std::nullopt;
    // Ordered by time rather than by name, so first is never later than second, which the
    // distances in reasons() rely on.
    return std::pair{std::min(*start, *end), std::max(*start, *end)};
}

std::map<std::filesystem::path, GeotagMisses::CaptureTime>
GeotagMisses::captureTimes(const std::vector<std::filesystem::path>& files) const {
    std::map<std::filesystem::path, CaptureTime> times;
    const auto offset = offsetSeconds();
    if (files.empty() || !offset)
        return times;
    // "%s" reads a time without a zone in the child's own, as the geotag job does.
    auto arguments = GeotagCaptureTimes::arguments(job_.unsavedDates);
    arguments.insert(arguments.end(), {"-j", "-d", "%s", "-GeotagCaptureTime", "-GeotagCaptureDate"});
    const auto output = runReadOnly(std::move(arguments), files, job_.password);
    // With exceptions turned off, broken output parses to a discarded value, which is not an array
    // and so ends in an empty map.
    const auto read = nlohmann::json::parse(output.binaryData, nullptr, false);
    if (!read.is_array())
        return times;
    for (const auto& object : read) {
        if (!object.is_object() || !object.contains("SourceFile") || !object["SourceFile"].is_string())
            continue;
        // Operator[] on a const object requires the key to exist, hence the contains test first; a
        // missing value becomes null and fails the type checks below.
        const auto& value = object.contains("GeotagCaptureTime") ? object["GeotagCaptureTime"] : nlohmann::json();
        const auto& date = object.contains("GeotagCaptureDate") ? object["GeotagCaptureDate"] : nlohmann::json();
        // The offset is added so that the time can be compared with the track's fixes directly.
        if (value.is_number() && date.is_string())
            times[object["SourceFile"].get<std::string>()] = {value.get<double>() + static_cast<double>(*offset),
                                                              date.get<std::string>()};
    }
    return times;
}

std::map<std::filesystem::path, std::vector<GeotagMisses::Reason>> GeotagMisses::reasons() const {
    std::map<std::filesystem::path, std::vector<Reason>> given;
    std::vector<std::filesystem::path> timed;
    for (const auto& [file, messages] : messages_) {
        std::vector<Reason> reasons;
        for (const auto& message : messages)
            if (auto found = reason(message))
                reasons.push_back(std::move(*found));
        // "No writable tags set" only repeats that nothing was written when another reason says why.
        if (reasons.size() > 1)
            std::erase_if(reasons, [](const Reason& reason) { return reason.kind == Kind::noDate; });
        // Only reasons that depend on the file's time make it worth reading; a missing or invalid
        // date would gain nothing from it.
        if (std::any_of(reasons.begin(), reasons.end(), [](const Reason& reason) {
                return reason.kind == Kind::beforeTrack || reason.kind == Kind::afterTrack ||
                       reason.kind == Kind::inTrackGap;
            }))
            timed.push_back(file);
        if (!reasons.empty())
            given.emplace(file, std::move(reasons));
    }
    // Each of the two calls starts a tool run, so the first is skipped when no file needs a time,
    // and the second when no time was read, as there would be nothing to measure.
    const auto times = timed.empty() ? std::map<std::filesystem::path, CaptureTime>() : captureTimes(timed);
    const auto span = times.empty() ? std::nullopt : trackSpan();
    for (auto& [file, reasons] : given) {
        // Matches only if the tool printed the path just as it was given to add; otherwise the
        // plain words stay.
        const auto time = times.find(file);
        if (time == times.end())
            continue;
        for (auto& reason : reasons) {
            const bool before = reason.kind == Kind::beforeTrack;
            // A gap has no distance to either end and keeps its words here. With a track ending at
            // 12:00 and a file placed at 15:00, the difference of 10800 s reads as 3 hours.
            if (span && (before || reason.kind == Kind::afterTrack))
                reason.words = TL(before ? "GeotagMissTimeBeforeTrack" : "GeotagMissTimeAfterTrack",
                                  duration(std::llround(std::abs(before ? span->first - time->second.unixTime
                                                                        : time->second.unixTime - span->second))));
            // Has to follow the step above, because it wraps the words set there and adds the date
            // to them.
            if (reason.kind == Kind::beforeTrack || reason.kind == Kind::afterTrack || reason.kind == Kind::inTrackGap)
                reason.words = TL("GeotagMissByDate", reason.words, time->second.date);
        }
    }
    return given;
}
