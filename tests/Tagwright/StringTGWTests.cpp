#include "Tagwright/Kit/Helpers/String+TGW.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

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

TEST(StringTGW, RepairsOrDecodesBytesThatAreNotUTF8) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        // bytes, repaired, decoded with Windows Latin 1 for the bytes that are not UTF-8
        {"Caf\xC3\xA9", "Caf\xC3\xA9", "Caf\xC3\xA9"},
        {"\xA9 2010 M\xFCller", "\uFFFD 2010 M\uFFFDller", "\u00A9 2010 M\u00FCller"},
        {"XMP-ab\x90", "XMP-ab\uFFFD", "XMP-ab\u0090"},
        {"\x80\xE2\x82\xAC", "\uFFFD\u20AC", "\u20AC\u20AC"},
        {"\xE2\x82"
         "A",
         "\uFFFD"
         "A",
         "\u00E2\u201A"
         "A"},
        {"\xC3", "\uFFFD", "\u00C3"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD", "\u00ED\u00A0\u20AC"},
        {"", "", ""},
    };
    for (const auto& [bytes, repaired, decoded] : cases) {
        EXPECT_EQ(repairedUTF8(bytes), repaired) << bytes;
        EXPECT_EQ(decodeUTF8OrWindowsLatin1(bytes), decoded) << bytes;
        EXPECT_TRUE(isValidUTF8(repairedUTF8(bytes)));
    }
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
