#include "Corvane/Kit/Sources/ValueModels/DateText.hpp"
#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <ctime>

namespace {

DateEdition editionOf(const std::string& description) {
    return *DateEdition::fromDescription(description);
}

} // namespace

TEST(DateTextTest, AnEditionKeepsTheFormOfTheText) {
    // On the wall clock of the text itself: the zone of the process plays no part.
    testsupport::ScopedEnvironment zone{"TZ", "America/New_York"};
    tzset();
    struct Case {
        const char* text;
        const char* edition;
        std::optional<std::string> expected;
    };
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
        {"2024:12:31 23:30:00.5+01:00", "SELECT(YY: 2021, MM: 6, DD: 5, hh: 14, mm: 3, ss: 2)",
         "2021:06:05 14:03:02+01:00"},
        {"23:30:00+01:00", "SELECT(YY: 2021, MM: 6, DD: 5, hh: 14, mm: 3, ss: 2)", "14:03:02+01:00"},
        {"2024:12:31", "SELECT(YY: 2021, MM: 6, DD: 5, hh: 14, mm: 3, ss: 2)", "2021:06:05"},
        {"9999:12:31 23:30:00", "SHIFT(hh: 1)", std::nullopt},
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
    for (const char* text : {"", "0000:00:00 00:00:00", "2024:13:01", "2023:02:29", "24:00:00", "2024:12 10:00",
                             "2024:12:31 23:30:00 ", "yesterday", "2024:12:31 23:30:61", "12:3"})
        EXPECT_FALSE(DateText::parse(text)) << text;
}

TEST(DateTextTest, ADayAndATimeOfDayAreOneMoment) {
    const auto moment = DateText::joined(*DateText::parse("2024:12:31"), *DateText::parse("23:30:00+01:00"));
    ASSERT_TRUE(moment);
    const auto shifted = moment->edited(editionOf("SHIFT(hh: 1)"));
    ASSERT_TRUE(shifted);
    EXPECT_EQ(shifted->dayPart(), "2025:01:01");
    EXPECT_EQ(shifted->timePart(), "00:30:00+01:00");
    EXPECT_FALSE(DateText::joined(*DateText::parse("23:30:00"), *DateText::parse("2024:12:31")));
    EXPECT_FALSE(DateText::joined(*DateText::parse("2024:12:31 10:00:00"), *DateText::parse("23:30:00")));
}
