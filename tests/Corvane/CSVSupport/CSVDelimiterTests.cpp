/*
 * Checks how a CSV delimiter is built, compared and guessed. The constructor maps known characters
 * to their named values and refuses anything but a single user-visible character, while a guess
 * reads just the first line that is not blank and falls back to comma.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVDelimiter.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CSVDelimiter, ConstructionFromCharacterNamesTheThreeKnownOnes) {
    EXPECT_EQ(CSVDelimiter(","), CSVDelimiter::comma());
    EXPECT_EQ(CSVDelimiter(";"), CSVDelimiter::semicolon());
    EXPECT_EQ(CSVDelimiter("\t"), CSVDelimiter::tab());
    EXPECT_EQ(CSVDelimiter("|"), CSVDelimiter::character("|"));
    EXPECT_NE(CSVDelimiter("\u00E9"), CSVDelimiter::character("e\u0301")) << "not the same character";
    // character() keeps its value apart from the named ones even when the raw text is the same, so
    // equality looks at more than rawValue(). The constructor is what turns "," into comma().
    EXPECT_NE(CSVDelimiter::character(","), CSVDelimiter::comma());
    EXPECT_EQ(CSVDelimiter::character(",").rawValue(), ",");
    EXPECT_EQ(CSVDelimiter::tab().rawValue(), "\t");
    EXPECT_EQ(CSVDelimiter("e\u0301").rawValue(), "e\u0301");
    EXPECT_THROW(CSVDelimiter(""), std::invalid_argument);
    EXPECT_THROW(CSVDelimiter("ab"), std::invalid_argument);
    EXPECT_THROW(CSVDelimiter::character(""), std::invalid_argument);
}

TEST(CSVDelimiter, RecognizedOrder) {
    const std::vector<CSVDelimiter> expected{CSVDelimiter::comma(), CSVDelimiter::tab(), CSVDelimiter::semicolon()};
    EXPECT_EQ(CSVDelimiter::recognized(), expected);
}

TEST(CSVDelimiter, Guess) {
    struct Case {
        const char* text;
        CSVDelimiter expected;
    };
    // The first known delimiter outside quotes wins: in "x""y,z";w the doubled quote keeps the
    // field open, so the comma is skipped and the semicolon is found. A pipe does not count, but a
    // tab does, even among leading blanks.
    const Case cases[] = {
        {"a;b,c", CSVDelimiter::semicolon()},
        {"a,b;c", CSVDelimiter::comma()},
        {"\"x,y\";z", CSVDelimiter::semicolon()},
        {"\"x\"\"y,z\";w", CSVDelimiter::semicolon()},
        {"\"unterminated,a;b", CSVDelimiter::comma()},
        {"\"a\"\t\"b\"", CSVDelimiter::tab()},
        {"\ta,b", CSVDelimiter::tab()},
        {"\n\r\n  \ta,b", CSVDelimiter::tab()},
        {"a|b|c", CSVDelimiter::comma()},
        {"abc", CSVDelimiter::comma()},
        {"", CSVDelimiter::comma()},
        {"   \n\n", CSVDelimiter::comma()},
        {"header\na;b", CSVDelimiter::comma()},
        {"header\ra;b", CSVDelimiter::comma()},
        {"\u2028\u00A0a;b", CSVDelimiter::semicolon()},
        {"a\u0301;b", CSVDelimiter::semicolon()},
        {"a;\u0301b", CSVDelimiter::semicolon()},
        {"\"a\u0301\";b,c", CSVDelimiter::semicolon()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVDelimiter::guessed(c.text), c.expected) << c.text;
}
