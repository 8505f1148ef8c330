#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"

#include "Corvane/Kit/Sources/Helpers/NumberText.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularExpression.hpp"
#include "Corvane/Kit/Sources/Helpers/UnicodeText.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

const std::string CoordinateParser::separatorPattern = R"([,;\s\.]*)";
const std::string CoordinateParser::signPattern = R"([+-])";
const std::string CoordinateParser::spacePattern = R"(\s*)";
const std::string CoordinateParser::digit2Pattern = R"(\d{1,2})";
const std::string CoordinateParser::digit3Pattern = R"(\d{1,3})";
// A number of degrees, minutes or seconds may have a single digit, as people type them: "5" reads as 5, "5 sec" as
// five seconds, and "45, 6" is a coordinate. This is wider than the usual form of these texts, whose numbers have two
// digits at least ("05"), and it is meant: that form refused "45, 9" and "6° 10' 5 sec E". The digits where a
// latitude ends still never start the longitude (`latitudeEnd`), so a lone number stays none.
const std::string CoordinateParser::float2Pattern = R"(\d+(?:[\.,]\d+)?)";
const std::string CoordinateParser::float3Pattern = R"(\d+(?:[\.,]\d+)?)";
const std::string CoordinateParser::latUnitPattern = R"([ns])";
const std::string CoordinateParser::lonUnitPattern = R"([ew])";
// Minutes and seconds take the ASCII marks, the primes (U+2032, U+2033) and the quotes word processors make of them
// (U+2019, U+201D). Each unit also reads as its letter ("48d51m29.9s"); the letter s is a second only after minutes
// marked by letter, elsewhere it is the south ("33 51 54s").
const std::string CoordinateParser::degPattern = R"((?:deg|d|\°|\s))";
const std::string CoordinateParser::minPattern = R"((?:min|m|[\'\x{2032}\x{2019}]|\s))";
const std::string CoordinateParser::secPattern =
    R"((?:sec|(?<=m(?:in)?\s?[+-]?\s?[\d.]{1,64}\s?)s|[\"\x{2033}\x{201D}]|\s))";

namespace {

using Captures = std::vector<std::string>;
using Rule = std::function<std::optional<double>(const Captures&)>;

constexpr const char* isoLatitudeBody = R"(([+-])((?:(?:\d{2}(?:\.\d+)?)|(?:\d{4}(?:\.\d+)?)|(?:\d{6}(?:\.\d+)?))))";
constexpr const char* isoLongitudeBody = R"(([+-])((?:(?:\d{3}(?:\.\d+)?)|(?:\d{5}(?:\.\d+)?)|(?:\d{7}(?:\.\d+)?))))";
constexpr const char* isoTail = R"((?:[+\-\D]+\w*)?\/?\s*$)";

// Where the latitude ends on a digit, a digit that follows at once, or after points alone, still belongs to it:
// "45" is no pair of 4 and 5, "48.8583" none of 48.858 and 3 or of 48 and 8583. Points part the two numbers only
// when the latitude already has its decimals ("45.5.9.2", a decimal comma with a comma between).
constexpr const char* latitudeEnd = R"((?:(?<!\d)|(?!\.*\d)|(?<=\.\d{1,256})(?=\.+\d)))";

enum class Family { DDddddd, DDMMmmm, DDMMSSs };

std::string hemisphere(const std::string& unit) {
    return "(" + unit + "?)";
}

// A signed number is two pieces, so that blanks may follow the sign: "([+-]?" and the digits closing the group.
std::vector<std::string> pieces(Family family, bool isLatitude) {
    using P = CoordinateParser;
    const std::string& unit = isLatitude ? P::latUnitPattern : P::lonUnitPattern;
    const std::string whole = (isLatitude ? P::digit2Pattern : P::digit3Pattern) + ")";
    const std::string decimal = (isLatitude ? P::float2Pattern : P::float3Pattern) + ")";
    const std::string sign = "(" + P::signPattern + "?";
    switch (family) {
    case Family::DDddddd:
        return {hemisphere(unit), sign, decimal, P::degPattern + "?", hemisphere(unit)};
    case Family::DDMMmmm:
        return {hemisphere(unit), sign, whole, P::degPattern + "?", sign, decimal, P::minPattern + "?",
                hemisphere(unit)};
    case Family::DDMMSSs:
        return {hemisphere(unit),
                sign,
                whole,
                P::degPattern + "?",
                sign,
                whole,
                P::minPattern + "?",
                sign,
                decimal,
                P::secPattern + "?",
                hemisphere(unit)};
    }
    return {};
}

std::string body(Family family, bool isLatitude) {
    std::string text = CoordinateParser::spacePattern;
    const auto list = pieces(family, isLatitude);
    for (size_t i = 0; i < list.size(); ++i)
        text += (i == 0 ? "" : CoordinateParser::spacePattern) + list[i];
    return text + CoordinateParser::spacePattern;
}

const RegularExpression& expression(const std::string& pattern) {
    // Each pattern text is compiled once; compiled expressions are immutable and never removed. The cache is
    // never destroyed either, so a worker still parsing while the program exits finds it.
    static auto& mutex = *new std::mutex;
    static auto& cache = *new std::map<std::string, RegularExpression>;
    std::lock_guard lock(mutex);
    auto found = cache.find(pattern);
    if (found == cache.end())
        found = cache.emplace(pattern, *RegularExpression::make(pattern, true)).first;
    return found->second;
}

// Longer texts are no coordinates.
constexpr size_t maximumLength = 256;

// Wherever the expressions admit a blank they admit any run of them, so a run reads as one: a run of spaces as a
// space, any other run as a tab (which still fails inside a number). This keeps the runs of adjacent "\s*" from
// backtracking over long blanks.
std::string collapsingBlanks(const std::string& text) {
    static const auto& spaces = RegularExpression::constant("[ ]{2,}");
    static const auto& blanks = RegularExpression::constant("\\s{2,}");
    return blanks.replacingAll(spaces.replacingAll(text, " "), "\t");
}

std::optional<Captures> capture(std::string text, const std::string& pattern) {
    if (text.size() > maximumLength)
        return std::nullopt;
    text = collapsingBlanks(text);
    std::replace(text.begin(), text.end(), ',', '.');
    return expression(pattern).firstMatchCaptures(text);
}

std::optional<double> groupNumber(std::string group) {
    group.erase(std::remove(group.begin(), group.end(), ' '), group.end());
    const auto value = NumberText::parseDouble(group);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Letters stand alone or with non-negative numbers, and never on both sides; the negative letter flips the sign.
std::optional<double> lettered(const std::string& leadLetter, const std::string& trailLetter, bool nonNegative,
                               double value, const char* negRef) {
    const auto lead = UnicodeText::lowercased(leadLetter), trail = UnicodeText::lowercased(trailLetter);
    const bool noLetter = lead.empty() && trail.empty();
    const bool oneLetter = lead.empty() != trail.empty();
    if (!noLetter && !(oneLetter && nonNegative))
        return std::nullopt;
    if (lead == negRef)
        value = -value;
    if (trail == negRef)
        value = -value;
    return value;
}

std::optional<double> parseDDddddd(const Captures& c, const char* negRef) {
    if (c.size() != 3)
        return std::nullopt;
    const auto n = groupNumber(c[1]);
    if (!n)
        return std::nullopt;
    return lettered(c[0], c[2], *n >= 0, *n, negRef);
}

std::optional<double> parseDDMMmmm(const Captures& c, const char* negRef) {
    if (c.size() != 4)
        return std::nullopt;
    const auto d = groupNumber(c[1]), m = groupNumber(c[2]);
    if (!d || !m)
        return std::nullopt;
    return lettered(c[0], c[3], *d >= 0 && *m >= 0, *d + *m * 60.0 / 3600.0, negRef);
}

std::optional<double> parseDDMMSSs(const Captures& c, const char* negRef) {
    if (c.size() != 5)
        return std::nullopt;
    const auto d = groupNumber(c[1]), m = groupNumber(c[2]), s = groupNumber(c[3]);
    if (!d || !m || !s)
        return std::nullopt;
    return lettered(c[0], c[4], *d >= 0 && *m >= 0 && *s >= 0, *d + (*m + *s / 60.0) * 60.0 / 3600.0, negRef);
}

std::optional<double> parseISO6709(const Captures& c, size_t width) {
    if (c.size() != 2)
        return std::nullopt;
    const std::string& digits = c[1];
    const size_t k = digits.size();
    const auto at = [&](size_t i) { return i < k ? digits[i] : '\0'; };
    std::string degrees = digits, minutes = "0", seconds = "0";
    if (k <= width || at(width) == '.') {
    } else if (at(width + 2) == '.' || k == width + 2) {
        degrees = digits.substr(0, width);
        minutes = digits.substr(width);
    } else if (at(width + 4) == '.' || k == width + 4) {
        degrees = digits.substr(0, width);
        minutes = digits.substr(width, 2);
        seconds = digits.substr(width + 2);
    }
    const auto d = NumberText::parseDouble(degrees), m = NumberText::parseDouble(minutes),
               s = NumberText::parseDouble(seconds);
    if (!d || !m || !s)
        return std::nullopt;
    const double value = *d + *m / 60.0 + *s / 3600.0;
    return c[0] == "-" ? -value : value;
}

std::optional<double> parseLatitudeISO6709(const Captures& c) {
    return parseISO6709(c, 2);
}
std::optional<double> parseLongitudeISO6709(const Captures& c) {
    return parseISO6709(c, 3);
}

Rule degreeRule(Family family, const char* negRef) {
    switch (family) {
    case Family::DDddddd:
        return [negRef](const Captures& c) { return parseDDddddd(c, negRef); };
    case Family::DDMMmmm:
        return [negRef](const Captures& c) { return parseDDMMmmm(c, negRef); };
    case Family::DDMMSSs:
        return [negRef](const Captures& c) { return parseDDMMSSs(c, negRef); };
    }
    return {};
}

std::optional<double> single(const std::string& text, const std::string& pattern, const Rule& rule) {
    const auto captures = capture(text, pattern);
    return captures ? rule(*captures) : std::nullopt;
}

std::optional<Coordinate> pair(const std::string& text, const std::string& pattern, const Rule& latitudeRule,
                               const Rule& longitudeRule) {
    const auto captures = capture(text, pattern);
    if (!captures || captures->size() % 2 != 0)
        return std::nullopt;
    const auto half = static_cast<std::ptrdiff_t>(captures->size() / 2);
    const auto latitude = latitudeRule(Captures(captures->begin(), captures->begin() + half));
    const auto longitude = longitudeRule(Captures(captures->begin() + half, captures->end()));
    if (!latitude || !longitude)
        return std::nullopt;
    return Coordinate(*latitude, *longitude);
}

std::optional<double> singleDegrees(const std::string& text, Family family, bool isLatitude) {
    return single(text, "^" + body(family, isLatitude) + "$", degreeRule(family, isLatitude ? "s" : "w"));
}

std::optional<Coordinate> pairDegrees(const std::string& text, Family family) {
    const std::string pattern =
        "^\\s*" + body(family, true) + latitudeEnd + CoordinateParser::separatorPattern + body(family, false) + "\\s*$";
    return pair(text, pattern, degreeRule(family, "s"), degreeRule(family, "w"));
}

template <class Result, class... Parsers> std::optional<Result> firstOf(const std::string& text, Parsers... parsers) {
    std::optional<Result> result;
    ((result = result ? result : parsers(text)), ...);
    return result;
}

// The parts of a text that slashes part, blanks around each trimmed, and the zero-width marks that web pages put
// around the slashes (U+FEFF, U+200B) taken out; none beyond `maximumSlashedParts` parts or with a blank one.
constexpr std::size_t maximumSlashedParts = 6;

std::optional<std::vector<std::string>> slashedParts(std::string text) {
    if (text.size() > maximumLength || text.find('/') == std::string::npos)
        return std::nullopt;
    for (const std::string_view mark : {"\xEF\xBB\xBF", "\xE2\x80\x8B"})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.erase(at, mark.size());
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('/', start);
        auto part = UnicodeText::trimmingWhitespaceAndNewlines(text.substr(start, end - start));
        if (part.empty() || parts.size() == maximumSlashedParts)
            return std::nullopt;
        parts.push_back(std::move(part));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// The coordinates of each way the parts from `index` on read, each part a coordinate or two parts a latitude and a
// longitude.
void slashedReadings(const std::vector<std::string>& parts, std::size_t index, std::vector<Coordinate>& read,
                     std::vector<std::vector<Coordinate>>& readings) {
    if (index == parts.size()) {
        readings.push_back(read);
        return;
    }
    if (const auto whole = CoordinateParser::coordinate(parts[index])) {
        read.push_back(*whole);
        slashedReadings(parts, index + 1, read, readings);
        read.pop_back();
    }
    if (index + 1 < parts.size())
        if (const auto latitude = CoordinateParser::latitude(parts[index]))
            if (const auto longitude = CoordinateParser::longitude(parts[index + 1])) {
                read.emplace_back(latitude->value, longitude->value);
                slashedReadings(parts, index + 2, read, readings);
                read.pop_back();
            }
}

// Coordinates as encyclopaedias print them, slashes between the latitude and the longitude ("48°51′29.9″N /
// 2°17′40.2″E") or between forms of the same place ("48°51′29.9″N 2°17′40.2″E / 48.858306; 2.294500"). Every part
// must read; the forms must name one place up to the rounding of their digits (about 100 m), else the text is
// none, and so is a text that reads as two places in two ways. The first form is the coordinate.
std::optional<Coordinate> slashedCoordinate(const std::string& text) {
    constexpr double roundingDegrees = 0.001;
    const auto parts = slashedParts(text);
    if (!parts || parts->size() < 2)
        return std::nullopt;
    std::vector<Coordinate> read;
    std::vector<std::vector<Coordinate>> readings;
    slashedReadings(*parts, 0, read, readings);
    const auto near = [&](const Coordinate& a, const Coordinate& b) {
        return std::abs(a.latitude.value - b.latitude.value) <= roundingDegrees &&
               std::abs(a.longitude.value - b.longitude.value) <= roundingDegrees;
    };
    std::optional<Coordinate> found;
    for (const auto& coordinates : readings) {
        if (!std::all_of(coordinates.begin(), coordinates.end(),
                         [&](const Coordinate& each) { return near(each, coordinates.front()); }))
            continue;
        if (found && !near(*found, coordinates.front()))
            return std::nullopt;
        if (!found)
            found = coordinates.front();
    }
    return found;
}

} // namespace

std::string CoordinateParser::latitudeDDMMmmmPattern() {
    return body(Family::DDMMmmm, true);
}
std::string CoordinateParser::longitudeDDMMmmmPattern() {
    return body(Family::DDMMmmm, false);
}
std::string CoordinateParser::latitudeDDMMSSsPattern() {
    return body(Family::DDMMSSs, true);
}
std::string CoordinateParser::longitudeDDMMSSsPattern() {
    return body(Family::DDMMSSs, false);
}

std::optional<double> CoordinateParser::latitudeFromISO6709String(const std::string& text) {
    return single(text, std::string("^") + isoLatitudeBody + "$", parseLatitudeISO6709);
}

std::optional<double> CoordinateParser::longitudeFromISO6709String(const std::string& text) {
    return single(text, std::string("^") + isoLongitudeBody + "$", parseLongitudeISO6709);
}

std::optional<Coordinate> CoordinateParser::coordinateFromISO6709String(const std::string& text) {
    return pair(text, std::string("^\\s*") + isoLatitudeBody + isoLongitudeBody + isoTail, parseLatitudeISO6709,
                parseLongitudeISO6709);
}

std::optional<double> CoordinateParser::latitudeFromDDdddddString(const std::string& text) {
    return singleDegrees(text, Family::DDddddd, true);
}
std::optional<double> CoordinateParser::longitudeFromDDdddddString(const std::string& text) {
    return singleDegrees(text, Family::DDddddd, false);
}
std::optional<Coordinate> CoordinateParser::coordinateFromDDdddddString(const std::string& text) {
    return pairDegrees(text, Family::DDddddd);
}
std::optional<double> CoordinateParser::latitudeFromDDMMmmmString(const std::string& text) {
    return singleDegrees(text, Family::DDMMmmm, true);
}
std::optional<double> CoordinateParser::longitudeFromDDMMmmmString(const std::string& text) {
    return singleDegrees(text, Family::DDMMmmm, false);
}
std::optional<Coordinate> CoordinateParser::coordinateFromDDMMmmmString(const std::string& text) {
    return pairDegrees(text, Family::DDMMmmm);
}
std::optional<double> CoordinateParser::latitudeFromDDMMSSsString(const std::string& text) {
    return singleDegrees(text, Family::DDMMSSs, true);
}
std::optional<double> CoordinateParser::longitudeFromDDMMSSsString(const std::string& text) {
    return singleDegrees(text, Family::DDMMSSs, false);
}
std::optional<Coordinate> CoordinateParser::coordinateFromDDMMSSsString(const std::string& text) {
    return pairDegrees(text, Family::DDMMSSs);
}

std::optional<Coordinate> CoordinateParser::coordinateFromToolString(const std::string& text) {
    static const std::string number = R"([+-]?\d+(?:\.\d+)?(?:e[+-]?\d+)?)";
    const auto captures = capture(text, "^\\s*(" + number + ")\\s+(" + number + ")(?:\\s+" + number + ")?\\s*$");
    if (!captures)
        return std::nullopt;
    const auto latitude = groupNumber((*captures)[0]), longitude = groupNumber((*captures)[1]);
    return latitude && longitude ? std::optional<Coordinate>(Coordinate(*latitude, *longitude)) : std::nullopt;
}

std::optional<Latitude> CoordinateParser::latitude(const std::string& text) {
    const auto value = firstOf<double>(text, latitudeFromISO6709String, latitudeFromDDdddddString,
                                       latitudeFromDDMMmmmString, latitudeFromDDMMSSsString);
    return value ? std::optional<Latitude>(Latitude(*value)) : std::nullopt;
}

std::optional<Longitude> CoordinateParser::longitude(const std::string& text) {
    const auto value = firstOf<double>(text, longitudeFromISO6709String, longitudeFromDDdddddString,
                                       longitudeFromDDMMmmmString, longitudeFromDDMMSSsString);
    return value ? std::optional<Longitude>(Longitude(*value)) : std::nullopt;
}

std::optional<Coordinate> CoordinateParser::coordinate(const std::string& text) {
    return firstOf<Coordinate>(text, coordinateFromISO6709String, coordinateFromDDdddddString,
                               coordinateFromDDMMmmmString, coordinateFromDDMMSSsString, slashedCoordinate);
}
