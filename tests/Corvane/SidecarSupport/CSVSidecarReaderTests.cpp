/*
 * Checks how CSV text of tag names and values is read into a sidecar reading. The cases go through
 * readData, readString and readContentsOf, and compare the values with what the reader reports
 * beside them: skipped rows, unknown names and remarks. Rows with a wrong number of fields are
 * reported and reading goes on, whereas bytes that are not UTF-8 and misplaced quotes end it with
 * an exception.
 */
#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarReader.hpp"

#include "Corvane/Kit/Sources/CSVSupport/CSVParseError.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using Values = std::map<TagName, std::string>;
using Skipped = std::vector<SidecarReading::SkippedRow>;

TEST(CSVSidecarReader, Rows) {
    struct Case {
        std::string text;
        Values values;
        // Pairs of a row number, counted from 1, and the number of fields found there: {3, 1} is a
        // third row with a single field.
        Skipped skipped;
    };
    const TagName artist("EXIF", "Artist");
    const TagName fNumber("EXIF", "FNumber");
    const TagName subject("XMP", "Subject");
    // Comma, semicolon and tab are all taken as separators. Blanks around the parts of a name are
    // dropped but those of a value stay. An empty text is a value for Artist but none for FNumber,
    // and neither that nor "abc" makes the row a skipped one.
    const Case cases[] = {
        {"EXIF:Artist,Me\nEXIF:FNumber,2.8", {{artist, "Me"}, {fNumber, "2.8"}}, {}},
        {"EXIF:Artist,\"a, \"\"b\"\"\nc\"", {{artist, "a, \"b\"\nc"}}, {}},
        {"EXIF:Artist,   x  ", {{artist, "   x  "}}, {}},
        {"EXIF:Artist;Me;\n", {}, {{1, 3}}},
        {"EXIF:Artist;Me", {{artist, "Me"}}, {}},
        {"EXIF:Artist\tMe\r\nXMP:Subject\t\"a,b\"", {{artist, "Me"}, {subject, "a,b"}}, {}},
        {"EXIF : Artist,Me", {{artist, "Me"}}, {}},
        {"EXIF:Artist,Me,extra\nEXIF:FNumber,4\nXMP:Subject", {{fNumber, "4"}}, {{1, 3}, {3, 1}}},
        {"EXIF:Artist,first\n\nEXIF:Artist,second", {{artist, "second"}}, {}},
        {"EXIF:Artist,\nEXIF:FNumber,\n", {{artist, ""}}, {}},
        // An empty last value reads back when its row ends with a line break, as the writer ends every row; at the
        // very end of a text written elsewhere, the parser drops an empty last field and the row is named.
        {"EXIF:FNumber,1\nEXIF:Artist,\n", {{fNumber, "1"}, {artist, ""}}, {}},
        {"EXIF:FNumber,1\nEXIF:Artist,", {{fNumber, "1"}}, {{2, 1}}},
        {"EXIF:Nothing,x\nNoColon,y\nEXIF:FNumber,abc", {}, {}},
        {"\xEF\xBB\xBF"
         "EXIF:Artist,Me",
         {{artist, "Me"}},
         {}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        const auto reading = CSVSidecarReader().readData(c.text);
        EXPECT_EQ(reading.values, c.values) << c.text;
        EXPECT_EQ(reading.skippedRows, c.skipped) << c.text;
    }
}

// An unknown name is listed once however often it comes, trimmed at its ends only. Row numbers
// count blank rows too, so the second Artist after an empty line is on row 3. Names that differ in
// their middle group are different tags here: IFD0 and ExifIFD don't clash, while " IFD0 " does
// repeat IFD0.
TEST(CSVSidecarReader, NamesOfNoTagAndTagsGivenTwiceAreNoted) {
    const struct {
        std::string text;
        std::vector<std::string> unknown;
        std::vector<std::string> remarks;
    } cases[] = {
        {"EXIF:Nothing,x\nNoColon,y\n Bogus : Group : Artist ,z\nEXIF:Nothing,again",
         {"EXIF:Nothing", "NoColon", "Bogus : Group : Artist"},
         {}},
        {"EXIF:Artist,first\n\nEXIF:Artist,second", {}, {"EXIF:Artist is given again on row 3: the last one is taken"}},
        {"EXIF:IFD0:Artist,a\nEXIF:ExifIFD:Artist,b\nEXIF: IFD0 :Artist,c",
         {},
         {"EXIF:IFD0:Artist is given again on row 3: the last one is taken"}},
        // Another image's rows are no value of the file's, nor unknown.
        {"EXIF:IFD1:Compression,6\nEXIF:IFD1:Compression,6", {}, {}},
    };
    for (const auto& c : cases) {
        const auto reading = CSVSidecarReader().readData(c.text);
        EXPECT_EQ(reading.unknown, c.unknown) << c.text;
        EXPECT_EQ(reading.remarks, c.remarks) << c.text;
    }
}

TEST(CSVSidecarReader, Errors) {
    try {
        // 0xC3 opens a two-byte UTF-8 sequence, and 0x28 cannot continue it.
        CSVSidecarReader().readData("EXIF:Artist,\xC3\x28");
        ADD_FAILURE();
    } catch (const CSVSidecarReader::ReadError& error) {
        EXPECT_STREQ(error.what(), "Data decoding failed");
    }
    try {
        // The field does not begin with a quote, so one inside it is an error; the message gives
        // the character after the quote and the line, counted from 1.
        CSVSidecarReader().readString("EXIF:Artist,Me\nEXIF:FNumber,a\"b");
        ADD_FAILURE();
    } catch (const CSVParseError& error) {
        EXPECT_STREQ(error.what(), "Can't have non-quote here: b (line 2)");
    }
    testsupport::TempDir dir;
    // A missing file surfaces as the file system's own exception, not as a ReadError.
    EXPECT_THROW(CSVSidecarReader().readContentsOf(dir / "missing.csv"), std::filesystem::filesystem_error);
    const auto path = dir.write("a.csv", "EXIF:Artist,File");
    EXPECT_EQ(CSVSidecarReader().readContentsOf(path).values, (Values{{TagName("EXIF", "Artist"), "File"}}));
}
