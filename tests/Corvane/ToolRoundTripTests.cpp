/*
 * Runs the real ExifTool on tiny files built in memory to check that values survive the way from
 * the tool through the converters and back. The round trip tags one JPEG, reads it, converts each
 * value to its typed form and back, imports the result into an untagged copy and compares both
 * readings, under several time zones and locales. The coordinate tests do the same for a movie's
 * position, from written text to the tool's numbers and from raw numbers to an editor.
 * `tagConverters()` sets both the tags that are read and how they are converted.
 */
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/StringValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UDoubleValueConverter.hpp"
#include "Corvane/Kit/Sources/Converters/UIntValueConverter.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"

#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/ScopedProcessLocale.hpp"
#include "Support/TempDir.hpp"
#include "Support/ToolEditors.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// An 8 x 8 grey baseline JPEG.
const std::string
    tinyJPEG("\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb\x00\x43"
             "\x00\x50\x37\x3c\x46\x3c\x32\x50\x46\x41\x46\x5a\x55\x50\x5f\x78\xc8\x82\x78\x6e\x6e\x78\xf5\xaf"
             "\xb9\x91\xc8\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"
             "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xc0\x00\x0b\x08\x00\x08"
             "\x00\x08\x01\x01\x11\x00\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x00\x00\x00\x04\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
             "\x00\x00\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x13\xff\xd9",
             159);

// A QuickTime movie with a movie header only.
const std::string
    tinyMovie("\x00\x00\x00\x14\x66\x74\x79\x70\x71\x74\x20\x20\x00\x00\x00\x00\x71\x74\x20\x20\x00\x00\x00\x74"
              "\x6d\x6f\x6f\x76\x00\x00\x00\x6c\x6d\x76\x68\x64\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x00\x00\x02\x58\x00\x00\x00\x00\x00\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00"
              "\x00\x00\x00\x00\x00\x00\x00\x00\x40\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
              "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01",
              136);

// The converters of the tags, as their types choose them.
std::map<std::string, std::shared_ptr<const ValueConverter>> tagConverters() {
    // Converters are shared between tags of the same type, which works because they are held as
    // const and used without per-tag state.
    const auto text = std::make_shared<StringValueConverter>();
    const auto real = std::make_shared<UDoubleValueConverter>();
    const auto integer = std::make_shared<UIntValueConverter>();
    // The keys carry the group prefix that the tool prints with -G0, so they can look up its JSON
    // output directly and serve as arguments after a dash.
    return {
        {"EXIF:DateTimeOriginal", std::make_shared<DateTimeValueConverter>("yyyy:MM:dd HH:mm:ss")},
        {"EXIF:OffsetTimeOriginal", text},
        {"EXIF:Orientation", integer},
        {"EXIF:GPSLatitudeRef", text},
        {"EXIF:GPSLatitude", real},
        {"EXIF:GPSLongitudeRef", text},
        {"EXIF:GPSLongitude", real},
        {"EXIF:GPSAltitudeRef", integer},
        {"EXIF:GPSAltitude", real},
        {"EXIF:GPSTimeStamp", std::make_shared<DateTimeValueConverter>("HH:mm:ss")},
        {"EXIF:GPSDateStamp", std::make_shared<DateTimeValueConverter>("yyyy:MM:dd")},
        {"XMP:DateTimeOriginal", std::make_shared<DateTimeValueConverter>("yyyy:MM:dd HH:mm:ssZZZZZ")},
    };
}

// The tool text of a value as the tool printed it in its JSON output.
std::string toolText(const nlohmann::json& value) {
    // With -n the tool prints numbers unquoted, so 45.5 arrives as a JSON number; dump() turns it
    // back into the text "45.5", while calling it on a string would add quotes.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

nlohmann::json readTags(const std::filesystem::path& file) {
    // -n asks for plain values without print conversion, the form the converters read.
    std::vector<std::string> arguments{"-j", "-n", "-G0"};
    for (const auto& entry : tagConverters())
        arguments.push_back("-" + entry.first);
    arguments.push_back(file.string());
    // The tool prints an array with one object per file, and a single file is asked for here.
    auto read = nlohmann::json::parse(testsupport::exiftool(arguments)).at(0);
    // The path differs between the original and the copy and is no tag; without it the object's
    // size equals the number of tags found.
    read.erase("SourceFile");
    return read;
}

// The parameters are the time zone and the locale, in that order.
class ToolRoundTrip : public testing::TestWithParam<std::tuple<const char*, const char*>> {};

} // namespace

// Four combinations. The zone of St. John's is offset by a half hour, and the German locale writes
// a decimal comma, so a conversion that leaned on either setting would change a value.
INSTANTIATE_TEST_SUITE_P(ZonesAndLocales, ToolRoundTrip,
                         testing::Combine(testing::Values("Europe/Paris", "America/St_Johns"),
                                          testing::Values("C.UTF-8", "de_DE.UTF-8")));

TEST_P(ToolRoundTrip, ValuesReadFromTheToolWriteBackUnchanged) {
    const auto [zone, locale] = GetParam();
    // Both the environment, which the started tool inherits, and this process's own locale are
    // set. The scoped objects must live to the end of the test, since the conversions and the
    // later tool runs depend on them.
    testsupport::ScopedEnvironment timeZone("TZ", zone);
    testsupport::ScopedEnvironment environmentLocale("LC_ALL", locale);
    const ScopedProcessLocale processLocale(locale);
    // An uninstalled locale fails the test here, so it cannot pass without having tried the
    // decimal comma.
    ASSERT_TRUE(processLocale.ok()) << locale;

    testsupport::TempDir dir;
    const auto original = dir.write("original.jpg", tinyJPEG);
    // A "#" after a tag name hands the tool the raw number: altitude reference 1 is below sea
    // level and orientation 6 is a rotation, both otherwise given as words. The half second in the
    // GPS time is there to show what the converter does with a fraction.
    testsupport::exiftool({"-q", "-overwrite_original", "-DateTimeOriginal=2021:05:03 12:34:56",
                           "-OffsetTimeOriginal=+02:00", "-GPSLatitude=45.504167", "-GPSLatitudeRef=N",
                           "-GPSLongitude=6.168056", "-GPSLongitudeRef=W", "-GPSAltitude#=123.4", "-GPSAltitudeRef#=1",
                           "-GPSTimeStamp=10:11:12.5", "-GPSDateStamp=2021:05:03", "-Orientation#=6",
                           "-XMP-exif:DateTimeOriginal=2021:05:03 12:34:56+02:00", original.string()});
    const auto before = readTags(original);
    // A tag the tool had refused would be missing from the reading, and the comparison below would
    // then be incomplete.
    ASSERT_EQ(before.size(), tagConverters().size()) << before.dump();

    // Convert each value to its typed form and back, as an edit does, and hand the tool values to the tool.
    const auto copy = dir.write("copy.jpg", tinyJPEG);
    // The tool matches an imported object to a file by its SourceFile, so this has to be the same
    // path that is passed on the command line.
    nlohmann::json document = {{"SourceFile", copy.string()}};
    for (const auto& [tag, converter] : tagConverters()) {
        const auto typed = converter->nativeValueFromStringValue(toolText(before.at(tag)));
        ASSERT_TRUE(typed) << tag;
        const auto written = converter->stringValueFromNativeValue(typed);
        ASSERT_TRUE(written) << tag;
        // The converter chooses the JSON type, such as a number for the latitude; where it has no
        // value of its own for the tool, the text goes in as a string.
        document[tag] = converter->exifToolValueFromStringValue(written).value_or(nlohmann::json(*written));
    }
    const auto json = dir.write("values.json", nlohmann::json::array({document}).dump());
    // -n makes the import take the values as raw ones, matching how they were read.
    testsupport::exiftool({"-q", "-n", "-overwrite_original", "-json=" + json.string(), copy.string()});

    const auto after = readTags(copy);
    for (const auto& [tag, converter] : tagConverters()) {
        ASSERT_TRUE(after.contains(tag)) << tag << " in " << after.dump();
        // Both sides go through the converter first, so values that differ just in notation count
        // as equal. The stricter comparison of the tool's own output follows below.
        EXPECT_EQ(converter->stringValueFromStringValue(toolText(after.at(tag))),
                  converter->stringValueFromStringValue(toolText(before.at(tag))))
            << tag;
        // The time format "HH:mm:ss" has no place for a fraction, so the GPS time comes back
        // changed from 10:11:12.5 to 10:11:12 and cannot be compared exactly.
        if (tag != "EXIF:GPSTimeStamp") {
            EXPECT_EQ(after.at(tag), before.at(tag)) << tag;
        }
    }
    EXPECT_EQ(after.at("EXIF:GPSTimeStamp"), "10:11:12");
    // The offset stays +02:00 in both test zones: the time is written with the zone it was given,
    // not converted to the local one.
    EXPECT_EQ(after.at("XMP:DateTimeOriginal"), "2021:05:03 12:34:56+02:00");
    // The number goes out with its own digits, not in the eight-decimal form 45.50416700 and not
    // with a comma.
    EXPECT_EQ(document.at("EXIF:GPSLatitude").dump(), "45.504167");
}

TEST(ToolCoordinates, TheToolDecodesTheISO6709Text) {
    testsupport::TempDir dir;
    const CoordinateWriter writer;
    // The values sit where fixed-width notation is delicate: 9.999996 and 99.999996 gain a digit
    // when rounded to five decimals, -0.000004 nearly loses its sign, 89.999999 and 179.999999 lie
    // at the ends of the range, and zero has no sign of its own.
    const std::vector<Coordinate> coordinates{{45.5, 6.5},       {-33.865, 151.21},       {9.999996, 99.999996},
                                              {-0.000004, -0.5}, {89.999999, 179.999999}, {0, 0}};
    for (const auto& coordinate : coordinates) {
        const auto text = writer.iso6709(coordinate);
        // The movie is written afresh for each coordinate, so a failed write cannot be hidden by
        // the position left from the round before.
        const auto movie = dir.write("movie.mov", tinyMovie);
        testsupport::exiftool({"-q", "-q", "-overwrite_original", "-Keys:GPSCoordinates=" + text, movie.string()});
        // -s3 prints the bare value without a tag name, which leaves just the numbers to parse.
        const auto output = testsupport::exiftool({"-s3", "-n", "-Keys:GPSCoordinates", movie.string()});
        // An undecodable text comes back as it was written.
        ASSERT_EQ(output.find_first_of("+/"), std::string::npos) << text << " was kept undecoded: " << output;
        std::istringstream decoded(output);
        double latitude = NAN, longitude = NAN;
        decoded >> latitude >> longitude;
        ASSERT_FALSE(decoded.fail()) << output;
        EXPECT_NEAR(latitude, coordinate.latitude.value, 1e-5) << text;
        EXPECT_NEAR(longitude, coordinate.longitude.value, 1e-5) << text;
        // The kit's own parser must agree with the tool on the same text, and below it must also
        // read the tool's numeric output.
        const auto parsed = CoordinateParser::coordinate(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_NEAR(parsed->latitude.value, latitude, 1e-5) << text;
        const auto numeric = CoordinateParser::coordinateFromToolString(output);
        ASSERT_TRUE(numeric) << output;
        EXPECT_NEAR(numeric->latitude.value, coordinate.latitude.value, 1e-5) << output;
        EXPECT_NEAR(numeric->longitude.value, coordinate.longitude.value, 1e-5) << output;
    }
}

TEST(ToolCoordinates, AMoviesPositionReadsFromTheToolsNumericForm) {
    testsupport::TempDir dir;
    // A third number is the altitude; it must neither disturb the position nor be taken for part
    // of it.
    const std::vector<std::pair<std::string, Coordinate>> cases{
        {"10 20 0", {10, 20}}, {"48.8584 2.2945 35", {48.8584, 2.2945}}, {"-33.8688 151.2093", {-33.8688, 151.2093}}};
    for (const auto& [written, expected] : cases) {
        const auto movie = dir.write("movie.mov", tinyMovie);
        // The "#" writes the numbers as they stand, so no ISO text is involved in this test.
        testsupport::exiftool({"-q", "-q", "-overwrite_original", "-Keys:GPSCoordinates#=" + written, movie.string()});
        const auto editors = testsupport::readEditors({movie});
        ASSERT_EQ(editors.size(), 1U);
        const auto coordinate = gpsCoordinate(*editors.front());
        ASSERT_TRUE(coordinate) << written;
        // No rounding to a notation lies between writing and reading, so the tolerance is far
        // tighter than in the test above.
        EXPECT_NEAR(coordinate->latitude.value, expected.latitude.value, 1e-9) << written;
        EXPECT_NEAR(coordinate->longitude.value, expected.longitude.value, 1e-9) << written;
    }
}
