/*
 * Checks how a tag name and a native value become a pair of name and text, and how such a pair
 * turns into a preset entry. The make functions refuse names the catalogue lacks, while the plain
 * constructor takes them and the refusal comes later, when the conversion yields no entry.
 * customValue runs that conversion and gives back the text of the replacing edition, so the tests
 * compare plain strings.
 */
#include "Corvane/Kit/Sources/TagValue/TagPair.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

std::string customValue(const TagPair& pair) {
    const auto entry = pair.convertToPresetEntry();
    if (!entry)
        return "no entry";
    const auto* settings = std::get_if<PresetEdition::UseCustomValueSettings>(&entry->edition().value);
    EXPECT_NE(settings, nullptr);
    EXPECT_EQ(settings->insertion, PresetEdition::UseCustomValueSettings::Insertion::replace);
    return settings->value;
}

} // namespace

TEST(TagPair, NamesAreLookedUpInTheCatalogue) {
    const auto spaced = TagPair::make(std::string_view("EXIF : Orientation"), NativeValue(std::int64_t(6)));
    const auto plain = TagPair::make(std::string_view("EXIF:Orientation"), NativeValue(std::int64_t(6)));
    ASSERT_TRUE(spaced && plain);
    EXPECT_EQ(spaced->name, TagName("EXIF", "Orientation"));
    EXPECT_EQ(spaced->value, plain->value);
    EXPECT_EQ(spaced->value, "6");
    EXPECT_FALSE(TagPair::make(std::string_view("Orientation"), NativeValue(std::int64_t(6))));
    EXPECT_FALSE(TagPair::make(TagName("Nowhere", "Tag"), NativeValue(std::string("x"))));

    const TagPair unknown(TagName("Nowhere", "Tag"), "anything");
    EXPECT_EQ(unknown.value, "anything");
    EXPECT_EQ(customValue(unknown), "no entry");
    EXPECT_EQ(customValue(TagPair(TagName("EXIF", "Artist"), "Ana")), "Ana");
}

TEST(TagPair, DateTagsBecomeASelectEdition) {
    setenv("TZ", "Europe/Paris", 1);
    tzset();
    // The clock time comes out as it went in, 09:05 as hh: 9 and mm: 5, with no shift by the zone
    // set above and without leading zeros.
    EXPECT_EQ(customValue(TagPair(TagName("EXIF", "DateTimeOriginal"), "2021:03:07 09:05:00")),
              "SELECT(YY: 2021, MM: 3, DD: 7, hh: 9, mm: 5, ss: 0)");
    // Text that cannot be read as a date still gives an entry, with an empty SELECT, so the caller
    // does not see "no entry" here.
    EXPECT_EQ(customValue(TagPair(TagName("EXIF", "DateTimeOriginal"), "not a date")), "SELECT()");
}
