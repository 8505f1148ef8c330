/*
 * Checks that DateTimeValueConverter reads loosely shaped date texts and writes them in a tag's
 * format. Most tests run once per time zone, because texts without a zone are read and written on
 * the process's clock while texts with one must not be affected by it. The catalogue test goes
 * further and looks up the converter of real tags, comparing the tag's format with the text kept
 * on import. The last test feeds in oversized and malformed input.
 */
#include "Corvane/Kit/Sources/Converters/DateTimeValueConverter.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Platform/DateFormatter.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The parameter is a zone name. Members are initialised in declaration order, so TZ is already set
// when the two converters are built, and it is restored only after they are destroyed.
class DateTimeConversion : public testing::TestWithParam<const char*> {
protected:
    testsupport::ScopedEnvironment zone{"TZ", GetParam()};
    const DateTimeValueConverter dateTime{"yyyy:MM:dd HH:mm:ss"};
    const DateTimeValueConverter zoned{"yyyy:MM:dd HH:mm:ssZZZZZ"};

    // Texts that hold only a time are completed with the current day, so their expected values
    // have to be computed at run time.
    static std::string today() { return *platform::DateFormatter::string(platform::Date::now(), "yyyy:MM:dd"); }
    bool paris() const { return std::string(GetParam()) == "Europe/Paris"; }
};

} // namespace

// The two zones lie on either side of UTC, and St. John's is half an hour off the full hours, so a
// mistaken sign or lost offset minutes would show.
INSTANTIATE_TEST_SUITE_P(Zones, DateTimeConversion, testing::Values("Europe/Paris", "America/St_Johns"));

TEST_P(DateTimeConversion, ReadsEveryShapeAndWritesTheFormat) {
    // Missing parts are filled in: a day gets midnight, a year gets 1 January, a time gets today.
    // Separators matter where digits alone are ambiguous: "2021" is a year but "12:34" is a time,
    // and "2021:05" is taken as 20:21:05 rather than as a month. Surrounding blanks and trailing
    // text after the seconds are tolerated, but impossible dates, hour 24 and an offset of 25
    // hours give nothing.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"2021:05:03 12:34:56", "2021:05:03 12:34:56"},
        {"2021:05:03_12:34:56", "2021:05:03 12:34:56"},
        {"2021:05:0312:34:56", "2021:05:03 12:34:56"},
        {"20210503_123456", "2021:05:03 12:34:56"},
        {"2021:05:03", "2021:05:03 00:00:00"},
        {"2021", "2021:01:01 00:00:00"},
        {"12:34:56", today() + " 12:34:56"},
        {"14", today() + " 14:00:00"},
        {"12:34", today() + " 12:34:00"},
        {"9:05", today() + " 09:05:00"},
        {"2021:05", today() + " 20:21:05"},
        {"2021:05:03 12:34", "2021:05:03 12:34:00"},
        {"2021:05:03 12:34:56.123456", "2021:05:03 12:34:56"},
        {"2021:05:03 12:34:56.5", "2021:05:03 12:34:56"},
        {"2021:05:03 12:34:56x", "2021:05:03 12:34:56"},
        {" 2021:05:03 12:34:56\n", "2021:05:03 12:34:56"},
        {"2020:02:29", "2020:02:29 00:00:00"},
        {"2021:02:29", std::nullopt},
        {"2021:13:01", std::nullopt},
        {"2021:05:03 24:00:00", std::nullopt},
        {"0000:00:00 00:00:00", std::nullopt},
        {"2021-05-03", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12:3", std::nullopt},
        {"2021:05:03 12:34:56+25:00", std::nullopt},
        {"nonsense", std::nullopt},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(dateTime.stringValueFromStringValue(std::string(input)), expected) << input;
    EXPECT_EQ(dateTime.typedValueFromStringValue(std::nullopt), std::nullopt);
}

TEST_P(DateTimeConversion, AZoneIsKeptAsItWasRead) {
    const auto withOffset = dateTime.typedValueFromStringValue("2021:05:03 12:34:56+02:00");
    ASSERT_TRUE(withOffset);
    // 12:34:56 at +02:00 is 10:34:56 UTC.
    EXPECT_EQ(*withOffset, platform::Date::fromUnixTime(1620038096));
    // The date carries the offset it was read with, so the wall clock comes back unchanged in both
    // zones. Converted to the process zone, it would be 08:04:56 in St. John's.
    EXPECT_EQ(dateTime.stringValueFromTypedValue(withOffset), "2021:05:03 12:34:56");
    EXPECT_EQ(zoned.stringValueFromTypedValue(withOffset), "2021:05:03 12:34:56+02:00");

    const auto utc = zoned.typedValueFromStringValue("2021:05:03 12:34:56Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(*utc, platform::Date::fromUnixTime(1620045296));
    EXPECT_EQ(zoned.stringValueFromTypedValue(utc), "2021:05:03 12:34:56Z");
    EXPECT_EQ(zoned.stringValueFromStringValue("2021:05:03 12:34:56.25-03:30"), "2021:05:03 12:34:56-03:30");
    // A zone without a colon is accepted on input and written with one.
    EXPECT_EQ(zoned.stringValueFromStringValue("12:34:56+0100"), today() + " 12:34:56+01:00");

    // A local time is written with the current zone's offset.
    EXPECT_EQ(zoned.stringValueFromStringValue("2021:05:03 12:34:56"),
              paris() ? "2021:05:03 12:34:56+02:00" : "2021:05:03 12:34:56-02:30");
    // The offset is the one in force on the date itself, not today's: winter and summer dates
    // differ by an hour in both zones.
    EXPECT_EQ(zoned.stringValueFromStringValue("2021:01:03 12:34:56"),
              paris() ? "2021:01:03 12:34:56+01:00" : "2021:01:03 12:34:56-03:30");
}

TEST_P(DateTimeConversion, FractionsOfASecondAreKeptWhereTheTagHoldsThem) {
    // The first format serves texts without a zone, the second those with one, and the last
    // argument keeps fractions of a second.
    const DateTimeValueConverter xmp("yyyy:MM:dd HH:mm:ss", "yyyy:MM:dd HH:mm:ssZZZZZ", true);
    // Fractions are rounded to six digits and trailing zeros are dropped: .0000001 vanishes, and
    // 09.9999996 becomes 10 with no fraction. The 1960 case has a negative Unix time, where a
    // fraction taken from the raw number would be .25 instead of .75.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"2024:05:06 07:08:09.25+02:00", "2024:05:06 07:08:09.25+02:00"},
        {"2024:05:06 07:08:09.1Z", "2024:05:06 07:08:09.1Z"},
        {"2024:05:06 07:08:09.123456-03:30", "2024:05:06 07:08:09.123456-03:30"},
        {"2024:05:06 07:08:09.0000001+02:00", "2024:05:06 07:08:09+02:00"},
        {"2024:05:06 07:08:09.9999996+02:00", "2024:05:06 07:08:10+02:00"},
        {"1960:12:31 23:59:59.75+01:00", "1960:12:31 23:59:59.75+01:00"},
        {"2024:05:06 07:08:09+02:00", "2024:05:06 07:08:09+02:00"},
        {"2024:01:06 07:08:09.5", "2024:01:06 07:08:09.5"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(xmp.stringValueFromStringValue(std::string(input)), expected) << input;
        // The string, JSON and CSV routes must agree, or an export would show a different value
        // from the one converted.
        EXPECT_EQ(xmp.jsonValueFromNativeValue(NativeValue(input)), nlohmann::json(expected)) << input;
        EXPECT_EQ(xmp.csvValueFromNativeValue(NativeValue(input)), expected) << input;
    }
    EXPECT_EQ(dateTime.stringValueFromStringValue("2024:05:06 07:08:09.25"), "2024:05:06 07:08:09")
        << "a tag without fractions";
}

TEST_P(DateTimeConversion, OtherFormatsAndForms) {
    const DateTimeValueConverter time("HH:mm:ss"), date("yyyy:MM:dd");
    EXPECT_EQ(time.stringValueFromNativeValue(NativeValue(PartialTime(8, 15, 0))), "08:15:00");
    EXPECT_EQ(time.stringValueFromStringValue("10:11:12.5"), "10:11:12");
    // A PartialDate rolls over where a text is refused: 30 February 2021 is two days past the
    // 28th, hence 2 March, while the text "2021:02:29" gives nothing.
    EXPECT_EQ(date.stringValueFromNativeValue(NativeValue(PartialDate(2021, 2, 30))), "2021:03:02");
    EXPECT_EQ(date.stringValueFromStringValue("2021:05:03 23:59:59"), "2021:05:03");

    // This direction hands the text on untouched, blanks included; the formatting calls below it
    // trim and complete it.
    EXPECT_EQ(dateTime.exifToolValueFromStringValue(" 2021:05:03 "), nlohmann::json(" 2021:05:03 "));
    EXPECT_EQ(dateTime.formattedValueFromStringValue(" 2021:05:03 "), "2021:05:03 00:00:00");
    EXPECT_EQ(dateTime.objectValueFromStringValue("2021:05:03"), NativeValue("2021:05:03 00:00:00"));
    EXPECT_EQ(dateTime.jsonValueFromNativeValue(NativeValue("2021:05:03")), nlohmann::json("2021:05:03 00:00:00"));
    EXPECT_EQ(dateTime.exifToolValueFromStringValue(std::nullopt), std::nullopt);
    // Numbers are read like their digits: 12 is an hour of today, 20210503 is a day, and 123 fits
    // no shape.
    EXPECT_EQ(dateTime.stringValueFromNativeValue(NativeValue(12)), today() + " 12:00:00");
    EXPECT_EQ(dateTime.stringValueFromNativeValue(NativeValue(123)), std::nullopt);
    EXPECT_EQ(dateTime.stringValueFromNativeValue(NativeValue(20210503)), "2021:05:03 00:00:00");

    // The wall-clock time the clocks skip moves forward.
    const auto skipped = paris() ? "2021:03:28 02:30:00" : "2021:03:14 02:30:00";
    // Each zone uses its own changeover night. The clocks jump from 02:00 to 03:00 on 28 March in
    // Paris and on 14 March in St. John's, so 02:30 comes out as 03:30.
    EXPECT_EQ(dateTime.stringValueFromStringValue(std::string(skipped)),
              paris() ? "2021:03:28 03:30:00" : "2021:03:14 03:30:00");
}

// The date tags of the catalogue keep a text in the forms the tool prints for them; other texts take the tag's
// format. A text read from a file (a sidecar's, a CSV cell) keeps the time, fraction or zone the tag's forms would
// leave out, so that the save finds whether the file can hold it.
TEST_P(DateTimeConversion, CatalogueTagsKeepTheirOwnForms) {
    struct Case {
        const char* tag;
        const char* text;
        const char* expected;
        // Set where the tag's format would lose part of the text. Filling in is no loss:
        // "2021:05:03 12:34" gains seconds for EXIF:DateTimeOriginal and is still converted, while
        // "12:34:56.5+02:00" would lose its fraction and zone there and is kept.
        bool keptAsRead = false;
    };
    const Case cases[] = {
        {"IPTC:TimeCreated", "02:11:11+01:00", "02:11:11+01:00"},
        {"IPTC:TimeCreated", "06:29:23-06:29", "06:29:23-06:29"},
        {"IPTC:TimeCreated", "12:00:00", "12:00:00"},
        {"IPTC:TimeCreated", "12:00:00+0100", "12:00:00+01:00"},
        {"IPTC:TimeCreated", "12:00:00.5+01:00", "12:00:00+01:00", true},
        {"IPTC:TimeCreated", "2021:05:03 12:00:00Z", "12:00:00+00:00", true},
        {"IPTC:DigitalCreationTime", "23:37:53-04:00", "23:37:53-04:00"},
        {"IPTC:DateCreated", "2008:05:08", "2008:05:08"},
        {"IPTC:DateCreated", "2008:05:08 09:54:28", "2008:05:08", true},
        {"EXIF:GPSTimeStamp", "17:17:58.65", "17:17:58.65"},
        {"EXIF:GPSTimeStamp", "17:17:58", "17:17:58"},
        {"EXIF:GPSDateStamp", "2008:05:08", "2008:05:08"},
        {"EXIF:GPSDateStamp", "2008:05:08 09:54:28", "2008:05:08", true},
        {"Nikon:PowerUpTime", "2014:12:20 11:56:16", "2014:12:20 11:56:16"},
        {"XMP:DateCreated", "2008:05:08", "2008:05:08"},
        {"XMP:DateCreated", "2014:12:20 15:38:54.00", "2014:12:20 15:38:54.00"},
        {"XMP:DateCreated", "2021:05:03 12:34:56+02:00", "2021:05:03 12:34:56+02:00"},
        {"XMP:DateCreated", "2024", "2024"},
        {"XMP:DateCreated", "2024:12", "2024:12"},
        {"XMP:DateCreated", "20210503_123456", "2021:05:03 12:34:56"},
        {"XMP:ModifyDate", "2024:12:31 23:30", "2024:12:31 23:30"},
        {"XMP:ModifyDate", "2024:12:31 23:30+01:00", "2024:12:31 23:30+01:00"},
        {"XMP:ModifyDate", "2024:12:31 23:30Z", "2024:12:31 23:30Z"},
        {"XMP:ModifyDate", "2024:12:31 23:30:15Z", "2024:12:31 23:30:15Z"},
        {"XMP:ModifyDate", "2024:12:31 23:30:15.25-03:30", "2024:12:31 23:30:15.25-03:30"},
        {"XMP:TimeCreated", "23:30:15+01:00", "23:30:15+01:00"},
        {"XMP:TimeCreated", "23:30:15", "23:30:15"},
        {"PDF:CreateDate", "2024:12:31 23:30:15-03:30", "2024:12:31 23:30:15-03:30"},
        {"EXIF:DateTimeOriginal", "2021:05:03 12:34:56", "2021:05:03 12:34:56"},
        {"EXIF:DateTimeOriginal", "2021:05:03", "2021:05:03 00:00:00"},
        {"EXIF:DateTimeOriginal", "2021:05:03 12:34:56.5+02:00", "2021:05:03 12:34:56", true},
        {"EXIF:DateTimeOriginal", "2021:05:03 12:34", "2021:05:03 12:34:00"},
        {"QuickTime:CreationDate", "2021:05:03 12:34:56", "2021:05:03 12:34:56"},
        {"QuickTime:CreationDate", "2021:05:03 12:34:56-03:30", "2021:05:03 12:34:56-03:30"},
        {"QuickTime:CreationDate", "2021:05:03 12:34:56Z", "2021:05:03 12:34:56Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.text);
        const auto name = TagNameFromRaw(c.tag);
        ASSERT_TRUE(name);
        const auto* tagItem = item(*name);
        ASSERT_NE(tagItem, nullptr);
        const auto tagConverter = converter(*tagItem);
        const std::optional<std::string> expected(c.expected);
        // What the import routes should give: the text itself when conversion would lose
        // something, otherwise the converted text. For IPTC:DateCreated, "2008:05:08 09:54:28" is
        // read back whole although the tag's format is "2008:05:08".
        const std::string read = c.keptAsRead ? c.text : c.expected;
        EXPECT_EQ(tagConverter->keepsTextAsRead(c.text), c.keptAsRead);
        // The plain and the kept conversion both give the tag's format, even for texts that an
        // import would keep as read.
        EXPECT_EQ(tagConverter->stringValueFromStringValue(std::string(c.text)), expected);
        EXPECT_EQ(tagConverter->keptStringValueFromStringValue(std::string(c.text)), expected);
        // From here on the values come from outside, so the import, native, CSV and JSON routes
        // must all hold the same text as read.
        EXPECT_EQ(tagConverter->importedStringValue(c.text), read);
        EXPECT_EQ(tagConverter->stringValueFromNativeValue(NativeValue(c.text)), read);
        EXPECT_EQ(tagConverter->csvValueFromNativeValue(NativeValue(c.text)), read);
        EXPECT_EQ(tagConverter->jsonValueFromNativeValue(NativeValue(c.text)), nlohmann::json(read));
    }
}

TEST(DateTimeValueConverter, SurvivesNastyInput) {
    const DateTimeValueConverter converter("yyyy:MM:dd HH:mm:ssZZZZZ");
    // The explicit length of 11 keeps the embedded null character in its string; without it, the
    // text would end after "2021". The Arabic-Indic digits and the invalid UTF-8 bytes test that
    // input beyond ASCII does no harm.
    const std::vector<std::string> nasty{std::string(100000, '9'),
                                         std::string(5000, ':') + "2021",
                                         "9999:99:99 99:99:99",
                                         "-2021:05:03",
                                         "2021:05:03 12:34:56.",
                                         "2021:05:03 12:34:56." + std::string(5000, '9'),
                                         "2021:05:03 12:34:56+99:99",
                                         "\xff\xfe",
                                         std::string("2021\0:05:03", 11),
                                         "٢٠٢١:٠٥:٠٣",
                                         "2021:05:03 12:34:56+02:00+02:00",
                                         "_:_:_"};
    for (const auto& text : nasty) {
        const auto read = converter.typedValueFromStringValue(text);
        // Either outcome is allowed for these texts, but a date that was read must also be
        // writable.
        if (read) {
            EXPECT_TRUE(converter.stringValueFromTypedValue(read)) << text.substr(0, 40);
        }
    }
    EXPECT_EQ(converter.typedValueFromStringValue(std::string(100000, '9')), std::nullopt);
    // A deep run of brackets must end in an empty result and not in exhausted recursion.
    EXPECT_EQ(DateEdition::fromDescription("SHIFT(" + std::string(100000, '(') + ")"), std::nullopt);
    // 400 digits exceed every integer type, so the hour is left empty instead of wrapping round to
    // some number.
    EXPECT_EQ(DateValues::fromDescription("hh: " + std::string(400, '9')).hour, std::nullopt);
}
