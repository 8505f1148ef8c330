/*
 * Checks the reader that combines delimiter guessing, parsing and a view type into a header, rows
 * and optional columns. The enumerated view keeps rows as lists of fields and the named view keys
 * them by header name, so the two differ on repeated names and on row width. Text goes in through
 * the constructor and files through fromFile(), and both parse before they return, so bad quoting
 * surfaces there.
 */
#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Corvane/Kit/Sources/CSVSupport/CSVReader.hpp"
#include "Corvane/Kit/Sources/CSVSupport/EnumeratedCSVView.hpp"
#include "Corvane/Kit/Sources/CSVSupport/NamedCSVView.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using Rows = std::vector<std::vector<std::string>>;
using Header = std::vector<std::string>;
using Column = EnumeratedCSVView::Column;

TEST(CSVReader, EnumeratedWithHeaderPadsRowsAndLoadsColumns) {
    const CSVReader<EnumeratedCSVView> reader("a,b,c\n1,2\n3", std::nullopt, true, true);
    EXPECT_EQ(reader.delimiter(), CSVDelimiter::comma());
    EXPECT_EQ(reader.header(), (Header{"a", "b", "c"}));
    // Rows are padded to the widest data row, here two fields, and not to the three header names.
    // Columns follow the header instead, so c exists and holds an empty string for each row.
    EXPECT_EQ(reader.rows(), (Rows{{"1", "2"}, {"3", ""}}));
    ASSERT_TRUE(reader.columns());
    EXPECT_EQ(*reader.columns(), (std::vector<Column>{{"a", {"1", "3"}}, {"b", {"2", ""}}, {"c", {"", ""}}}));
}

TEST(CSVReader, EnumeratedShapes) {
    struct Case {
        const char* text;
        bool hasHeader;
        std::optional<std::int64_t> rowLimit;
        Header header;
        Rows rows;
        std::vector<Column> columns;
    };
    // Without a header the columns are named by position, starting at 0. The row limit counts data
    // rows, not the header. A field beyond the header stays in its row but gets no column: a over
    // 1,2,3 gives one column holding 1. Repeated names keep separate columns, and empty text gives
    // a column list that is present but empty.
    const Case cases[] = {
        {"x;y\nz", false, std::nullopt, {"0", "1"}, {{"x", "y"}, {"z", ""}}, {{"0", {"x", "z"}}, {"1", {"y", ""}}}},
        {"a,b", true, std::nullopt, {"a", "b"}, {}, {{"a", {}}, {"b", {}}}},
        {"a,b\n1\n2\n3", true, 1, {"a", "b"}, {{"1"}}, {{"a", {"1"}}, {"b", {""}}}},
        {"a\n1,2,3", true, std::nullopt, {"a"}, {{"1", "2", "3"}}, {{"a", {"1"}}}},
        {"a,a\n1,2", true, std::nullopt, {"a", "a"}, {{"1", "2"}}, {{"a", {"1"}}, {"a", {"2"}}}},
        {"", true, std::nullopt, {}, {}, {}},
        {"", false, std::nullopt, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const CSVReader<EnumeratedCSVView> reader(c.text, std::nullopt, true, c.hasHeader, c.rowLimit);
        EXPECT_EQ(reader.header(), c.header) << c.text;
        EXPECT_EQ(reader.rows(), c.rows) << c.text;
        ASSERT_TRUE(reader.columns());
        EXPECT_EQ(*reader.columns(), c.columns) << c.text;
    }
    // The third argument decides whether columns are built; when it is false, columns() holds no
    // value, which differs from an empty list.
    EXPECT_FALSE(CSVReader<EnumeratedCSVView>("a\n1", std::nullopt, false, true).columns());
}

TEST(CSVReader, GivenDelimiterIsNotGuessed) {
    const CSVReader<EnumeratedCSVView> reader("a;b,c", CSVDelimiter::comma(), false, false);
    EXPECT_EQ(reader.rows(), (Rows{{"a;b", "c"}}));
    EXPECT_EQ(CSVReader<EnumeratedCSVView>("a;b,c").delimiter(), CSVDelimiter::semicolon());
}

TEST(CSVReader, NamedView) {
    // The last argument is false, yet the named view still takes the first line as its header,
    // because its rows are keyed by those names.
    const CSVReader<NamedCSVView> reader("a,a,b\n1,2\n3,4,5", std::nullopt, true, false);
    EXPECT_EQ(reader.header(), (Header{"a", "a", "b"}));
    using Named = NamedCSVView::Row;
    // The last of two equal names wins, so 3,4,5 gives a = 4 and b = 5. Rows are filled up to the
    // header, so the short 1,2 still has an empty b.
    EXPECT_EQ(reader.rows(), (std::vector<Named>{{{"a", "2"}, {"b", ""}}, {{"a", "4"}, {"b", "5"}}}));
    ASSERT_TRUE(reader.columns());
    EXPECT_EQ(*reader.columns(), (NamedCSVView::Columns{{"a", {"2", "4"}}, {"b", {"", "5"}}}));
    const CSVReader<NamedCSVView> empty("", std::nullopt, true, true);
    EXPECT_TRUE(empty.header().empty());
    EXPECT_TRUE(empty.rows().empty());
    EXPECT_EQ(empty.columns(), NamedCSVView::Columns{});
}

TEST(CSVReader, QuotingErrorInAnyRowFailsConstruction) {
    // The misplaced quote sits in the header, the first data row and the last one in turn. A view
    // that put off parsing its rows would let the later two through construction.
    for (const char* text : {"a\"b,c\n1,2", "a,b\n1,\"2\"x", "a,b\n1,2\n\"3\"4"}) {
        EXPECT_THROW(CSVReader<EnumeratedCSVView>(text, std::nullopt, true, true), CSVParseError) << text;
        EXPECT_THROW(CSVReader<NamedCSVView>(text, std::nullopt, true, true), CSVParseError) << text;
    }
}

TEST(CSVReader, ATablePastTheBoundIsRefusedByBothViews) {
    // One wide line and many short ones: padded to one width, past four million fields.
    const auto table = [](std::size_t shortRows) {
        // 3,000 commas make 3,001 fields, and each x row counts at that width once it is padded.
        std::string text = std::string(3000, ',') + "\n";
        for (std::size_t row = 0; row < shortRows; ++row)
            text += "x\n";
        return text;
    };
    // Turns the outcome into text: the error message, or (read) when nothing was thrown, so an
    // accepted table shows up in the comparison.
    const auto refusal = [](const auto& read) {
        try {
            read();
        } catch (const CSVParseError& error) {
            return std::string(error.what());
        }
        return std::string("(read)");
    };
    const std::string past = " fields, more than the 4000000 fields a table may hold";
    // The wide line is data here, so the table has 1,401 rows of 3,001, or 4,204,401 fields.
    EXPECT_EQ(refusal([&] { CSVReader<EnumeratedCSVView>("h\n" + table(1400)); }),
              "The table has 1401 rows of 3001" + past);
    // The wide line is the header here, and counting stops at the first row past the bound: 1,333
    // rows make 4,000,333 fields, while the 1,332 rows read below make 3,997,332.
    EXPECT_EQ(refusal([&] { CSVReader<NamedCSVView>(table(1400)); }), "The table has 1333 rows of 3001" + past);
    EXPECT_EQ(CSVReader<EnumeratedCSVView>("h\n" + table(1200)).rows().size(), 1201u);
    EXPECT_EQ(CSVReader<NamedCSVView>(table(1332)).rows().size(), 1332u);
}

TEST(CSVReader, FileDropsByteOrderMarkAndDecodesEncodings) {
    testsupport::TempDir dir;
    const auto utf8 = dir.write("utf8.csv", "\xEF\xBB\xBFname,t\xC3\xA9l\n1,2");
    const auto reader = CSVReader<EnumeratedCSVView>::fromFile(utf8, std::nullopt, "UTF-8", true, true);
    EXPECT_EQ(reader.header(), (Header{"name", "t\u00E9l"}));
    EXPECT_EQ(reader.rows(), (Rows{{"1", "2"}}));

    // The literal is split after \xFE because a following a would be taken as another hex digit.
    // The length of 14 covers the mark and six code units, whose zero bytes would otherwise cut
    // the string short.
    const auto utf16 = dir.write("utf16.csv", std::string("\xFF\xFE"
                                                          "a\0;\0b\0\n\0\x3D\xD8\x00\xDE",
                                                          14));
    const auto wide = CSVReader<EnumeratedCSVView>::fromFile(utf16, std::nullopt, "UTF-16LE", false, true);
    EXPECT_EQ(wide.delimiter(), CSVDelimiter::semicolon());
    EXPECT_EQ(wide.header(), (Header{"a", "b"}));
    EXPECT_EQ(wide.rows(), (Rows{{"\U0001F600"}})) << "the header does not widen the rows";
}

TEST(CSVReader, FileErrors) {
    testsupport::TempDir dir;
    const auto invalid = dir.write("bad.csv", "a,\xC3\x28");
    EXPECT_THROW(CSVReader<EnumeratedCSVView>::fromFile(invalid, std::nullopt, "UTF-8", false, true),
                 CSVTextDecodingError);
    // UTF-8 does not allow encoded surrogates, so they raise the decoding error as well and are
    // not replaced by a substitute character.
    const auto surrogate = dir.write("surrogate.csv", "a,\xED\xA0\x80");
    EXPECT_THROW(CSVReader<EnumeratedCSVView>::fromFile(surrogate, std::nullopt, "UTF-8", false, true),
                 CSVTextDecodingError);
    EXPECT_THROW(CSVReader<EnumeratedCSVView>::fromFile(dir / "missing.csv", std::nullopt, "UTF-8", false, true),
                 std::filesystem::filesystem_error);
    // A directory fails in the same way as a missing file and does not read as empty text.
    EXPECT_THROW(CSVReader<EnumeratedCSVView>::fromFile(dir.path(), std::nullopt, "UTF-8", false, true),
                 std::filesystem::filesystem_error);
    const auto quoted = dir.write("quoted.csv", "a\n\"b\"c");
    EXPECT_THROW(CSVReader<EnumeratedCSVView>::fromFile(quoted, std::nullopt, "UTF-8", false, true), CSVParseError);
}
