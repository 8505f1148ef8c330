/*
 * Checks that each digest policy maps to one raw text, one list of tool arguments and one JSON
 * string, and that the text and JSON forms lead back to the same policy. One table drives the
 * first test; the second covers JSON that must be refused.
 */
#include "Corvane/Kit/Sources/Kit/IPTCDigestUpdate.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(IPTCDigestUpdate, RawValuesAndArguments) {
    using Args = std::vector<std::string>;
    struct Case {
        IPTCDigestUpdate policy;
        std::string raw;
        Args arguments;
    };
    const std::vector<Case> cases{
        {IPTCDigestUpdate::ignore, "ignore", {}},
        {IPTCDigestUpdate::delete_, "delete", {"-Photoshop:IPTCDigest="}},
        {IPTCDigestUpdate::update, "update", {"-Photoshop:IPTCDigest=new"}},
        {IPTCDigestUpdate::updateIfExists,
         "update_if_exists",
         {"-if", "$Photoshop:IPTCDigest", "-Photoshop:IPTCDigest=new"}},
    };
    // The loop indexes both lists with one counter, so equal sizes come first; the order of the
    // cases counts too.
    ASSERT_EQ(IPTCDigestUpdateAllCases().size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [policy, raw, arguments] = cases[i];
        EXPECT_EQ(IPTCDigestUpdateAllCases()[i], policy);
        EXPECT_EQ(rawValue(policy), raw);
        EXPECT_EQ(IPTCDigestUpdateFromRaw(raw), policy);
        EXPECT_EQ(exifToolArguments(policy), arguments) << raw;
        const nlohmann::json coded = policy;
        EXPECT_EQ(coded, raw);
        EXPECT_EQ(nlohmann::json::parse(coded.dump()).get<IPTCDigestUpdate>(), policy);
    }
    EXPECT_TRUE(exifToolArguments(IPTCDigestUpdate::ignore).empty());
    // Matching is exact: case, blanks and the C++ spelling of a name all matter.
    for (const auto* text : {"updateIfExists", "Update", "Update_if_exists", "", " ignore"})
        EXPECT_FALSE(IPTCDigestUpdateFromRaw(text)) << text;
}

TEST(IPTCDigestUpdate, DecodingRefusesUnknownTexts) {
    EXPECT_THROW(nlohmann::json("updateIfExists").get<IPTCDigestUpdate>(), IPTCDigestUpdateDecodingError);
    // A value that is no string fails in the JSON library itself, before any text is compared.
    EXPECT_THROW(nlohmann::json(2).get<IPTCDigestUpdate>(), nlohmann::json::type_error);
}
