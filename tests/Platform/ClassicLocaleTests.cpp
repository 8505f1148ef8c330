/*
 * Sets the process to a Turkish or German locale and checks that the ASCII helpers and the C
 * locale scope are unaffected by it. ClassicLocale::Scope changes what snprintf prints for the
 * current thread until it is destroyed, and scopes may be nested.
 */
#include "Platform/ASCIIText.hpp"
#include "Platform/ClassicLocale.hpp"

#include "Support/ScopedProcessLocale.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string twoDecimals(double value) {
    // snprintf takes the decimal separator from the locale in effect, so the result shows which
    // one that is: "2,50" in German, "2.50" in C.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

} // namespace

// Under a Turkish locale the C library keeps "I" as it is; the ASCII forms change only ASCII letters.
TEST(ASCIIText, ChangesTheCaseOfASCIILettersOnlyUnderEveryLocale) {
    const ScopedProcessLocale turkish("tr_TR.UTF-8");
    ASSERT_TRUE(turkish.ok());
    EXPECT_EQ(platform::ASCIIText::lowercased("EXIF MIE Ii \u0130\u0131 \u00C4"), "exif mie ii \u0130\u0131 \u00C4");
    EXPECT_EQ(platform::ASCIIText::uppercased("exif mie Ii \u0131 \u00E4"), "EXIF MIE II \u0131 \u00E4");
    EXPECT_TRUE(platform::ASCIIText::equalIgnoringCase("-PASSWORD", "-password"));
    // The dotless ı is not an ASCII letter, so it must not match I, even though Turkish rules pair
    // the two.
    EXPECT_FALSE(platform::ASCIIText::equalIgnoringCase("-passw\u0131rd", "-PASSWIRD"));
    EXPECT_FALSE(platform::ASCIIText::equalIgnoringCase("abc", "abcd"));
    for (const char c : std::string("09azAZ"))
        EXPECT_TRUE(platform::ASCIIText::isAlphanumeric(c)) << c;
    for (const char c : std::string(" \t\n\v\f\r"))
        EXPECT_TRUE(platform::ASCIIText::isSpace(c)) << int(c);
    // Bytes above 127 are negative where char is signed, and they must be refused rather than
    // misread.
    for (const char c : std::string("\xC4\xB1_-\x85"))
        EXPECT_FALSE(platform::ASCIIText::isAlphanumeric(c) || platform::ASCIIText::isSpace(c)) << int(c);
}

TEST(ClassicLocale, AScopePutsTheThreadInTheCLocaleAndBackWhereItWas) {
    const ScopedProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.ok());
    // Proves that the comma is really in use; without it the checks below would pass in any
    // locale.
    ASSERT_EQ(twoDecimals(2.5), "2,50");
    {
        const platform::ClassicLocale::Scope classic;
        EXPECT_EQ(twoDecimals(2.5), "2.50");
        {
            const platform::ClassicLocale::Scope nested;
            EXPECT_EQ(twoDecimals(2.5), "2.50");
        }
        // Ending the inner scope returns to the outer one, not to the German process locale.
        EXPECT_EQ(twoDecimals(2.5), "2.50");
        char* end = nullptr;
        // The handle serves the functions that take a locale argument, without switching the
        // thread.
        EXPECT_EQ(strtod_l("2.5", &end, platform::ClassicLocale::handle()), 2.5);
    }
    EXPECT_EQ(twoDecimals(2.5), "2,50");
}
