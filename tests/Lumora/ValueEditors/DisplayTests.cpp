/*
 * Checks how tag values turn into text for display, and how typed text turns back into numbers
 * within the bounds of the tag. Dates, numbers, exposure times, yes or no, countries, word lists
 * and the tag search are covered, largely by tables of cases run through a loop. The texts depend
 * on zone and locale, so the fixture sets both in the environment, and single tests override the
 * locale on a formatter or write the date and time styles to the user defaults. Generic items show
 * what the type alone decides; named tags are used where the tag itself matters, as with
 * coordinates.
 */
#include "Lumora/Kestrel/Core/NumberFormatter.hpp"
#include "Lumora/Kestrel/Views/NumberFormatterValidator.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagItem+Display.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Number = NumberFormatter::Number;

// The name is the same for each type, so a difference between two results comes from the type
// alone.
TagItem ofType(TagType type) {
    return TagItem(0, TagName("Test", "Tag"), type, {}, 0, false, true, false, false, false, "Test", "Tag", {});
}

// A missing text counts as not containing the part. An EXPECT_FALSE on it would therefore pass
// with no text at all, which is why the tests first check that there is a text or that it contains
// something.
bool contains(const std::optional<std::string>& text, const std::string& part) {
    return text && text->find(part) != std::string::npos;
}

class Display : public ::testing::Test {
protected:
    // Paris is at +01:00 in winter and +02:00 in summer, so a value wrongly converted from UTC or
    // from another offset shows a different hour.
    const testsupport::ScopedEnvironment zone{"TZ", "Europe/Paris"};
    // Gives the month as Jun, the 12-hour clock, commas between thousands and a decimal point, all
    // of which the expected texts rely on.
    const testsupport::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
};

TEST_F(Display, DatesShowTheUserStylesOfTheTypesParts) {
    struct Case {
        TagType type;
        const char* value;
        bool date;
        bool time;
    };
    // The two flags say which parts must appear and, when false, which must not. The type called
    // date still shows a time: 2021:06:15 10:30:00 gives both parts.
    const std::vector<Case> cases{
        {TagType::partialtime, "10:30:00", false, true},
        {TagType::digitstime, "10:30:00", false, true},
        {TagType::digitsdate, "2021:06:15", true, false},
        {TagType::partialdate, "2021:06:15", true, false},
        {TagType::datetimez, "2021:06:15 10:30:00+02:00", true, true},
        {TagType::datetime, "2021:06:15 10:30:00", true, true},
        {TagType::date, "2021:06:15 10:30:00", true, true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.value);
        const auto shown = dateDescription(ofType(example.type), std::optional<std::string>(example.value));
        // Asserted rather than expected, because the lines below dereference the text for their
        // messages.
        ASSERT_TRUE(shown);
        EXPECT_EQ(contains(shown, "2021"), example.date) << *shown;
        EXPECT_EQ(contains(shown, "Jun"), example.date) << *shown;
        EXPECT_EQ(contains(shown, "10:30:00"), example.time) << *shown;
    }
    // On that day Paris clocks go from 02:00 to 03:00, so a detour through a local moment would
    // move the hour.
    const auto skipped = dateDescription(ofType(TagType::datetime), std::optional<std::string>("2024:03:31 02:30:00"));
    EXPECT_TRUE(contains(skipped, "2:30:00")) << "a time Paris skips, as it is: " << skipped.value_or("none");
    // A date with its own offset shows its own clock, not Paris's (+02:00 in May) nor UTC's.
    const auto zoned =
        dateDescription(TagItems::itemXMPDateCreated(), std::optional<std::string>("2015:05:01 03:11:11.311+01:00"));
    // The same moment is 4:11:11 in Paris and 2:11:11 in UTC, so 3:11:11 can only come from the
    // value's own offset.
    EXPECT_TRUE(contains(zoned, "3:11:11")) << zoned.value_or("none");
    EXPECT_FALSE(contains(zoned, "4:11:11")) << zoned.value_or("none");
    // Three ways to get no description: a text that is no date, no date at all, and a readable
    // date in a tag whose type is not a date type.
    EXPECT_EQ(dateDescription(ofType(TagType::datetime), std::optional<std::string>("not a date")), std::nullopt);
    EXPECT_EQ(dateDescription(ofType(TagType::datetime), std::optional<platform::Date>()), std::nullopt);
    EXPECT_EQ(dateDescription(ofType(TagType::string), std::optional<std::string>("2021:06:15")), std::nullopt);

    // Read at every call: the short styles, then none.
    UserDefaultsKeys::generalUserChoiceDateStyle().write(DateStyleGeneralUserChoice::short_);
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::short_);
    const auto item = TagItems::itemEXIFDateTimeOriginal();
    const auto shortly = dateDescription(item, std::optional<std::string>("2021:06:15 10:30:00"));
    EXPECT_TRUE(contains(shortly, "6/15/21")) << shortly.value_or("none");
    EXPECT_TRUE(contains(shortly, "10:30")) << shortly.value_or("none");
    // The short time style drops the seconds which the loop above still found.
    EXPECT_FALSE(contains(shortly, "10:30:00")) << shortly.value_or("none");
    UserDefaultsKeys::generalUserChoiceDateStyle().write(DateStyleGeneralUserChoice::none);
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::none);
    // With both styles off the result is an empty text and not a missing one, since the value
    // could be read.
    EXPECT_EQ(dateDescription(item, std::optional<std::string>("2021:06:15 10:30:00")), "");
}

// A time of day with its own offset reads on its own clock, not converted to the user's zone (Paris here).
TEST_F(Display, TimesOfDayShowOnTheirOwnClock) {
    // Written here instead of relying on what the key holds, as the dates test sets the same key
    // to none.
    UserDefaultsKeys::generalUserChoiceTimeStyle().write(TimeStyleGeneralUserChoice::medium);
    // 02:11:11+05:00 is 21:11:11 in UTC, so a conversion to Paris would show a late evening hour.
    // 23:37:53 reads 11:37:53 because of the 12-hour clock, and noon keeps its 12.
    const std::pair<const char*, const char*> cases[] = {
        {"02:11:11+05:00", "2:11:11"},
        {"06:29:23-06:29", "6:29:23"},
        {"23:37:53-04:00", "11:37:53"},
        {"12:00:00", "12:00:00"},
    };
    for (const auto& [value, shown] : cases) {
        const auto text = dateDescription(TagItems::itemIPTCTimeCreated(), std::optional<std::string>(value));
        EXPECT_TRUE(contains(text, shown)) << value << " shows " << text.value_or("none");
    }
}

TEST_F(Display, NumberFormattersOfTheTypesBoundsAndFractionDigits) {
    struct Case {
        TagType type;
        bool floats;
        std::optional<Number> minimum;
        std::optional<Number> maximum;
    };
    // Widened to double, so the limits of both floating types can be held in the same Number.
    const double floatMax = std::numeric_limits<float>::max();
    const double doubleMax = std::numeric_limits<double>::max();
    // Some rows do not follow from the type's name: int32urev and var_int16u allow fractions
    // although their bounds are whole, and integer reaches down to the 64-bit minimum but up only
    // to 2147483647. A type that is no number, such as string, has no bounds.
    const std::vector<Case> cases{
        {TagType::int8u, false, int64_t(0), int64_t(255)},
        {TagType::int16s, false, int64_t(-32768), int64_t(32767)},
        {TagType::int32u, false, int64_t(0), int64_t(4294967295)},
        {TagType::int32urev, true, int64_t(0), int64_t(4294967295)},
        {TagType::var_int16u, true, int64_t(0), int64_t(65535)},
        {TagType::integer, false, std::numeric_limits<int64_t>::min(), int64_t(2147483647)},
        {TagType::int64u, false, int64_t(0), std::numeric_limits<uint64_t>::max()},
        {TagType::rational32u, true, 0.0, floatMax},
        {TagType::rational64u, true, 0.0, doubleMax},
        {TagType::double_, true, -doubleMax, doubleMax},
        {TagType::string, true, std::nullopt, std::nullopt},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(rawValue(example.type)));
        const auto formatter = numberFormatter(ofType(example.type));
        EXPECT_EQ(formatter.allowsFloats, example.floats);
        // At least two and at most eight fraction digits where fractions are allowed, so 2.5 is
        // written 2.50 and a third is cut off after eight threes.
        EXPECT_EQ(formatter.minimumFractionDigits, example.floats ? 2 : 0);
        EXPECT_EQ(formatter.maximumFractionDigits, example.floats ? 8 : 0);
        ASSERT_EQ(formatter.minimum.has_value(), example.minimum.has_value());
        ASSERT_EQ(formatter.maximum.has_value(), example.maximum.has_value());
        // Each row has both bounds or neither, and the assertions above tie the formatter to the
        // row, so checking the minimum is enough before all four values are dereferenced.
        if (example.minimum) {
            // Compared as doubles, so a bound may be held in another number type than the row's.
            // Above 2 to the power of 53 a double cannot tell neighbours apart; the exact limits
            // are checked by the next test.
            EXPECT_EQ(NumberFormatter::doubleValue(*formatter.minimum), NumberFormatter::doubleValue(*example.minimum));
            EXPECT_EQ(NumberFormatter::doubleValue(*formatter.maximum), NumberFormatter::doubleValue(*example.maximum));
        }
    }
}

TEST_F(Display, WholeNumbersAreReadAndBoundedExactlyUpToTheSixtyFourBitLimits) {
    struct Case {
        TagType type;
        const char* text;
        std::optional<Number> number;
    };
    // The limits come in pairs, the last number accepted and the first one refused.
    // 18446744073709551615 as a double would round to 18446744073709551616, so telling these two
    // apart takes whole-number arithmetic. 201.00000000 passes for a whole type because its
    // fraction is zero, while 1.5 does not. Exponents are refused in typed text, so 1e3 is no
    // number here.
    const std::vector<Case> cases{
        {TagType::int8u, "200", int64_t(200)},
        {TagType::int8u, "255", int64_t(255)},
        {TagType::int8u, "256", std::nullopt},
        {TagType::int8u, "-1", std::nullopt},
        {TagType::int8u, "1.5", std::nullopt},
        {TagType::int8u, "201.00000000", int64_t(201)},
        {TagType::int8u, " 7 ", int64_t(7)},
        {TagType::int8u, "x", std::nullopt},
        {TagType::int8u, "", std::nullopt},
        {TagType::int16u, "65,535", int64_t(65535)},
        {TagType::int64u, "18446744073709551615", std::numeric_limits<uint64_t>::max()},
        {TagType::int64u, "18446744073709551616", std::nullopt},
        {TagType::int64s, "9223372036854775807", std::numeric_limits<int64_t>::max()},
        {TagType::int64s, "9223372036854775808", std::nullopt},
        {TagType::int64s, "-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {TagType::int64s, "-9223372036854775809", std::nullopt},
        {TagType::integer, "2147483647", int64_t(2147483647)},
        {TagType::integer, "2147483648", std::nullopt},
        {TagType::integer, "-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {TagType::rational64u, "2.5", 2.5},
        {TagType::rational64u, "-0.5", std::nullopt},
        {TagType::rational64u, "1e3", std::nullopt},
        {TagType::int32urev, "1.25", 1.25},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(std::string(rawValue(example.type)) + " " + example.text);
        EXPECT_EQ(numberFormatter(ofType(example.type)).number(example.text), example.number);
    }
}

// A latitude or longitude typed lies on the globe: the field takes no number beyond.
TEST_F(Display, TypedCoordinatesLieOnTheGlobe) {
    // The limits depend on the tag and not only on the globe: the EXIF latitude takes no sign, so
    // -5 is refused, while the XMP latitude goes down to -90. Altitude is not held to these
    // limits, and 9000 passes.
    const struct {
        const TagItem& item;
        const char* text;
        std::optional<NumberFormatter::Number> number;
    } cases[] = {
        {TagItems::itemEXIFGPSLatitude(), "90", 90.0},
        {TagItems::itemEXIFGPSLatitude(), "95", std::nullopt},
        {TagItems::itemEXIFGPSLatitude(), "-5", std::nullopt},
        {TagItems::itemEXIFGPSLongitude(), "180", 180.0},
        {TagItems::itemEXIFGPSLongitude(), "180.5", std::nullopt},
        {TagItems::itemXMPGPSLatitude(), "-90", -90.0},
        {TagItems::itemXMPGPSLatitude(), "-95", std::nullopt},
        {TagItems::itemXMPGPSLongitude(), "-181", std::nullopt},
        {TagItems::itemEXIFGPSAltitude(), "9000", 9000.0},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.item.name.rawValue() + " " + example.text);
        auto formatter = numberFormatter(example.item);
        // Fixes the decimal point for this formatter, whatever locale the environment names.
        formatter.localeName = "C";
        const auto number = formatter.number(example.text);
        // Once both sides agree on having a number, the check of one below covers the dereference
        // of the other.
        ASSERT_EQ(number.has_value(), example.number.has_value());
        if (number) {
            EXPECT_EQ(NumberFormatter::doubleValue(*number), NumberFormatter::doubleValue(*example.number));
        }
    }
}

// A number in the tool's decimal notation is shown with every digit it has, and read back with the digits typed.
TEST_F(Display, DecimalTextsKeepTheirDigitsBothWays) {
    // The English formatter starts as a copy of the German one, so the two differ in their locale
    // name alone.
    auto german = numberFormatter(ofType(TagType::rational64s));
    german.localeName = "de_DE";
    auto english = german;
    english.localeName = "en_US";
    const auto whole = numberFormatter(ofType(TagType::int64u));
    // The input is the tool's notation, not the locale's, so 2,5 is refused even though output may
    // use commas. Digits beyond the formatter's limit of eight are kept, as in 0.3333333333, and
    // short fractions are filled up to two, as in 7.00. The 24 whole digits of
    // 123456789012345678901234.5 would not survive a double, so they have to be handled as text.
    // Exponents are written out: 1.5e-05 becomes 0.000015.
    const std::vector<std::tuple<const NumberFormatter*, const char*, std::optional<std::string>>> shown{
        {&english, "0.3333333333", "0.3333333333"},
        {&english, "0.0001220703125", "0.0001220703125"},
        {&english, "3443.946188", "3,443.946188"},
        {&german, "3443.946188", "3.443,946188"},
        {&german, "-0.3333333333", "-0,3333333333"},
        {&english, "2.5", "2.50"},
        {&english, "2.50000000", "2.50"},
        {&english, "7", "7.00"},
        {&english, "1.5e-05", "0.000015"},
        {&english, "-2.5E+3", "-2,500.00"},
        {&english, "123456789012345678901234.5", "123456789012345678901234.50"},
        {&english, "1e401", std::nullopt},
        {&english, "2,5", std::nullopt},
        {&english, "0x10", std::nullopt},
        {&english, "", std::nullopt},
        {&whole, "18446744073709551615", "18,446,744,073,709,551,615"},
        {&whole, "12.00", "12"},
        {&whole, "1.5", std::nullopt},
    };
    for (const auto& [formatter, decimal, text] : shown)
        EXPECT_EQ(formatter->decimalString(decimal), text) << formatter->localeName << " " << decimal;
    // The way back from the locale's form: group separators go and the decimal separator becomes a
    // point, but the digits stay as typed, so 1,234.50 keeps its last zero. A bare .5 gains a
    // leading zero, and 12,34 is refused because its comma does not separate thousands.
    const std::vector<std::tuple<const NumberFormatter*, const char*, std::optional<std::string>>> typed{
        {&german, "3.443,946188", "3443.946188"},
        {&german, "-0,3333333333", "-0.3333333333"},
        {&german, "5.6", "5.6"},
        {&english, "1,234.50", "1234.50"},
        {&english, ".5", "0.5"},
        {&english, "12,34", std::nullopt},
        {&whole, "1,000", "1000"},
    };
    for (const auto& [formatter, text, decimal] : typed)
        EXPECT_EQ(formatter->decimalText(text), decimal) << formatter->localeName << " " << text;
}

TEST_F(Display, NumbersAreWrittenWithTheFractionDigitsAndGrouping) {
    const auto whole = numberFormatter(ofType(TagType::int64u));
    EXPECT_EQ(whole.string(std::numeric_limits<uint64_t>::max()), "18,446,744,073,709,551,615");
    // Writing does not apply the bounds: the minimum of int64u is 0, yet -5 is still written.
    EXPECT_EQ(whole.string(int64_t(-5)), "-5");
    const auto real = numberFormatter(ofType(TagType::rational64u));
    EXPECT_EQ(real.string(2.5), "2.50");
    // A double is rounded to the eight digits allowed, unlike a decimal text, which keeps all of
    // its digits.
    EXPECT_EQ(real.string(1.0 / 3), "0.33333333");
    EXPECT_EQ(real.string(1234.0), "1,234.00");
    // NaN has no written form, so there is no text rather than a word for it.
    EXPECT_EQ(real.string(std::nan("")), std::nullopt);
    NumberFormatter german = real;
    german.localeName = "de_DE";
    EXPECT_EQ(german.string(1234.5), "1.234,50");
    // Separators read as a paste reads them: a group separator only between thousands, a lone point that groups
    // none as the decimal point; else no number.
    NumberFormatter english = real;
    english.localeName = "en_US";
    // Under de_DE the digits after a lone point decide: 1.234 has three and reads as 1234, while
    // 12.34 has two and reads as 12.34. 0.5 also reads its point as the decimal one. English gives
    // a lone comma no such second reading, so 5,6 is no number there.
    const std::vector<std::tuple<const NumberFormatter*, const char*, std::optional<Number>>> separators{
        {&german, "1.234,5", 1234.5},
        {&german, "5.6", 5.6},
        {&german, "5,6", 5.6},
        {&german, "1.234", 1234.0},
        {&german, "1.234.567", 1234567.0},
        {&german, "12.34", 12.34},
        {&german, "1.2.3", std::nullopt},
        {&german, "1.234,5.6", std::nullopt},
        {&german, "5.6,1", std::nullopt},
        {&german, "0.5", 0.5},
        {&german, "1.", 1.0},
        {&english, "1,234.5", 1234.5},
        {&english, "5,6", std::nullopt},
        {&english, "5.6", 5.6},
        {&english, "12,34", std::nullopt},
    };
    for (const auto& [formatter, text, number] : separators)
        EXPECT_EQ(formatter->number(text), number) << formatter->localeName << " " << text;

    // What a field checks as the user types.
    NumberFormatterValidator bytes(numberFormatter(ofType(TagType::int8u)));
    // The three validators differ in what decides the cases below: bytes are whole and not
    // negative, reals take a fraction but no sign, and shorts are whole with a sign.
    NumberFormatterValidator reals(numberFormatter(ofType(TagType::rational64u)));
    NumberFormatterValidator shorts(numberFormatter(ofType(TagType::int16s)));
    struct Case {
        const QValidator& validator;
        const char* text;
        QValidator::State state;
    };
    // Intermediate means that more typing can still make the text valid, so the field must let it
    // stand. A lone minus is such a start only where the minimum is negative, which makes it
    // Intermediate for shorts and Invalid for reals. 300 is Invalid at once, as further digits
    // only take it further above 255.
    const std::vector<Case> cases{
        {bytes, "", QValidator::Intermediate},   {bytes, "25", QValidator::Acceptable},
        {bytes, "255", QValidator::Acceptable},  {bytes, "300", QValidator::Invalid},
        {bytes, "1.", QValidator::Invalid},      {bytes, "1.5", QValidator::Invalid},
        {bytes, "a", QValidator::Invalid},       {reals, "1.", QValidator::Acceptable},
        {reals, ".", QValidator::Intermediate},  {reals, "1.5", QValidator::Acceptable},
        {reals, "-2", QValidator::Invalid},      {reals, "-", QValidator::Invalid},
        {shorts, "-", QValidator::Intermediate}, {shorts, "-5", QValidator::Acceptable},
        {shorts, "-.", QValidator::Invalid},
    };
    for (const auto& example : cases) {
        QString text(example.text);
        // QValidator::validate takes text and cursor position by non-const reference, so both need
        // to be variables. The cursor stands at the end, as after typing.
        int position = static_cast<int>(text.size());
        EXPECT_EQ(example.validator.validate(text, position), example.state) << example.text;
    }
    // The validator's own range repeats the bounds of the formatter it was made from.
    EXPECT_EQ(bytes.top(), 255);
    EXPECT_EQ(bytes.bottom(), 0);
}

TEST_F(Display, FractionsNumbersYesNoCountriesAndWords) {
    // An exposure time as the tool prints it: 1 / N below a quarter of a second, never a fraction of a rounded
    // number, else the seconds.
    const auto speed = TagItems::itemEXIFExposureTime();
    const auto shutter = TagItems::itemEXIFShutterSpeedValue();
    // The denominator is one divided by the value, rounded: 1 / 0.0330390620417087 is about 30.27
    // and shows as 1 / 30, and 1 / 0.0129841 is about 77.02 and shows as 1 / 77. 0.3333333333 is
    // above a quarter, so it shows as seconds with eight digits. Seconds are not filled up to two
    // digits, so 0.5 and 2 stay short.
    const std::vector<std::tuple<const TagItem*, const char*, std::optional<std::string>>> speeds{
        {&speed, "0.004", "1 / 250"},
        {&speed, "1/250", "1 / 250"},
        {&shutter, "0.0333333333333333", "1 / 30"},
        {&shutter, "0.0330390620417087", "1 / 30"},
        {&shutter, "0.0499243", "1 / 20"},
        {&shutter, "0.0129841", "1 / 77"},
        {&shutter, "0.600000002065387", "0.6"},
        {&speed, "0.5", "0.5"},
        {&speed, "0.3333333333", "0.33333333"},
        {&speed, "2", "2"},
        {&speed, "fast", std::nullopt},
    };
    for (const auto& [item, value, shown] : speeds)
        EXPECT_EQ(fractionDescription(*item, std::string(value)), shown) << value;
    EXPECT_EQ(numberDescription(TagItems::itemEXIFApertureValue(), std::string("2.5")), "2.50");
    {
        // Under a German locale a coordinate shows with a point, as the file list, the map and the location
        // sheets show it; other numbers in the locale's form.
        const testsupport::ScopedEnvironment locale("LC_ALL", "de_DE.UTF-8");
        EXPECT_EQ(numberDescription(TagItems::itemEXIFGPSLatitude(), std::string("46.201")), "46.201");
        // The coordinate is still filled up to two fraction digits; only the separator does not
        // follow the locale.
        EXPECT_EQ(numberDescription(TagItems::itemEXIFGPSDestLongitude(), std::string("7.5")), "7.50");
        // The same aperture value gave 2.50 just before this block, so the locale is looked up
        // when the description is made.
        EXPECT_EQ(numberDescription(TagItems::itemEXIFApertureValue(), std::string("2.5")), "2,50");
    }
    EXPECT_EQ(numberDescription(TagItems::itemIPTCBitsPerComponent(), std::string("200")), "200");
    EXPECT_EQ(numberDescription(TagItems::itemIPTCBitsPerComponent(), std::string("many")), std::nullopt);

    const auto marked = TagItems::itemXMPMarked();
    for (const char* yes : {"Yes", "1", "true", "y"})
        EXPECT_EQ(booleanDescription(marked, std::string(yes)), "Yes") << yes;
    // A number other than 1 is no yes, and neither is an empty text.
    for (const char* no : {"No", "0", "2", ""})
        EXPECT_EQ(booleanDescription(marked, std::string(no)), "No") << no;
    // No value at all also reads as No, so the caller gets a text here and not a missing one.
    EXPECT_EQ(booleanDescription(marked, std::nullopt), "No");

    const auto country = TagItems::itemIPTCCountry_PrimaryLocationCode();
    // The text in brackets is the value exactly as given, whether it has three letters, two small
    // letters or digits; only the name in front is looked up.
    EXPECT_EQ(countryDescription(country, std::string("FRA")), "France (FRA)") << "the code as held";
    EXPECT_EQ(countryDescription(country, std::string("JPN")), "Japan (JPN)");
    EXPECT_EQ(countryDescription(country, std::string("fr")), "France (fr)");
    EXPECT_EQ(countryDescription(country, std::string("250")), "France (250)") << "the converter reads all codes";
    // A code that stands for no country gives no description, so the name is not made up from the
    // code.
    EXPECT_EQ(countryDescription(country, std::string("XQZ")), std::nullopt);

    const auto keywords = TagItems::itemIPTCKeywords();
    // Spaces around a part are dropped, but an empty part between two commas is kept as an entry
    // of its own.
    EXPECT_EQ(stringListValue(keywords, std::string("a , b,c")), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(stringListValue(keywords, std::string("a,,b")), (std::vector<std::string>{"a", "", "b"}));
    // An empty value is no list at all, not a list with one empty word.
    EXPECT_EQ(stringListValue(keywords, std::string("")), std::nullopt);
    EXPECT_EQ(stringListValue(TagItems::itemEXIFArtist(), std::string("a,b")), std::nullopt) << "no list";
}

TEST_F(Display, TagsAreFoundByDisplayNameThenByTagName) {
    const auto make = TagItems::itemEXIFMake();
    // The words are matched in the order given and without regard to case: exif then make finds
    // EXIF:Make, make then exif does not.
    EXPECT_TRUE(searches(make, {"exif", "make"}));
    EXPECT_TRUE(searches(make, {"EXIF:Make"}));
    // With no words there is nothing to rule a tag out, so an empty search keeps it.
    EXPECT_TRUE(searches(make, {}));
    EXPECT_FALSE(searches(make, {"make", "exif"}));
    EXPECT_FALSE(searches(make, {"model"}));
}

} // namespace
