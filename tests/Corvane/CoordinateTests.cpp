/*
 * Checks how a position is split into degrees, minutes and seconds, how it is read from free text
 * and how it is written in eight forms. Angles keep full precision when split, and rounding
 * happens in the writer. The parser accepts many notations but refuses text that holds a single
 * number or names two different places. The last test joins both sides: what the writer produces,
 * the parser must read back within the precision of the form.
 */
#include "Corvane/Kit/Sources/ValueModels/Altitude.hpp"
#include "Corvane/Kit/Sources/ValueModels/Coordinate.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateParser.hpp"
#include "Corvane/Kit/Sources/ValueModels/CoordinateWriter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <unordered_set>

TEST(Coordinate, DecomposesAnglesWithoutCarrying) {
    // The sign moves into the reference, and each field keeps its fraction: 0.345 of a degree is
    // 20.7 minutes, and 0.7 of a minute is 42 seconds. Code that prints these fields has to cut
    // them to whole numbers itself.
    const Latitude south(-12.345);
    EXPECT_DOUBLE_EQ(south.degrees, 12.345);
    EXPECT_NEAR(south.minutes, 20.7, 1e-9);
    EXPECT_NEAR(south.seconds, 42, 1e-7);
    EXPECT_EQ(south.reference, Latitude::Reference::south);

    // Just below 90, the minutes stay at 59.9999994 instead of becoming 60 with a carry into the
    // degrees.
    const Latitude almost(89.99999999);
    EXPECT_NEAR(almost.minutes, 59.9999994, 1e-6);
    EXPECT_NEAR(almost.seconds, 59.999964, 1e-5);

    // An angle beyond 90 is neither clamped nor wrapped: 0.456789 of a degree is still 27.40734
    // minutes.
    const Latitude outOfRange(123.456789);
    EXPECT_DOUBLE_EQ(outOfRange.degrees, 123.456789);
    EXPECT_NEAR(outOfRange.minutes, 27.40734, 1e-5);

    // Minus zero compares equal to zero and so counts as north. NaN fails every ordered comparison
    // and lands on south, so the reference says nothing useful until the value is known to be a
    // number.
    EXPECT_EQ(Latitude(-0.0).reference, Latitude::Reference::north);
    EXPECT_EQ(Latitude(std::nan("")).reference, Latitude::Reference::south);
    EXPECT_TRUE(std::isnan(Latitude(std::nan("")).minutes));
    EXPECT_EQ(Longitude(-0.5).reference, Longitude::Reference::west);
    EXPECT_DOUBLE_EQ(Longitude(-0.5).minutes, 30);
}

TEST(Coordinate, ReferencesAltitudesEqualityAndDescription) {
    // Raw references match in upper case only, unlike the parser, which also accepts "n 45 deg".
    EXPECT_EQ(Latitude::referenceFromRaw("N"), Latitude::Reference::north);
    EXPECT_EQ(Latitude::referenceFromRaw("n"), std::nullopt);
    EXPECT_EQ(Longitude::referenceFromRaw("W"), Longitude::Reference::west);
    EXPECT_EQ(Altitude::referenceFromRaw("1"), Altitude::Reference::below);
    EXPECT_EQ(Altitude::rawValue(Altitude::Reference::above), "0");

    EXPECT_EQ(Altitude(-0.0).reference, Altitude::Reference::above);
    EXPECT_EQ(Altitude(-3).reference, Altitude::Reference::below);
    // An altitude keeps its sign in the value as well as in the reference, whereas the degrees of
    // an angle are a magnitude.
    EXPECT_DOUBLE_EQ(Altitude(-3).value, -3);
    EXPECT_EQ(Altitude::fromOptional(std::nullopt), std::nullopt);

    // 0.0 and -0.0 differ in their bits but compare equal, so their hashes must agree too; hashing
    // the raw bytes would let an unordered set hold the same place twice.
    const Coordinate plus(0.0, 1.5), minus(-0.0, 1.5);
    EXPECT_EQ(plus, minus);
    EXPECT_EQ(std::hash<Coordinate>{}(plus), std::hash<Coordinate>{}(minus));
    EXPECT_NE(Coordinate(std::nan(""), 0), Coordinate(std::nan(""), 0));

    // Whole numbers gain ".0", and very small or large ones switch to an exponent: 0.0001 is still
    // written plainly, while 0.00001 and 1e16 are not.
    EXPECT_EQ(Coordinate::zero().description(), "0.0, 0.0");
    EXPECT_EQ(Coordinate(45.5, -6.25).description(), "45.5, -6.25");
    EXPECT_EQ(Coordinate(0.00001, 100).description(), "1e-05, 100.0");
    EXPECT_EQ(Coordinate(0.0001, 1e16).description(), "0.0001, 1e+16");
}

namespace {

// An empty latitude means that the text must be refused as a whole; the longitude is then not
// looked at.
struct ParseCase {
    const char* text;
    std::optional<double> latitude;
    std::optional<double> longitude;
};

void expectCoordinate(const std::optional<Coordinate>& found, const ParseCase& c) {
    if (!c.latitude) {
        EXPECT_EQ(found, std::nullopt) << c.text;
        return;
    }
    // A failed ASSERT returns from this helper only, so the dereferences below are skipped and the
    // caller goes on with its next case.
    ASSERT_TRUE(found) << c.text;
    EXPECT_NEAR(found->latitude.value, *c.latitude, 1e-6) << c.text;
    EXPECT_NEAR(found->longitude.value, *c.longitude, 1e-6) << c.text;
}

} // namespace

TEST(CoordinateParser, ReadsSingleLatitudes) {
    // Minutes count as 1/60 and seconds as 1/3600 of a degree: "S 33 51 54" is -(33 + 51/60 +
    // 54/3600) = -33.865. A signed run of digits is packed degrees and minutes, so "+4530" is
    // 45.5. The letter s depends on its neighbours: after d and m it marks seconds, after bare
    // numbers it means south. A sign and a letter that disagree, as in "-45.5 S", are refused, as
    // are two letters.
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"45,5 N", 45.5},
        {"+ 45.5 S", -45.5},
        {"-45.5 S", std::nullopt},
        {"0.5 S", -0.5},
        {"00.0 N", 0.0},
        {"5", 5.0},
        {"123.5", 123.5},
        {"05", 5.0},
        {"45 30.5 N", 45.508333},
        {"N 45 30,5", 45.508333},
        {"S 33 51 54", -33.865},
        {"N45.5S", std::nullopt},
        {"+45.5", 45.5},
        {"+4530", 45.5},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"45.5°", 45.5},
        {"+\t45.5", std::nullopt},
        {"33°51′54″S", -33.865},
        {"33d 51m 54s", 33.865},
        {"33 51 54s", -33.865},
    };
    for (const auto& [text, expected] : cases) {
        const auto found = CoordinateParser::latitude(text);
        if (!expected) {
            EXPECT_EQ(found, std::nullopt) << text;
            continue;
        }
        ASSERT_TRUE(found) << text;
        EXPECT_NEAR(found->value, *expected, 1e-6) << text;
    }
    // The result is -(7 + 39.6/60)/60 = -0.127667; with zero degrees, the letter W alone carries
    // the sign.
    EXPECT_NEAR(CoordinateParser::longitude("W 0° 07' 39.6 sec")->value, -0.127667, 1e-6);
    EXPECT_NEAR(*CoordinateParser::latitudeFromDDMMmmmString("-45 30.5"), -44.491667, 1e-6);
}

TEST(CoordinateParser, ReadsCoordinatesOfEveryFamily) {
    // Out-of-range pairs such as "91, 0" are read as they stand, so callers that need a real place
    // must check the range. Four bare numbers split into two pairs: "45 30 9 12" is 45 + 30/60 and
    // 9 + 12/60. In "45,5,9,2" the outer commas are decimal signs and the middle one separates.
    // Signed packed digits are split by length: "+453000.5" is 45° 30' 0.5", hence 45.500139. An
    // altitude after the pair is dropped.
    const std::vector<ParseCase> cases{
        {"45.5 6.5", 45.5, 6.5},
        {"45.5;6.5", 45.5, 6.5},
        {"45.5,6.5", 45.5, 6.5},
        {"N45.5 E6.5", 45.5, 6.5},
        {"45.5°N, 6.5°W", 45.5, -6.5},
        {"S45.5 6.5W", -45.5, -6.5},
        {"45, 9", 45.0, 9.0},
        {"5 9", 5.0, 9.0},
        {"91, 0", 91.0, 0.0},
        {"N 45° 30' 00.0\", E 6° 30' 00.0\"", 45.5, 6.5},
        {"45° 30' 15 sec N, 6° 10' 05 sec E", 45.504167, 6.168056},
        {"45° 30' 15 sec N, 6° 10' 5 sec E", 45.504167, 6.168056},
        {"n 45 deg 30 min 15 sec, e 6 deg 10 min 05 sec", 45.504167, 6.168056},
        {"91.5, 181.5", 91.5, 181.5},
        {"99.99 999.99", 99.99, 999.99},
        {"+45.5+006.5/", 45.5, 6.5},
        {"+45.5+006.5", 45.5, 6.5},
        {"+45.5+006.5+100/", 45.5, 6.5},
        {"+45.5-073.25CRSWGS_84/", 45.5, -73.25},
        {"+45.5 +006.5/", std::nullopt, std::nullopt},
        {"+4530+00630/", 45.5, 6.5},
        {"+453000.5+0063000.5/", 45.500139, 6.500139},
        {"S 33° 51.900', E 151° 12.600'", -33.865, 151.21},
        {"45.5N9.2E", 45.5, 9.2},
        {"45.5-9.2", 45.5, -9.2},
        {"45°9°", 45.0, 9.0},
        {"45.5. 9.2", 45.5, 9.2},
        {"45,5,9,2", 45.5, 9.2},
        {"45,5; 9,2", 45.5, 9.2},
        {"45.4642,9.19", 45.4642, 9.19},
        {"45 30 9 12", 45.5, 9.2},
        {"48°51′29.9″N 2°17′40.2″E", 48.858306, 2.294500},
        {"48° 51′ 29.9″ N, 2° 17′ 40.2″ E", 48.858306, 2.294500},
        {"48°51’29,9”N, 2°17’40,2”E", 48.858306, 2.294500},
        {"48°51.4983′N 2°17.67′E", 48.858305, 2.2945},
        {"48d51m29.9s N 2d17m40.2s E", 48.858306, 2.294500},
        {"48d51m29.9s 2d17m40.2s", 48.858306, 2.294500},
        {"33d51m54s S, 151d12m36s E", -33.865, 151.21},
        {"33 51 54s 151 12 36e", -33.865, 151.21},
        {"S 33° 51′ 54″, W 151° 12′ 36″", -33.865, -151.21},
        // As encyclopaedias print them: slashes between the halves, or between forms of the same place.
        {"48°51′29.9″N / 2°17′40.2″E", 48.858306, 2.294500},
        {"48 51 29.9 N / 2 17 40.2 E", 48.858306, 2.294500},
        {"48°51′29.9″N/2°17′40.2″E", 48.858306, 2.294500},
        {"48°51′29.9″N 2°17′40.2″E / 48.858306; 2.294500", 48.858306, 2.294500},
        {"48°51′29.9″N / 2°17′40.2″E / 48.858306; 2.294500", 48.858306, 2.294500},
        {"48°51′29.9″N 2°17′40.2″E\xEF\xBB\xBF / \xEF\xBB\xBF"
         "48.858306°N 2.294500°E\xEF\xBB\xBF / "
         "\xEF\xBB\xBF"
         "48.858306; 2.294500",
         48.858306, 2.294500},
        {"33°51′54″S 151°12′36″E\u00a0/\u00a0-33.865; 151.21", -33.865, 151.21},
        {"45 30 / 6 15", 45.5, 6.25},
        {"45.5 / 6.5", 45.5, 6.5},
        // Forms of two places, a half alone, a blank part, parts that do not read.
        {"48°51′29.9″N 2°17′40.2″E / 45.5; 6.5", std::nullopt, std::nullopt},
        {"48°51′29.9″N / ", std::nullopt, std::nullopt},
        {"48°51′29.9″N / / 2°17′40.2″E", std::nullopt, std::nullopt},
        {"48°51′29.9″N / Paris", std::nullopt, std::nullopt},
        {"12/05/2024", std::nullopt, std::nullopt},
        {"2°17′40.2″E / 48°51′29.9″N", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
        expectCoordinate(CoordinateParser::coordinate(c.text), c);
    // Called directly, the ISO 6709 readers are strict: a fractional altitude is refused, and a
    // latitude alone must fill the whole text, with no trailing slash or leading space.
    EXPECT_EQ(CoordinateParser::coordinateFromISO6709String("+45.5+006.5+100.5/"), std::nullopt);
    EXPECT_TRUE(CoordinateParser::latitudeFromISO6709String("+45.5"));
    EXPECT_FALSE(CoordinateParser::latitudeFromISO6709String("+45.5/"));
    EXPECT_FALSE(CoordinateParser::latitudeFromISO6709String(" +45.5"));
}

TEST(CoordinateParser, SurvivesNastyInput) {
    // These inputs have no expected position; the calls have to return without crashing or
    // hanging. Long runs of digits, spaces and slashes would expose a reader whose time or stack
    // use explodes with length, and the stray bytes are not valid UTF-8.
    const std::vector<std::string> nasty{
        std::string(10000, '1'),
        std::string(5000, ' ') + "x",
        std::string(250, ' ') + "x",
        std::string(120, ' ') + "1 " + std::string(120, ' '),
        "+" + std::string(3000, '9') + "/",
        "N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N N 1",
        "\xff\xfe\xfd",
        "45.5\0006.5",
        "1e400 2e400",
        "nan nan",
        "--45.5",
        "45..5 6..5",
        std::string(200, '/'),
        "1/2/3/4/5/6/7/8/9/10/11/12/13/14/15/16/17/18/19/20/21/22/23/24/25/26/27/28/29/30",
        "45 / 6 / 45 / 6 / 45 / 6",
        "/48.8583, 2.2945",
        "48.8583, 2.2945/",
        "\xEF\xBB\xBF/\xEF\xBB\xBF",
        "48°51′29.9″N / \xff\xfe",
    };
    for (const auto& text : nasty) {
        const auto coordinate = CoordinateParser::coordinate(text);
        // A result is allowed but not required. If there is one, its latitude must be finite: ten
        // thousand digits, or 1e400, exceed the largest double of about 1.8e308.
        if (coordinate) {
            EXPECT_TRUE(std::isfinite(coordinate->latitude.value)) << text.substr(0, 40);
        }
        // Both results are dropped because returning at all is the check.
        CoordinateParser::latitude(text);
        CoordinateParser::longitude(text);
    }
    // One number, or digits with nothing between them, is never split into a latitude and a longitude.
    const std::vector<std::string> oneNumber{
        "45",        "48.8583",  "45.9",      "45,9", "-48.8583", "+48.8583", "4530",  "453012",  "45.5 N",
        "N 48.8583", "48.8583°", " 48.8583 ", "45,5", "1234567",  "00",       "45.5.", "4530.5N",
    };
    // "45,9" without a space is one number with a decimal comma, while "45, 9" in the earlier test
    // is a pair. "4530.5N" is likewise one latitude, in packed degrees and minutes.
    for (const auto& text : oneNumber) {
        const auto found = CoordinateParser::coordinate(text);
        EXPECT_FALSE(found) << text << " reads as " << (found ? found->description() : "");
    }
}

TEST(CoordinateWriter, WritesTheEightFormsWithDefaults) {
    // By default, degrees get five decimals, minutes three and seconds one. Minutes and seconds
    // are padded to two whole digits, degrees are not.
    const CoordinateWriter w;
    const Coordinate c(45.5, 6.5), sydney(-33.865, 151.21);
    EXPECT_EQ(w.DDddddd(c), "45.50000°, 6.50000°");
    EXPECT_EQ(w.DDddddd(sydney), "-33.86500°, 151.21000°");
    EXPECT_EQ(w.preDDddddd(c), "N 45.50000°, E 6.50000°");
    EXPECT_EQ(w.postDDddddd(c), "45.50000° N, 6.50000° E");
    EXPECT_EQ(w.preDDMMmmm(c), "N 45° 30.000', E 6° 30.000'");
    EXPECT_EQ(w.preDDMMmmm(sydney), "S 33° 51.900', E 151° 12.600'");
    EXPECT_EQ(w.postDDMMmmm(c), "45° 30.000' N, 6° 30.000' E");
    EXPECT_EQ(w.preDDMMSSs(c), "N 45° 30' 00.0\", E 6° 30' 00.0\"");
    EXPECT_EQ(w.postDDMMSSs(c), "45° 30' 00.0\" N, 6° 30' 00.0\" E");
    // This form ignores the default of no padding: it has two whole digits for latitude, three for
    // longitude and a sign on both, since the sign is what separates the halves.
    EXPECT_EQ(w.iso6709(c), "+45.50000+006.50000/");
    EXPECT_EQ(w.iso6709(sydney), "-33.86500+151.21000/");
    // 0.1276667 × 60 is 7.660002 minutes, and 0.660002 × 60 is 39.6 seconds.
    EXPECT_EQ(w.preDDMMSSs(Coordinate(0, -0.1276667)), "N 0° 00' 00.0\", W 0° 07' 39.6\"");
    // The minus survives rounding to zero, while an exact minus zero is written without one.
    EXPECT_EQ(w.DDddddd(Latitude(-0.000001)), "-0.00000°");
    EXPECT_EQ(w.DDddddd(Latitude(-0.0)), "0.00000°");
}

TEST(CoordinateWriter, RoundsThenCarriesThenPads) {
    const CoordinateWriter w;
    // Padding is applied to the rounded number: 9.999996 becomes 10.00000 and needs no leading
    // zero. Padding by the unrounded value would give "+010.00000".
    EXPECT_EQ(w.iso6709(Coordinate(9.999996, 99.999996)), "+10.00000+100.00000/");
    // 59.999994 minutes round to 60.000, which must become a full degree and zero minutes.
    EXPECT_EQ(w.preDDMMmmm(Latitude(45.9999999)), "N 46° 00.000'");
    // The carry can run through two levels: 59.96 seconds round to 60.0, that makes 60 minutes,
    // and those make 46 degrees. With 10 minutes, as in the next case, it stops at 11.
    EXPECT_EQ(w.preDDMMSSs(Latitude(45 + 59.0 / 60 + 59.96 / 3600)), "N 46° 00' 00.0\"");
    EXPECT_EQ(w.preDDMMSSs(Latitude(45 + 10.0 / 60 + 59.96 / 3600)), "N 45° 11' 00.0\"");
    EXPECT_EQ(w.postDDMMSSs(Latitude(89.99999999)), "90° 00' 00.0\" N");
    CoordinateWriter padded;
    padded.latitudePadding = 2;
    EXPECT_EQ(padded.DDddddd(Latitude(9.999996)), "10.00000°");
}

TEST(CoordinateWriter, HonoursItsSettings) {
    CoordinateWriter w;
    w.displaysSymbol = true;
    EXPECT_EQ(w.DDddddd(Coordinate(45.5, -6.5)), "+45.50000°, -6.50000°");
    // The plus goes on minutes as well as degrees, even beside a letter.
    EXPECT_EQ(w.preDDMMmmm(Coordinate(45.5, 6.5)), "N +45° +30.000', E +6° +30.000'");

    CoordinateWriter bare;
    // Without separators the plain form has no mark between its halves, whereas in the lettered
    // form the E still shows where the longitude starts.
    bare.displaysSpaces = bare.displaysUnits = bare.displaysSeparator = false;
    EXPECT_EQ(bare.DDddddd(Coordinate(45.5, 6.5)), "45.500006.50000");
    EXPECT_EQ(bare.preDDMMSSs(Coordinate(45.5, 6.5)), "N453000.0E63000.0");

    CoordinateWriter noUnits;
    noUnits.displaysUnits = false;
    EXPECT_EQ(noUnits.preDDMMSSs(Coordinate(45.5, 6.5)), "N 45 30 00.0, E 6 30 00.0");
    EXPECT_EQ(noUnits.postDDMMSSs(Coordinate(45.5, 6.5)), "45 30 00.0 N, 6 30 00.0 E");

    CoordinateWriter p;
    p.latitudePadding = 2;
    p.longitudePadding = 3;
    p.latitudePrecision = 2;
    p.longitudePrecision = 0;
    p.numberComma = ",";
    const Coordinate c(5.5, -6.5);
    // With no decimals, the tie 6.5 goes to the even 6 and the point is dropped. The precisions
    // shape decimal degrees and the ISO form; the form with seconds takes only the padding and
    // still shows 00.0.
    EXPECT_EQ(p.DDddddd(c), "05.50°, -006°");
    EXPECT_EQ(p.preDDMMSSs(c), "N 05° 30' 00.0\", W 006° 30' 00.0\"");
    EXPECT_EQ(p.iso6709(c), "+05.50-006/");
}

TEST(CoordinateWriter, EveryFormReadsBackThroughTheParser) {
    const CoordinateWriter w;
    using Form = std::string (CoordinateWriter::*)(const Coordinate&) const;
    // Each form with the precision it keeps, in degrees.
    const std::vector<std::pair<Form, double>> forms{
        {&CoordinateWriter::DDddddd, 1e-5},       {&CoordinateWriter::preDDddddd, 1e-5},
        {&CoordinateWriter::postDDddddd, 1e-5},   {&CoordinateWriter::preDDMMmmm, 1e-5},
        {&CoordinateWriter::postDDMMmmm, 1e-5},   {&CoordinateWriter::preDDMMSSs, 1.5e-5},
        {&CoordinateWriter::postDDMMSSs, 1.5e-5}, {&CoordinateWriter::iso6709, 1e-5},
    };
    // The fixed seed gives the same points on every run with a given standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> latitudes(-90, 90), longitudes(-180, 180);
    // The fixed points cover both zeros, the limits of the range, values that round up into the
    // next degree and values that round to zero with a minus. With the random ones, that is 2008
    // points in eight forms each.
    std::vector<Coordinate> coordinates{{0, 0},
                                        {-0.0, -0.0},
                                        {90, 180},
                                        {-90, -180},
                                        {9.999996, 99.999996},
                                        {-0.000001, 0.000004},
                                        {45.9999999, -6.9999999},
                                        {89.99999999, 179.99999999}};
    for (int i = 0; i < 2000; ++i)
        coordinates.emplace_back(latitudes(random), longitudes(random));
    for (const auto& c : coordinates)
        for (size_t f = 0; f < forms.size(); ++f) {
            // The member pointer type takes a Coordinate, which selects the overload for a whole
            // position over the one for a single latitude.
            const auto text = (w.*forms[f].first)(c);
            const auto read = CoordinateParser::coordinate(text);
            ASSERT_TRUE(read) << "form " << f << ": " << text;
            // The tolerances follow from the last digit written: half of 0.00001° is 0.000005°,
            // half of 0.001' is about 0.0000083°, and half of 0.1" is about 0.0000139°, which is
            // why the forms with seconds get 1.5e-5.
            EXPECT_NEAR(read->latitude.value, c.latitude.value, forms[f].second) << text;
            EXPECT_NEAR(read->longitude.value, c.longitude.value, forms[f].second) << text;
        }
}
