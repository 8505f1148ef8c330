/*
 * Checks the date models in two time zones: partial dates and times, sets of optional date fields,
 * and the editions that select, update, shift, restore or remove a date. Texts are parsed into
 * these models, applied to an instant in the current zone, and compared as local wall-clock text.
 * Composing rolls excess fields over, whereas shifting by months stops at the end of the month. A
 * date that carries its own zone offset is edited in that offset.
 */
#include "Corvane/Kit/Sources/ValueModels/DateEdition.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateTime.hpp"
#include "Corvane/Kit/Sources/ValueModels/DateValues.hpp"
#include "Platform/Calendar.hpp"
#include "Platform/DateFormatter.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The date cases run in a zone east of UTC and in one with a half-hour offset west of it.
class DateModels : public testing::TestWithParam<const char*> {
protected:
    // As a member it is set before a test body runs and lasts as long as the fixture, so the local
    // dates built in between all use this zone.
    testsupport::ScopedEnvironment zone{"TZ", GetParam()};

    // The result is dereferenced unchecked, so the fields passed in must form a date.
    static platform::Date local(int64_t y, int64_t mo, int64_t d, int64_t h = 0, int64_t mi = 0, int64_t s = 0) {
        return *platform::Calendar::current().date({y, mo, d, h, mi, s});
    }
    // A missing date becomes "none", so it shows as a text mismatch instead of a dereference of an
    // empty optional.
    static std::string text(const std::optional<platform::Date>& date) {
        return date ? *platform::DateFormatter::string(*date, "yyyy-MM-dd HH:mm:ss") : "none";
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Zones, DateModels, testing::Values("Europe/Paris", "America/St_Johns"));

TEST_P(DateModels, PartialDatesAndTimesComposeLeniently) {
    // A time without a date is placed on 1 January 2000.
    EXPECT_EQ(text(PartialTime(10, 5, 0).date()), "2000-01-01 10:05:00");
    const auto components = PartialTime(10, 5, 0).dateComponents();
    EXPECT_EQ(components, (platform::DateComponents{2000, 1, 1, 10, 5, 0}));
    // Excess days roll over: February 2021 has 28 days, so the 30th is 2 March. Month 13 is the
    // next January, and day 0 is the last day of the month before.
    EXPECT_EQ(text(PartialDate(2021, 2, 30).date()), "2021-03-02 00:00:00");
    EXPECT_EQ(text(PartialDate(2021, 13, 1).date()), "2022-01-01 00:00:00");
    EXPECT_EQ(text(PartialDate(2021, 3, 0).date()), "2021-02-28 00:00:00");
    EXPECT_EQ(text(DateTime(PartialDate(2021, 5, 3), PartialTime(23, 60, 0)).date()), "2021-05-04 00:00:00");
    EXPECT_EQ(PartialDate(PartialDate(2021, 12, 31).date()), PartialDate(2021, 12, 31));
    EXPECT_EQ(PartialDate::fromOptional(std::nullopt), std::nullopt);
    EXPECT_EQ(PartialTime::fromOptional(std::nullopt), std::nullopt);
    EXPECT_EQ(DateTime::fromOptional(std::nullopt), std::nullopt);
}

TEST_P(DateModels, DateTimesTakeInstantsApartInTheCurrentZone) {
    // Fields hold whole seconds, so the extra 0.75 is cut off, not rounded up to 57, and
    // converting back gives the instant without it.
    const auto instant = local(2021, 5, 3, 12, 34, 56).addingTimeInterval(0.75);
    const DateTime fields(instant);
    EXPECT_EQ(fields, DateTime(PartialDate(2021, 5, 3), PartialTime(12, 34, 56)));
    EXPECT_EQ(fields.date(), instant.addingTimeInterval(-0.75));
    EXPECT_EQ(fields.partialDate(), PartialDate(2021, 5, 3));
    EXPECT_EQ(fields.partialTime(), PartialTime(12, 34, 56));
    EXPECT_NE(fields, DateTime(PartialDate(2021, 5, 3), PartialTime(12, 34, 57)));

    // The same instant has other fields in the other zone.
    const auto utc = platform::Date::fromUnixTime(1620045296);
    // The fields are fixed when the object is built: this instant is 14:34:56 in Paris and
    // 10:04:56 in St John's. Changing the zone afterwards does not alter them.
    const DateTime here(utc);
    testsupport::ScopedEnvironment other("TZ", std::string(GetParam()) == "Europe/Paris" ? "America/St_Johns"
                                                                                         : "Europe/Paris");
    const DateTime there(utc);
    EXPECT_NE(here, there);
    EXPECT_EQ(there.date(), utc);
}

TEST_P(DateModels, MissingWallClockTimesMoveForward) {
    // 02:30 does not exist on the night the clocks go forward.
    const bool paris = std::string(GetParam()) == "Europe/Paris";
    // The clocks jump from 02:00 to 03:00, so 02:30 moves on by the missing hour to 03:30.
    const auto skipped = paris ? DateTime(PartialDate(2021, 3, 28), PartialTime(2, 30, 0))
                               : DateTime(PartialDate(2021, 3, 14), PartialTime(2, 30, 0));
    EXPECT_EQ(text(skipped.date()), paris ? "2021-03-28 03:30:00" : "2021-03-14 03:30:00");
}

TEST_P(DateModels, DateValuesReadAndWriteTheirTextForm) {
    // The second text is what is written back, and it is empty when the input is refused. Field
    // names are case-sensitive, parts need a comma followed by a space, and one bad part voids the
    // whole text, even after a good one.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"YY: 2021, MM: 3, ss: 0", "YY: 2021, MM: 3, ss: 0"},
        {"MM: 5, mm: 7", "MM: 5, mm: 7"},
        {"yy: 2021", ""},
        {"YY: 2021,MM: 3", ""},
        {"DD :  7", "DD: 7"},
        {"YY: +12", "YY: 12"},
        {"YY: 12.5", ""},
        {"YY: x", ""},
        {"YY:", ""},
        {"YY: 2020, YY: x", ""},
        {"hh 5", ""},
        {"hh: 5: 0", ""},
        {"hh: -2", "hh: -2"},
        {"", ""},
    };
    for (const auto& [input, written] : cases)
        EXPECT_EQ(DateValues::fromDescription(std::string(input)).description(), written) << input;
    EXPECT_TRUE(DateValues::fromDescription(std::nullopt).isEmpty());
    // Unlike fromDescription, which turns both into no fields, parse tells an empty text from an
    // unreadable one.
    EXPECT_TRUE(DateValues::parse(""));
    EXPECT_TRUE(DateValues::parse("YY: 2021, hh: -1"));
    EXPECT_FALSE(DateValues::parse("nonsense"));
    EXPECT_FALSE(DateValues::parse("DD: (7)"));
    EXPECT_FALSE(DateValues::parse("QQ: 1"));
    // A field set to zero is not the same as a field left out.
    DateValues zero;
    zero.second = 0;
    EXPECT_NE(zero, DateValues());
}

TEST_P(DateModels, DateValuesComposeUpdateAndShift) {
    const auto instant = local(2021, 5, 3, 12, 34, 56).addingTimeInterval(0.5);
    const auto values = DateValues::fromDate(instant);
    EXPECT_EQ(values.description(), "YY: 2021, MM: 5, DD: 3, hh: 12, mm: 34, ss: 56");
    EXPECT_EQ(values.date(), instant.addingTimeInterval(-0.5));
    EXPECT_TRUE(DateValues::fromDate(std::nullopt).isEmpty());

    const auto at = [](const char* text) { return DateValues::fromDescription(std::string(text)); };
    EXPECT_EQ(text(at("hh: 12").updateDate(local(2021, 5, 3, 8, 9, 10))), "2021-05-03 12:09:10");
    // An update replaces the named field and then composes, so 31 April rolls over to 1 May.
    EXPECT_EQ(text(at("DD: 31").updateDate(local(2021, 4, 3))), "2021-05-01 00:00:00");
    EXPECT_EQ(at("hh: 12").updateDate(std::nullopt), std::nullopt);

    EXPECT_EQ(text(at("hh: -1").shiftDate(local(2021, 5, 3, 0, 30))), "2021-05-02 23:30:00");
    EXPECT_EQ(text(at("mm: 90").shiftDate(local(2021, 5, 3, 23, 0))), "2021-05-04 00:30:00");
    // Shifting by a month stays within the target month: 31 January becomes 28 February, or the
    // 29th in a leap year. Rolling over as an update does would land in March.
    EXPECT_EQ(text(at("MM: 1").shiftDate(local(2021, 1, 31))), "2021-02-28 00:00:00");
    EXPECT_EQ(text(at("MM: 1").shiftDate(local(2020, 1, 31))), "2020-02-29 00:00:00");
    EXPECT_EQ(text(at("YY: 1, MM: 1").shiftDate(local(2020, 1, 31))), "2021-02-28 00:00:00");
    // Adding a day keeps noon on the clock even across the night when it goes forward, when only
    // 23 hours pass. This line meets that night in Paris, the next one in St John's.
    EXPECT_EQ(text(at("DD: 1").shiftDate(local(2021, 3, 27, 12))), "2021-03-28 12:00:00");
    EXPECT_EQ(text(at("DD: 1").shiftDate(local(2021, 3, 13, 12))), "2021-03-14 12:00:00");
    EXPECT_EQ(DateValues().shiftDate(instant), instant);
    EXPECT_EQ(at("ss: 1").shiftDate(std::nullopt), std::nullopt);
}

TEST_P(DateModels, DateValuesKeepTheZoneAValueWasReadWith) {
    // 12:34:56 at +02:00, whatever the local zone.
    const platform::Date zoned = platform::Date::fromUnixTime(1620038096, 7200);
    // The hour is replaced on the clock of the value's own +02:00 offset, so the minutes and
    // seconds stay 34:56 in both test zones.
    const auto updated = DateValues::fromDescription(std::string("hh: 8")).updateDate(zoned);
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->zoneOffset, 7200);
    EXPECT_EQ(*platform::DateFormatter::string(*updated, "HH:mm:ssZZZZZ"), "08:34:56+02:00");
    const auto shifted = DateValues::fromDescription(std::string("hh: -1")).shiftDate(zoned);
    EXPECT_EQ(*platform::DateFormatter::string(*shifted, "HH:mm:ssZZZZZ"), "11:34:56+02:00");
}

TEST_P(DateModels, DateEditionsParseWriteAndApply) {
    const auto parse = [](const char* text) { return DateEdition::fromDescription(std::string(text)); };
    // The keyword is read in any case and written in capitals.
    EXPECT_EQ(parse("shift(hh: -1)")->description(), "SHIFT(hh: -1)");
    EXPECT_EQ(parse("Restore()"), DateEdition::restore());
    EXPECT_EQ(parse("RESTORE(YY: 1)"), DateEdition::restore());
    EXPECT_EQ(parse("REMOVE()"), DateEdition::remove());
    // Parentheses are required, outer spaces are not trimmed, and one unreadable field refuses the
    // edition instead of applying the rest.
    for (const char* refused : {"RESTORE", "MOVE()", " SHIFT(hh: 1)", "SHIFT(hh: 1) ", "SHIFT(nonsense)",
                                "UPDATE(DD: (7))", "SELECT(YY: 2021, QQ: 1)", ""})
        EXPECT_EQ(parse(refused), std::nullopt) << refused;
    EXPECT_EQ(DateEdition::fromDescription(std::nullopt), std::nullopt);
    EXPECT_EQ(parse("SELECT()")->description(), "SELECT()");
    // A selection without fields parses, but gives no date.
    EXPECT_EQ(parse("SELECT()")->apply(local(2021, 5, 3)), std::nullopt);

    const auto select = parse("SELECT(YY: 2021, MM: 3, DD: 7, hh: 9, mm: 5, ss: 0)");
    ASSERT_TRUE(select);
    // A selection builds its date from its own fields, so it works without one; update and shift
    // have nothing to act on and give none.
    EXPECT_EQ(text(select->apply(std::nullopt)), "2021-03-07 09:05:00");
    EXPECT_EQ(text(parse("UPDATE(YY: 2019, MM: 6)")->apply(local(2021, 5, 3, 7, 8, 9))), "2019-06-03 07:08:09");
    EXPECT_EQ(parse("UPDATE(YY: 2019)")->apply(std::nullopt), std::nullopt);
    EXPECT_EQ(parse("SHIFT(hh: 1)")->apply(std::nullopt), std::nullopt);
    const auto withFraction = local(2021, 5, 3).addingTimeInterval(0.25);
    // Restoring hands the date back untouched, including the quarter second that a trip through
    // whole-second fields would lose.
    EXPECT_EQ(DateEdition::restore().apply(withFraction)->timeIntervalSinceReferenceDate,
              withFraction.timeIntervalSinceReferenceDate);
    EXPECT_EQ(DateEdition::remove().apply(withFraction), std::nullopt);
    EXPECT_NE(*parse("SHIFT(hh: 1)"), *parse("UPDATE(hh: 1)"));
}

TEST_P(DateModels, DateEditionsCodeAsTheirText) {
    EXPECT_EQ(DateEdition::decoded(nlohmann::json("REMOVE()")), DateEdition::remove());
    // Caught by hand because the message is checked too; the failure line covers the case where
    // nothing is thrown.
    try {
        DateEdition::decoded(nlohmann::json("later"));
        ADD_FAILURE() << "decoded a text that is no edition";
    } catch (const DateEdition::DecodingError& error) {
        EXPECT_STREQ(error.what(), "Not parsable input");
    }
    // The JSON library's own type error does not derive from std::runtime_error, so the decoder
    // has to report a non-string itself.
    EXPECT_THROW(DateEdition::decoded(nlohmann::json(12)), std::runtime_error);
    EXPECT_TRUE(DateEdition::DecodingError::fromRaw("Not parsable input"));
    EXPECT_FALSE(DateEdition::DecodingError::fromRaw("not parsable input"));
    const auto shift = *DateEdition::fromDescription(std::string("SHIFT(DD: 2, ss: -30)"));
    EXPECT_EQ(shift.encoded(), nlohmann::json("SHIFT(DD: 2, ss: -30)"));
    // Goes through serialised JSON text, so quoting is covered as well.
    EXPECT_EQ(DateEdition::decoded(nlohmann::json::parse(shift.encoded().dump())), shift);
}
