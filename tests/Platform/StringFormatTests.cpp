/*
 * Compares printf-like formatting of typed arguments with expected text, once in the fixed C form
 * and once in a named or current locale. A table runs the same format and arguments through both
 * functions, so a difference between the columns comes from the locale alone. Further tests cover
 * placeholders without an argument, the choice of the current locale and the grouping of digits.
 */
#include "Platform/StringFormat.hpp"

#include "Support/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <clocale>

using platform::FormatArgument;
using platform::StringFormat;

namespace {

struct FormatCase {
    const char* format;
    std::vector<FormatArgument> arguments;
    const char* c;
    const char* german;
};

} // namespace

TEST(StringFormat, FillsPlaceholdersInCAndInALocale) {
    // The argument's own type matters as well as the placeholder: the largest unsigned value under
    // %d must not turn into -1, 2 under %.1f becomes "2.0", 2.9 under %d is cut to "2", and text
    // under %d is printed as it is. Padding zeros are not grouped, so -42 under %05d gives "-0042"
    // in German too.
    const std::vector<FormatCase> cases = {
        {"%@ of %@", {"3", "4"}, "3 of 4", "3 of 4"},
        {"%2$@ before %1$@", {"a", "b"}, "b before a", "b before a"},
        {"%1$@ and %1$@", {"x"}, "x and x", "x and x"},
        {"%d files", {1234567}, "1234567 files", "1.234.567 files"},
        {"%ld|%lld|%i", {-12, std::int64_t{-9000}, 7}, "-12|-9000|7", "-12|-9.000|7"},
        {"%u", {std::uint64_t{18446744073709551615ull}}, "18446744073709551615", "18.446.744.073.709.551.615"},
        {"%d", {std::uint64_t{18446744073709551615ull}}, "18446744073709551615", "18.446.744.073.709.551.615"},
        {"%.2f", {3.14159}, "3.14", "3,14"},
        {"%f", {1234.5}, "1234.500000", "1.234,500000"},
        {"%.6f", {-0.5}, "-0.500000", "-0,500000"},
        {"%e", {1.5}, "1.500000e+00", "1,500000e+00"},
        {"%g", {0.25}, "0.25", "0,25"},
        {"%x %X %o", {255, 255, 8}, "ff FF 10", "ff FF 10"},
        {"%5d|%-5d|%05d", {42, 42, -42}, "   42|42   |-0042", "   42|42   |-0042"},
        {"%s and %@", {"text", 2.5}, "text and 2.5", "text and 2.5"},
        {"%@", {7}, "7", "7"},
        {"100%%", {1}, "100%", "100%"},
        {"%d", {"not a number"}, "not a number", "not a number"},
        {"%.1f", {2}, "2.0", "2,0"},
        {"%d", {2.9}, "2", "2"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(StringFormat::c(test.format, test.arguments), test.c) << test.format;
        EXPECT_EQ(StringFormat::localized(test.format, test.arguments, "de_DE.UTF-8"), test.german) << test.format;
    }
}

TEST(StringFormat, NeverReadsBeyondTheArguments) {
    const std::vector<std::pair<std::string, std::vector<FormatArgument>>> cases = {
        {"%@ %@ %@", {"a"}}, {"%3$@", {"a", "b"}}, {"%d%", {1}},
        {"%", {}},           {"%q %k", {1, 2}},    {"%99999999999999999999$@", {"a"}},
    };
    // One argument for three placeholders: the first is filled, the others stay as written.
    EXPECT_EQ(StringFormat::c(cases[0].first, cases[0].second), "a %@ %@");
    EXPECT_EQ(StringFormat::c(cases[1].first, cases[1].second), "%3$@");
    EXPECT_EQ(StringFormat::c(cases[2].first, cases[2].second), "1%");
    EXPECT_EQ(StringFormat::c(cases[3].first, cases[3].second), "%");
    EXPECT_EQ(StringFormat::c(cases[4].first, cases[4].second), "%q %k");
    // The position is larger than 64 bits can hold, so it must stay text and not wrap round to a
    // usable index.
    EXPECT_EQ(StringFormat::c(cases[5].first, cases[5].second), "%99999999999999999999$@");
}

TEST(StringFormat, UsesTheCurrentLocaleFromTheEnvironmentAndIgnoresTheProcessLocale) {
    testsupport::ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(StringFormat::currentLocaleName(), "de_DE");
    EXPECT_EQ(StringFormat::localized("%.1f", {1.5}), "1,5");
    setenv("LC_ALL", "C", 1);
    // The new LC_ALL takes effect at once, so the locale of the previous call was not kept. The C
    // locale does not group, hence no comma in 1234.5.
    EXPECT_EQ(StringFormat::localized("%.1f", {1234.5}), "1234.5");

    // Tool-facing numbers stay in the C form even when the process itself runs in a decimal-comma locale.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        EXPECT_EQ(StringFormat::c("%.6f", {0.5}), "0.500000");
        // setlocale acts on the whole process, so the comma must not stay in force for the tests
        // that follow.
        std::setlocale(LC_NUMERIC, "C");
    }
}

TEST(StringFormat, GroupsByTheLocalesOwnRules) {
    EXPECT_EQ(StringFormat::localized("%d", {1234567}, "en_US"), "1,234,567");
    // Hindi groups the last three digits and then pairs: 12345678 splits into 1, 23, 45 and 678.
    EXPECT_EQ(StringFormat::localized("%d", {12345678}, "hi_IN"), "1,23,45,678");
    EXPECT_EQ(StringFormat::localized("%d", {999}, "de_DE"), "999");
    EXPECT_EQ(StringFormat::localized("%.2f", {-1234.5}, "POSIX"), "-1234.50");
}
