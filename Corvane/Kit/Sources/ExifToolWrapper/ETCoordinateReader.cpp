/*
 * Runs one ExifTool job that prints a numbered marker and then a latitude and longitude line for
 * each source. The output is split into lines, and each marker selects the entry that the next
 * non-empty line fills. Sources and results are thus tied by index, not by counting lines.
 */
#include "Corvane/Kit/Sources/ExifToolWrapper/ETCoordinateReader.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReports.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETSourceCommands.hpp"
#include "Tagwright/Kit/ExifTool/ETError.hpp"
#include "Tagwright/Kit/ExifTool/ETProcess.hpp"
#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <charconv>

namespace {

/// Printed before each command's result, so that results are matched to their sources even when a file prints
/// nothing.
constexpr std::string_view entryMarker = "@@coordinate-reader-entry ";

std::optional<double> decimal(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars accepts a minus sign but no plus, which the "%+.6f" format prints for
    // positive degrees.
    if (begin != end && *begin == '+')
        ++begin;
    const auto result = std::from_chars(begin, end, value);
    if (begin == end || result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return value;
}

std::vector<std::string> allLines(const std::string& text) {
    std::vector<std::string> found;
    size_t start = 0;
    // The comparison includes the end, so a text ending in a newline yields a last empty line,
    // which read() skips.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        found.push_back(std::move(line));
        start = end + 1;
    }
    return found;
}

} // namespace

// "+48.858370" and "+2.294500" on one line give latitude 48.85837 and longitude 2.2945. A tag the
// file lacks is printed as "-", which has no digits, so two of them give none.
std::optional<Coordinate> ETCoordinateReader::coordinate(std::string_view line) {
    std::vector<double> numbers;
    for (const auto& groups : captureMatches(line, "\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*([-+]?[0-9]+\\.?[0-9]*)\\s*", false))
        for (const auto& group : groups)
            if (const auto number = decimal(group))
                numbers.push_back(*number);
    if (numbers.size() != 2)
        return std::nullopt;
    return Coordinate(numbers[0], numbers[1]);
}

std::vector<std::optional<Coordinate>> ETCoordinateReader::read() const {
    if (storageSources.empty())
        throw ReadError::noFileProvided();
    // The index put into the marker is the source's position in storageSources and comes back
    // below as the position in the result.
    auto input = makeSourceCommands(storageSources, [&](std::size_t index, ETInput::ArgumentsMaker& maker) {
        const std::string entry = std::string(entryMarker) + std::to_string(index);
        // The signed format puts the hemisphere into the number, so south and west come out
        // negative and no letter needs parsing.
        maker.additional = {"-echo", entry, "-c", "%+.6f", "-T", "-gpslatitude", "-gpslongitude"};
        maker.ignoreMinorErrors = ignoreMinorErrors;
        maker.extractsEmbedded = false;
        maker.extractsBinaries = false;
    });
    // Printed as text, not JSON: the tool prints the progress lines among the coordinates.
    input.progressOnStandardOutput = true;
    const auto output = ETProcess::runOnce(input);

    std::vector<ETFileReports::Source> reported;
    for (const auto& source : storageSources)
        reported.push_back({source.url(), source.url(), source.isFolder()});
    const ETFileReports reports(output, reported, false);
    // Only errors of the job as a whole throw; a file that failed leaves its entry empty.
    if (reports.jobErrors())
        throw ETError(*reports.jobErrors());
    const auto text = output.decodeOutData();
    if (!text)
        throw ReadError::invalidData();
    if (text->find_first_not_of(" \t\r\n") == std::string::npos)
        throw ReadError::emptyOutput();

    // Sized up front: entries without a usable line stay none, and the pointer below stays valid
    // because the vector does not grow.
    std::vector<std::optional<Coordinate>> coordinates(storageSources.size());
    // The entry the next line of values fills.
    std::optional<Coordinate>* current = nullptr;
    for (const auto& line : allLines(*text)) {
        if (line.starts_with(entryMarker)) {
            size_t entry = 0;
            const auto digits = std::string_view(line).substr(entryMarker.size());
            const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), entry);
            // A marker that does not parse or is out of range clears the target, so the values
            // after it are dropped and not given to the previous source.
            current = parsed.ec == std::errc() && entry < coordinates.size() ? &coordinates[entry] : nullptr;
            continue;
        }
        if (!current || line.empty())
            continue;
        *current = coordinate(line);
        // One line per marker is used; further lines are ignored until the next marker.
        current = nullptr;
    }
    return coordinates;
}
