/*
 * Exercises the parser that turns CSV text into rows, through array() for whole tables,
 * enumArray() for rows handed to a callback, and enumDict() for rows keyed by name. Tables of
 * cases fix the handling of quotes, blanks, line ends and the final field, and later tests feed in
 * malformed bytes and seeded random text. The one failure they accept from parsing is
 * CSVParseError.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVParsingState.hpp"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

using Rows = std::vector<std::vector<std::string>>;

TEST(CSVParsingState, Rows) {
    struct Case {
        std::string text;
        Rows expected;
    };
    // Blanks belong to an unquoted field but are dropped around a quoted one. An empty field at
    // the very end of the text is dropped, and a row left with no fields goes with it: "a," gives
    // one field, "a,\n" gives two because the newline completes the second, and a lone "" gives no
    // row at all. LF, CR and CRLF each end one line, so \n\r ends two and leaves an empty row
    // between a and b.
    const Case cases[] = {
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {" a , b ", {{" a ", " b "}}},
        {"x,   \n   ", {{"x", "   "}, {"   "}}},
        {" 6.0-72.0mm,  \"quoted\"  ,\t\"b\"", {{" 6.0-72.0mm", "quoted", "b"}}},
        {"\"a,b\",c", {{"a,b", "c"}}},
        {"\"a\"\"b\",c", {{"a\"b", "c"}}},
        {"a\"\"b,c", {{"a\"b", "c"}}},
        {"\"a\"   ,b", {{"a", "b"}}},
        {"\"a\"  \nb", {{"a"}, {"b"}}},
        {"\"x\r\ny\",z", {{"x\r\ny", "z"}}},
        {"a\r\nb\r\n", {{"a"}, {"b"}}},
        {"a\rb", {{"a"}, {"b"}}},
        {"a\n\rb", {{"a"}, {""}, {"b"}}},
        {"", {}},
        {"\"\"", {}},
        {"\"\"\n", {{""}}},
        {"\"\",\"\"", {{""}}},
        {"a,", {{"a"}}},
        {"a,\n", {{"a", ""}}},
        {",", {{""}}},
        {"\u00A0\u3000a", {{"\u00A0\u3000a"}}},
        {"a\u2028b,c", {{"a\u2028b", "c"}}},
        {"e\u0301,\u0301x", {{"e\u0301", "\u0301x"}}},
        {"\"\u0301\",b", {{"\u0301", "b"}}},
        {"\U0001F1EB\U0001F1F7,\U0001F469\u200D\U0001F4BB", {{"\U0001F1EB\U0001F1F7", "\U0001F469\u200D\U0001F4BB"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVParsingState::array(c.text, CSVDelimiter::comma()), c.expected) << c.text;
}

TEST(CSVParsingState, OtherDelimiters) {
    EXPECT_EQ(CSVParsingState::array("a\tb\t\tc", CSVDelimiter::tab()), (Rows{{"a", "b", "", "c"}}));
    EXPECT_EQ(CSVParsingState::array("a;b,c", CSVDelimiter::semicolon()), (Rows{{"a", "b,c"}}));
    EXPECT_EQ(CSVParsingState::array("a|\"b|c\"|d", CSVDelimiter("|")), (Rows{{"a", "b|c", "d"}}));
    // The delimiter is matched as a whole character by its exact code points. Here e plus U+0301
    // splits after a, while the precomposed é followed by the same mark is a different character
    // and stays in the field.
    EXPECT_EQ(CSVParsingState::array("ae\u0301bé\u0301c", CSVDelimiter("e\u0301")), (Rows{{"a", "bé\u0301c"}}));
}

TEST(CSVParsingState, QuotationErrors) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"\"a\"b", "Can't have non-quote here: b (line 1)"},
        {"ab\"c", "Can't have non-quote here: c (line 1)"},
        {"ab\",c", "Can't have non-quote here: , (line 1)"},
        {"ab\"\nc", "Can't have non-quote here: \n (line 1)"},
        {"ab\"\r\nc", "Can't have non-quote here: \r\n (line 1)"},
        {"a,b\r\n\"x\ny\",z\nc,d\"e", "Can't have non-quote here: e (line 4)"},
        {"\"unterminated,\nstill", "The quote opened on line 1 is never closed"},
        {"a,b\r\n\"x\ny\",z\nc,\"d\n\ne", "The quote opened on line 4 is never closed"},
        {"\"\"\"", "The quote opened on line 1 is never closed"},
    };
    for (const auto& c : cases) {
        try {
            CSVParsingState::array(c.text, CSVDelimiter::comma());
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const CSVParseError& error) {
            EXPECT_EQ(error.kind(), CSVParseError::Kind::quotation);
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The second opening quote puts a literal quote in the field and resumes the quoting, so the
    // blank before it is dropped and the last quote closes the field.
    EXPECT_EQ(CSVParsingState::array("\"a\" \"b\"", CSVDelimiter::comma()), (Rows{{"a\"b"}}))
        << "a quote after a closing quote and blanks stands for one quote";
}

TEST(CSVParsingState, DeliveredRowsBeforeAnErrorStay) {
    Rows delivered;
    // The first row reaches the callback before the parser meets the bad c in the second, so a
    // caller has to expect partial results when this throws.
    EXPECT_THROW(CSVParsingState::enumArray("a\nb\"c", CSVDelimiter::comma(), 0, std::nullopt,
                                            [&](std::vector<std::string> row) { delivered.push_back(row); }),
                 CSVParseError);
    EXPECT_EQ(delivered, (Rows{{"a"}}));
}

TEST(CSVParsingState, StartAndLimit) {
    const std::string text = "r0\nr1\nr2\nr3";
    struct Case {
        std::int64_t startAt;
        std::optional<std::int64_t> rowLimit;
        Rows expected;
    };
    // startAt skips rows and rowLimit counts from there, so {1, 2} gives r1 and r2. A negative
    // limit means no limit, just as nullopt does. With {2, INT64_MAX} the sum of the two does not
    // fit a signed 64-bit integer, so the end cannot be found by simply adding them.
    const Case cases[] = {
        {0, 0, {}},
        {1, 2, {{"r1"}, {"r2"}}},
        {0, -1, {{"r0"}, {"r1"}, {"r2"}, {"r3"}}},
        {0, std::nullopt, {{"r0"}, {"r1"}, {"r2"}, {"r3"}}},
        {3, 5, {{"r3"}}},
        {4, std::nullopt, {}},
        {2, INT64_MAX, {{"r2"}, {"r3"}}},
        {0, 1, {{"r0"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVParsingState::array(text, CSVDelimiter::comma(), c.startAt, c.rowLimit), c.expected) << c.startAt;
    EXPECT_NO_THROW(CSVParsingState::array("a\n\"b\"c", CSVDelimiter::comma(), 0, 1)) << "parsing stops at the limit";
}

TEST(CSVParsingState, Dictionaries) {
    std::vector<CSVParsingState::NamedRow> rows;
    const auto collect = [&](CSVParsingState::NamedRow row) { rows.push_back(row); };
    // The first line of the text is skipped and the names come from the argument. A short row is
    // filled with empty strings, and fields beyond the names are dropped.
    CSVParsingState::enumDict({"a", "b"}, "a,b\n1\n1,2,3", CSVDelimiter::comma(), std::nullopt, collect);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (CSVParsingState::NamedRow{{"a", "1"}, {"b", ""}}));
    EXPECT_EQ(rows[1], (CSVParsingState::NamedRow{{"a", "1"}, {"b", "2"}}));
    rows.clear();
    // With a repeated name the later field overwrites the earlier one, so 1,2 leaves a single
    // entry, a = 2.
    CSVParsingState::enumDict({"a", "a"}, "h\n1,2", CSVDelimiter::comma(), std::nullopt, collect);
    EXPECT_EQ(rows, (std::vector<CSVParsingState::NamedRow>{{{"a", "2"}}}));
    rows.clear();
    // With no names a row still arrives, as an empty map, and the limit of 1 counts data rows
    // after the header.
    CSVParsingState::enumDict({}, "h\n1,2\n3", CSVDelimiter::comma(), 1, collect);
    EXPECT_EQ(rows, (std::vector<CSVParsingState::NamedRow>{{}}));
}

TEST(CSVParsingState, NastyInputsNeverBreakTheParser) {
    // The first entry needs its explicit length: built from the bare literal it would stop at the
    // first NUL.
    const std::vector<std::string> corpus{
        std::string("a\0b,\0\n\0", 7),
        "\xFF\xFE,\xC3\x28,\xED\xA0\x80,\xF4\x90\x80\x80",
        "\xE2\x82",
        "\"\xE2\x82",
        "\"\"\"\"\"\"\"\"\"",
        std::string(100000, '"'),
        std::string(100000, ',') + "\n",
        "\uFEFFa,\uFEFF\"b\"",
        "\r\r\r\n\n\r",
        "\u0301\u0301\u0301,\u200D\"",
        "\"a\"\u0301,b",
    };
    for (const auto& text : corpus) {
        for (const auto& delimiter : {CSVDelimiter::comma(), CSVDelimiter::tab(), CSVDelimiter("\u00A7")}) {
            try {
                const auto rows = CSVParsingState::array(text, delimiter);
                // A returned row has at least one field even for malformed input. CSVParseError is
                // an accepted outcome, while another exception type would escape the catch and
                // fail the test.
                for (const auto& row : rows)
                    EXPECT_FALSE(row.empty());
            } catch (const CSVParseError&) {
            }
            EXPECT_NO_THROW(CSVDelimiter::guessed(text));
        }
    }
    // The first quote opens the field and the last closes it; the 99,998 between them pair up into
    // 49,999 literal quotes, so there is one row. An odd count, like the nine quotes in the
    // corpus, leaves the field open.
    EXPECT_EQ(CSVParsingState::array(std::string(100000, '"'), CSVDelimiter::comma()).size(), 1u);
    // The newline completes the last empty field, so 100,000 commas give 100,001 fields.
    EXPECT_EQ(CSVParsingState::array(std::string(100000, ',') + "\n", CSVDelimiter::comma()).front().size(), 100001u);
}

TEST(CSVParsingState, RandomBytesGiveRowsOrTheQuotationError) {
    std::mt19937 random(99);
    std::uniform_int_distribution<int> length(0, 64);
    std::uniform_int_distribution<int> byte(0, 255);
    // Even rounds draw from this set, so quotes, delimiters and line ends meet often, while odd
    // rounds use the full byte range. It is a char array without a terminator, so sizeof minus 1
    // is the last index and not a trimmed NUL.
    const char interesting[] = {'"', ',', '\r', '\n', ' ', '\t', 'a', '\xCC', '\x81', '\xE2', '\x80', '\x8D'};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof interesting - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        for (int count = length(random); count > 0; --count)
            text += round % 2 ? static_cast<char>(byte(random)) : interesting[pick(random)];
        try {
            CSVParsingState::array(text, CSVDelimiter::comma());
        } catch (const CSVParseError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("Can't have non-quote here: ") ||
                        (message.starts_with("The quote opened on line ") && message.ends_with(" is never closed")))
                << message;
        }
    }
}
