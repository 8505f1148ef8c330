/*
 * Checks the CSV text made from a tag storage, and that the reader gets the same values back from
 * it. Storages are built from original values with edits laid over them, turned into text by data
 * or saved by write. The fixed cases pin the exact bytes, and the random ones pin only the round
 * trip, which depends on writer and reader agreeing about quoting and line ends.
 */
#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarWriter.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/CSVSidecarReader.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/SidecarSupport/SidecarFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <random>

namespace {

using sidecartest::storageOf;
using sidecartest::Values;

using testtags::artist;
using testtags::xmpTitle;

} // namespace

TEST(CSVSidecarWriter, RowsOfTagNamesAndConvertedValues) {
    struct Case {
        Values originals;
        Values edits;
        std::string csv;
    };
    // An edit takes the place of the original, and a clear leaves the tag without a row. Quotes go
    // around texts with a comma, a quote, a line break or blanks at the ends, and inner quotes are
    // doubled. Rows follow the order of the tags: ExifImageWidth comes before FNumber although it
    // is listed after it.
    const Case cases[] = {
        {{{artist, "me"}}, {{TagName("EXIF", "ISO"), "400"}}, "EXIF:Artist,me\nEXIF:ISO,400\n"},
        {{{artist, "a, \"b\""}}, {}, "EXIF:Artist,\"a, \"\"b\"\"\"\n"},
        {{{artist, "one\ntwo"}}, {}, "EXIF:Artist,\"one\ntwo\"\n"},
        {{{artist, "  blanks  "}}, {}, "EXIF:Artist,\"  blanks  \"\n"},
        {{{artist, "old"}, {xmpTitle, "kept"}}, {{artist, *TagValueClear()}}, "XMP:Title,kept\n"},
        {{{artist, "old"}}, {{artist, "new"}}, "EXIF:Artist,new\n"},
        // A tag outside the catalogue is left out; a text the converter cannot express travels as it stands.
        {{{TagName("EXIF", "Nothing"), "x"}, {TagName("EXIF", "ExposureTime"), "1/200"}},
         {},
         "EXIF:ExposureTime,1/200\n"},
        {{{TagName("EXIF", "FNumber"), "2.8"}, {TagName("EXIF", "ExifImageWidth"), "wide"}},
         {},
         "EXIF:ExifImageWidth,wide\nEXIF:FNumber,2.8\n"},
        {{{TagName("XMP", "Subject"), "a, b,c"}}, {}, "XMP:Subject,\"a, b,c\"\n"},
        // The last row ends with a line feed like every other, so that an empty last value is one.
        {{{artist, "Ann"}, {TagName("EXIF", "Copyright"), ""}}, {}, "EXIF:Artist,Ann\nEXIF:Copyright,\n"},
        {{}, {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CSVSidecarWriter().data(storageOf(c.originals, c.edits)), c.csv) << c.csv;
}

TEST(CSVSidecarWriter, TextsReadBackUnchanged) {
    // Pieces that can upset a CSV parser: separators, quotes, the three kinds of line break, and a
    // byte order mark, which a reader might strip from the start of a text.
    const std::vector<std::string> pieces{
        "a",   ",", "\"", "\n", "\r", "\r\n", " ", "\t", ";", "é", "\xF0\x9F\x98\x80", "e\xCC\x81", "\xEF\xBB\xBF",
        "x\"y"};
    // The fixed seed makes a failing sample come up again on the next run.
    std::mt19937 random(7);
    // Both bounds of the distribution are inclusive, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    // Empty texts come too, the last value's among them.
    std::uniform_int_distribution<int> length(0, 12);
    const TagName copyright("EXIF", "Copyright");
    const std::vector<TagName> names{artist, copyright, TagName("IPTC", "ObjectName"), xmpTitle};
    // These two end with an empty value whatever the random rounds produce; with those rounds
    // there are 202 samples.
    std::vector<Values> samples{{{artist, "Ann"}, {copyright, ""}}, {{artist, ""}, {xmpTitle, ""}}};
    for (int round = 0; round < 200; ++round) {
        Values values;
        for (const auto& name : names) {
            std::string text;
            // The length is drawn once, when the loop starts, so a text has 0 to 12 pieces.
            for (int count = length(random); count > 0; --count)
                text += pieces[pick(random)];
            values[name] = text;
        }
        samples.push_back(std::move(values));
    }
    for (const auto& values : samples) {
        const auto csv = CSVSidecarWriter().data(storageOf(values));
        const auto reading = CSVSidecarReader().readData(csv);
        EXPECT_EQ(reading.values, values) << csv;
        // A skipped row would mean that a separator or line break in some text was taken for
        // structure.
        EXPECT_TRUE(reading.skippedRows.empty()) << csv;
    }
}

TEST(CSVSidecarWriter, WritesFiles) {
    testsupport::TempDir dir;
    // The "out" folder does not exist yet, so the write has to create it.
    const auto url = dir / "out/a.csv";
    CSVSidecarWriter().write(storageOf({{artist, "one"}}), url);
    CSVSidecarWriter().write(storageOf({{xmpTitle, "two"}}), url);
    // Nothing of the first write may remain: the second replaces the file and does not append to
    // it.
    EXPECT_EQ(testsupport::readFile(url), "XMP:Title,two\n");
    EXPECT_EQ(CSVSidecarWriter::WriteError(CSVSidecarWriter::WriteError::Case::dataEncodingFailed).what(),
              std::string("Data encoding failed"));
}
