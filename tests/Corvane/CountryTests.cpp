/*
 * Checks lookup by code, the full list and the descriptions. Lookup ignores case, while equality
 * and hasCode compare codes exactly as spelled, so a country built from lower-case codes is not
 * equal to the listed one.
 */
#include "Corvane/Kit/Sources/ValueModels/Country.hpp"

#include <gtest/gtest.h>

#include <set>

TEST(Country, IsFoundByAnyCodeWhateverItsCase) {
    for (const char* code : {"FR", "fr", "Fr", "FRA", "fra", "250"})
        EXPECT_EQ(Country::from(code), Country::france()) << code;
    EXPECT_EQ(Country::from("004"), Country::afghanistan());
    // The text must match in full: spaces are not trimmed, and a numeric code keeps its leading
    // zeros, so "004" is found and "4" is not.
    for (const char* code : {"4", " FR", "FR ", "", "France"})
        EXPECT_EQ(Country::from(code), std::nullopt) << code;
    EXPECT_TRUE(Country::france().hasCode("FRA"));
    EXPECT_FALSE(Country::france().hasCode("fr"));
    const Country lower("fr", "fra", "250");
    EXPECT_NE(lower, Country::france());
    EXPECT_TRUE(lower.hasCode("fr"));
    EXPECT_FALSE(lower.hasCode("FR"));
}

TEST(Country, ListsTheStandardOnceWithDistinctCodes) {
    const auto& all = Country::allCases();
    ASSERT_EQ(all.size(), 249u);
    EXPECT_EQ(all.front(), Country::afghanistan());
    EXPECT_EQ(all[1], Country::alandIslands());
    EXPECT_EQ(all.back(), Country::zimbabwe());
    std::set<std::string> codes;
    for (const auto& country : all) {
        EXPECT_EQ(country.alpha2().size(), 2u);
        EXPECT_EQ(country.alpha3().size(), 3u);
        EXPECT_EQ(country.numeric().size(), 3u);
        for (const auto& code : {country.alpha2(), country.alpha3(), country.numeric()}) {
            // One set holds all three kinds, so a clash between countries or kinds fails; 249
            // countries give 747 distinct codes.
            EXPECT_TRUE(codes.insert(code).second) << code;
            EXPECT_EQ(Country::from(code), country);
        }
        // Adding 32 lowers an ASCII capital, giving mixed case such as "aFG".
        EXPECT_EQ(
            Country::from(std::string(1, static_cast<char>(country.alpha3()[0] + 32)) + country.alpha3().substr(1)),
            country);
    }
    EXPECT_EQ(Country::unitedKingdomAndNorthernIreland().alpha3(), "GBR");
    EXPECT_EQ(Country::bonaire().numeric(), "535");
}

TEST(Country, DescribesItselfWithItsName) {
    EXPECT_EQ(Country::france().localizedName(), "France");
    EXPECT_EQ(Country::france().localizedDescription(), "France (FR, FRA, 250)");
    EXPECT_EQ(Country::southKorea().localizedDescription().back(), ')');
}
