#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <gtest/gtest.h>

TEST(StringTGW, NonBlankKeepsTheTextUntrimmedUnlessItIsAllWhiteSpace) {
    for (const std::string blank : {"", "   ", " \t\r\n\v\f", "\u00A0", "\u2028\u2029\u0085", "\u3000\u202F \n"})
        EXPECT_EQ(nonBlank(blank), std::nullopt) << blank;
    for (const std::string kept : {" a ", "\n\nx\n", "\u200B", "\xFF"})
        EXPECT_EQ(nonBlank(kept), kept);
}

TEST(StringTGW, DecodesUTF8OrElseMacOSRoman) {
    EXPECT_TRUE(isValidUTF8("Caf\xC3\xA9"));
    EXPECT_FALSE(isValidUTF8("Caf\xE9"));
    EXPECT_FALSE(isValidUTF8("\xC3"));
    EXPECT_FALSE(isValidUTF8("\xED\xA0\x80")) << "an encoded surrogate is not UTF-8";
    EXPECT_EQ(decodeUTF8OrMacOSRoman("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(decodeUTF8OrMacOSRoman("Caf\x8E"), "Caf\xC3\xA9");
    EXPECT_EQ(decodeUTF8OrMacOSRoman(std::string("\xA5\x00\xDB", 3)), std::string("\xE2\x80\xA2\x00\xE2\x82\xAC", 7));
}

TEST(StringTGW, ComposesUpperCasesAndCaptures) {
    EXPECT_EQ(precomposed("Cafe\xCC\x81"), "Caf\xC3\xA9");
    EXPECT_EQ(uppercased("stra\xC3\x9F"
                         "e.jpg"),
              "STRASSE.JPG");
    EXPECT_EQ(uppercased("istanbul"), "ISTANBUL") << "no Turkish dotted capital I whatever the locale";

    const auto matches = captureMatches("a1 b22 c", "([a-z])(\\d+)?");
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[1], (std::vector<std::string>{"b", "22"}));
    EXPECT_EQ(matches[2], std::vector<std::string>{"c"}) << "a group that took no part is left out";
    EXPECT_EQ(captureMatches("x", "(").size(), 0u);
}
