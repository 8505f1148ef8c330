/*
 * Checks how DateText parses a date or time text, edits it, joins a day with a time, holds a
 * moment in its form, and finds its instant. The thread through the tests is form: separators,
 * precision, fraction digits and zone of the text survive each change. Expected failures are empty
 * optionals, which the table loops turn into std::nullopt so that success and failure go through
 * one comparison.
 */
#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <vector>

#include <ctime>

namespace {

// The optional is dereferenced unchecked, so each description passed here must be one that parses.
DateEdition editionOf(const std::string& description) {
    return *DateEdition::fromDescription(description);
}

} // namespace

TEST(DateTextTest, AnEditionKeepsTheFormOfTheText) {
    // On the wall clock of the text itself: the zone of the process plays no part.
    testsupport::ScopedEnvironment zone{"TZ", "America/New_York"};
    // The C library keeps its own copy of the zone, so TZ has to be read again after it is
    // changed.
    tzset();
    struct Case {
        const char* text;
        const char* edition;
        std::optional<std::string> expected;
    };
    // Shifts carry and clamp: 23:30 plus one hour rolls into 2025, and 31 January plus one month
    // becomes 29 February. Updates do not clamp, so DD 31 in February gives nothing. The fields of
    // one update are judged together: 31 March becomes 30 April, although 31 April alone would
    // fail. A bare day counts from midnight, so an hour's shift leaves it unchanged. SELECT and
    // RESTORE give no edited text, nor does a result outside the years 1 to 9999.
    const Case cases[] = {
        {"2024:12:31 23:30:00", "SHIFT(hh: 1)", "2025:01:01 00:30:00"},
        {"2024:12:31 23:30:00+01:00", "SHIFT(hh: 1)", "2025:01:01 00:30:00+01:00"},
        {"2024:12:31 23:30:00.25+01:00", "SHIFT(hh: 1)", "2025:01:01 00:30:00.25+01:00"},
        {"2024:12:31 23:30:00Z", "SHIFT(mm: -45)", "2024:12:31 22:45:00Z"},
        {"2024-12-31T23:30:00-0500", "SHIFT(hh: 1)", "2025-01-01T00:30:00-0500"},
        {"2024:12:31 23:30+01:00", "SHIFT(hh: 1)", "2025:01:01 00:30+01:00"},
        {"2024:12:31", "SHIFT(hh: 1)", "2024:12:31"},
        {"2024:12:31", "SHIFT(DD: 1, hh: 1)", "2025:01:01"},
        {"2024:12", "SHIFT(MM: 1)", "2025:01"},
        {"2024", "SHIFT(YY: -1, MM: 5)", "2023"},
        {"22:30:00.5", "SHIFT(hh: 1)", "23:30:00.5"},
        {"23:30:00+01:00", "SHIFT(hh: 1)", "00:30:00+01:00"},
        {"2024:03:31 01:30:00", "SHIFT(hh: 1)", "2024:03:31 02:30:00"},
        {"2024:01:31 10:00:00", "SHIFT(MM: 1)", "2024:02:29 10:00:00"},
        {"2024:12:31 23:30:00.5+01:00", "UPDATE(hh: 8)", "2024:12:31 08:30:00.5+01:00"},
        {"2024:12:31", "UPDATE(YY: 2020, hh: 8)", "2020:12:31"},
        {"2024:02:29 10:00:00", "UPDATE(DD: 31)", std::nullopt},
        {"2024:12:31 10:00:00", "UPDATE(MM: 2, DD: 30)", std::nullopt},
        {"2024:12:31 10:00:00", "UPDATE(hh: 25)", std::nullopt},
        {"2024:12:31 10:00:00", "UPDATE(mm: 61)", std::nullopt},
        {"2024:12:31", "UPDATE(MM: 2)", std::nullopt},
        {"2024:03:31", "UPDATE(MM: 4, DD: 30)", "2024:04:30"},
        {"2024:12:31 23:30:00", "SELECT(YY: 2021, MM: 6, DD: 5, hh: 14, mm: 3, ss: 2)", std::nullopt},
        {"9999:12:31 23:30:00", "SHIFT(hh: 1)", std::nullopt},
        {"0001:01:01 10:00:00", "SHIFT(DD: -1)", std::nullopt},
        {"2024:12:31", "RESTORE()", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto text = DateText::parse(c.text);
        ASSERT_TRUE(text) << c.text;
        const auto edited = text->edited(editionOf(c.edition));
        EXPECT_EQ(edited ? std::optional<std::string>(edited->text()) : std::nullopt, c.expected)
            << c.text << " " << c.edition;
    }
    tzset();
}

TEST(DateTextTest, TextsOfNoDateForm) {
    // Near misses: a zero year, 29 February in a common year, hour 24, second 61, a time after a
    // month without a day, and a trailing space, since nothing is trimmed here.
    for (const char* text : {"", "0000:00:00 00:00:00", "0000:01:01 10:00:00", "2024:13:01", "2023:02:29", "24:00:00",
                             "2024:12 10:00", "2024:12:31 23:30:00 ", "yesterday", "2024:12:31 23:30:61", "12:3"})
        EXPECT_FALSE(DateText::parse(text)) << text;
}

TEST(DateTextTest, ADayAndATimeOfDayAreOneMoment) {
    const auto moment = DateText::joined(*DateText::parse("2024:12:31"), *DateText::parse("23:30:00+01:00"));
    ASSERT_TRUE(moment);
    // The extra hour passes midnight, so it must change the day part too, while the offset stays
    // with the time part.
    const auto shifted = moment->edited(editionOf("SHIFT(hh: 1)"));
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->dayPart(), "2025:01:01");
    EXPECT_EQ(shifted->timePart(), "00:30:00+01:00");
    // The day must come first, and a first text that already has a time is refused.
    EXPECT_FALSE(DateText::joined(*DateText::parse("23:30:00"), *DateText::parse("2024:12:31")));
    EXPECT_FALSE(DateText::joined(*DateText::parse("2024:12:31 10:00:00"), *DateText::parse("23:30:00")));
}

TEST(DateTextTest, AMomentIsHeldInTheFormOfEachText) {
    // 2024-01-10 11:00:00.25 UTC, on a clock of one hour east where the text names no zone.
    const auto moment = platform::Date::fromUnixTime(1704884400.25);
    struct Case {
        const char* form;
        std::optional<std::string> expected;
    };
    // The form's own zone wins over the clock argument: 11:00 UTC becomes 06:00 at -0500, but
    // 12:00 where no zone is named. Fraction digits follow the form and are cut, not rounded: .25
    // is .2 with one digit and .250 with three.
    const Case cases[] = {
        {"2023:05:05 08:09:10", "2024:01:10 12:00:00"},
        {"2023:05:05", "2024:01:10"},
        {"2023:05", "2024:01"},
        {"2023:05:05 08:09:10Z", "2024:01:10 11:00:00Z"},
        {"2023:05:05 08:09:10.5-0500", "2024:01:10 06:00:00.2-0500"},
        {"2023-05-05T08:09+03:00", "2024-01-10T14:00+03:00"},
        {"08:09:10.125", "12:00:00.250"},
        {"08:09:10+05:30", "16:30:00+05:30"},
    };
    for (const auto& c : cases) {
        const auto held = DateText::parse(c.form)->holding(moment, 3600);
        EXPECT_EQ(held ? std::optional<std::string>(held->text()) : std::nullopt, c.expected) << c.form;
    }
    EXPECT_EQ(DateText::parse("2023:05:05 08:09:10")->holding(moment, 0)->text(), "2024:01:10 11:00:00") << "on UTC";
    // This moment lies five days before 1 January of the year 1, so it has no four-digit year to
    // be written with.
    EXPECT_FALSE(DateText::parse("2023:05:05 08:09:10")->holding(platform::Date::fromUnixTime(-62136028800), 0))
        << "before the year 1";
    EXPECT_EQ(DateText::form(false, true).withOffset(-9000).holding(moment, 0)->text(), "08:30:00-02:30");
    // The offset is replaced without moving the clock: 12:00 stays 12:00, so the instant changes.
    EXPECT_EQ(DateText::parse("12:00:00Z")->withOffset(3600).text(), "12:00:00+01:00");
    EXPECT_EQ(DateText::parse("2024:01:10")->withOffset(3600).text(), "2024:01:10") << "a day names no zone";
}

TEST(DateTextTest, TheInstantOfADayWithATime) {
    testsupport::ScopedEnvironment zone{"TZ", "America/St_Johns"};
    tzset();
    struct Case {
        const char* text;
        std::optional<int32_t> clock;
        std::optional<double> unixTime;
    };
    // A zone in the text beats the clock argument, and without either the process zone decides. In
    // St. John's, 23:30 on 30 March 2024 is at -02:30, which is 02:00 UTC the next day. A day or a
    // time alone has no instant.
    const Case cases[] = {
        {"2024:01:10 12:00:00.25+01:00", std::nullopt, 1704884400.25},
        {"2024:01:10 11:00:00", 0, 1704884400},
        {"2024:01:10 12:00:00Z", 3600, 1704888000},
        {"2024:03:30 23:30:00", std::nullopt, 1711850400},
        {"2024:03:30", std::nullopt, std::nullopt},
        {"23:30:00", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto instant = DateText::parse(c.text)->instant(c.clock);
        EXPECT_EQ(instant ? std::optional<double>(instant->unixTime()) : std::nullopt, c.unixTime) << c.text;
    }
    tzset();
}
