/*
 * Writes small tables to a temporary folder in each export format and compares the text read back
 * with the full expected output. Tables come either from providers, as the application data would,
 * or from table(), which takes texts directly and so allows odd or differing values. Column
 * widths, separators, blank lines and line ends are all part of what is compared, so a change of
 * layout in the exporter shows up here. The last tests cover failed writes and the raw names of
 * the formats.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorExporter.hpp"

#include "Corvane/Comparison/ComparisonFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <system_error>

namespace {

using comparisontest::provider;
using Format = TagComparatorExporter::Format;

using testtags::artist;
using testtags::model;
using testtags::xmpTitle;

/// An ASCII text followed by spaces up to the width.
std::string cell(const std::string& text, std::size_t width) {
    // The comparison comes before the subtraction because both sizes are unsigned: a text longer
    // than the width would otherwise wrap round to a huge count of spaces. The size is in bytes,
    // which equals the exporter's UTF-16 count only for ASCII.
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

std::string concat(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += part;
    return text;
}

std::shared_ptr<const TagComparatorTable> oneFile() {
    return std::make_shared<const TagComparatorTable>(
        std::vector{provider("a.jpg", {{artist, "Ann"}, {model, "M1"}, {xmpTitle, "Sunset"}})}, true);
}

// The second file has no Model tag, which gives a missing value, and its title holds "; ", the
// separator between columns. The last argument keeps the stream in the displayed names, which the
// exporter has to leave out.
std::shared_ptr<const TagComparatorTable> twoFilesShowingStreams() {
    return std::make_shared<const TagComparatorTable>(
        std::vector{provider("a.jpg", {{artist, "Ann"}, {model, "M1"}, {xmpTitle, "Sunset"}}),
                    provider("b.jpg", {{artist, "Bob"}, {xmpTitle, "Sunset; at sea"}})},
        false);
}

// Builds a table of one group with one row, without storages or providers. Give one text per
// title, as each text fills the column at the same position; the stream of the name becomes the
// group.
std::shared_ptr<const TagComparatorTable> table(std::vector<std::string> titles, const TagName& name,
                                                std::vector<std::optional<std::string>> texts) {
    std::vector<TagComparatorValue> values;
    for (auto& text : texts)
        values.push_back({false, std::move(text)});
    return std::make_shared<const TagComparatorTable>(
        std::move(titles), std::vector{std::make_shared<const TagComparatorGroup>(
                               TagComparatorGroupName{name.stream},
                               std::vector{TagComparatorGroupEntry({name, false}, std::move(values))})});
}

// Goes through a real file, so that what is compared is the bytes on disk. The file is read while
// the temporary folder is still in scope.
std::string exported(const std::shared_ptr<const TagComparatorTable>& table, Format format) {
    testsupport::TempDir dir;
    const auto url = dir / ("comparison." + pathExtension(format));
    TagComparatorExporter(table).export_(format, url);
    return testsupport::readFile(url);
}

const std::string rtfStart = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                             "{\\fonttbl{\\f0\\fmodern\\fcharset0 Menlo;}{\\f1\\fmodern\\fcharset0 Menlo-Bold;}}\n"
                             "\\pard\\plain\n";

} // namespace

// With a single file there is nothing to align to the right of the value, so only the names are
// padded, to 40. Each group ends with a blank line, the last one included.
TEST(TagComparatorExporter, PlainTextOfOneFileHasNoHeaderAndUnpaddedValues) {
    EXPECT_EQ(exported(oneFile(), Format::txt), concat({
                                                    "EXIF\n",
                                                    cell("Artist", 40) + " : Ann\n",
                                                    cell("Camera Model Name", 40) + " : M1\n",
                                                    "\n",
                                                    "XMP\n",
                                                    cell("Title", 40) + " : Sunset\n",
                                                    "\n",
                                                }));
}

// Names are padded to 40 and values to 80, the last column too. The Model tag that b.jpg lacks
// becomes 80 blanks, which keeps the columns in place.
TEST(TagComparatorExporter, PlainTextOfTwoFilesIsLaidOutInColumns) {
    // The stream never prefixes a name, whatever the table shows.
    EXPECT_EQ(exported(twoFilesShowingStreams(), Format::txt),
              concat({
                  cell("Tags", 40) + " : " + cell("a.jpg", 80) + "; " + cell("b.jpg", 80) + "\n",
                  "\n",
                  "EXIF\n",
                  cell("Artist", 40) + " : " + cell("Ann", 80) + "; " + cell("Bob", 80) + "\n",
                  cell("Camera Model Name", 40) + " : " + cell("M1", 80) + "; " + cell("", 80) + "\n",
                  "\n",
                  "XMP\n",
                  cell("Title", 40) + " : " + cell("Sunset", 80) + "; " + cell("Sunset; at sea", 80) + "\n",
                  "\n",
              }));
}

// The 45-letter key exceeds the 40 columns and is written whole. "é" is one UTF-16 unit and gets
// 79 blanks; the emoji is two and gets 78, although they take two and four bytes in UTF-8.
TEST(TagComparatorExporter, PaddingCountsUTF16UnitsAndNeverCuts) {
    const std::string longKey(45, 'K');
    EXPECT_EQ(exported(table({"a", "b"}, TagName("EXIF", longKey), {"é", "😀"}), Format::txt),
              concat({
                  cell("Tags", 40) + " : " + cell("a", 80) + "; " + cell("b", 80) + "\n",
                  "\n",
                  "EXIF\n",
                  longKey + " : é" + std::string(79, ' ') + "; 😀" + std::string(78, ' ') + "\n",
                  "\n",
              }));
}

TEST(TagComparatorExporter, RichTextOfOneFilePadsValuesAndEscapes) {
    // The value is 15 UTF-16 units long.
    EXPECT_EQ(
        exported(table({"a.jpg"}, TagName("XMP", "Odd"), {"a\\b{c}\té😀\nnext"}), Format::rtf),
        concat({
            rtfStart,
            "{\\f1\\b\\fs30 XMP\\par\n}",
            "{\\f1\\b\\fs24 " + cell("Odd", 40) + " :}",
            "{\\f0\\fs24  a\\\\b\\{c\\}\\tab \\u233?\\u-10179?\\u-8704?\\par\nnext" + std::string(65, ' ') + "\\par\n}",
            "{\\f1\\b\\fs30 \\par\n}",
            "\n}\n",
        }));
}

// Name and value are separate runs, bold and regular, so the " : " between them is split: " :"
// closes the first and a blank opens the second. Sizes are in half-points, which makes 30 a 15
// point heading and 24 a 12 point row.
TEST(TagComparatorExporter, RichTextOfTwoFilesHasTheHeaderLine) {
    EXPECT_EQ(exported(twoFilesShowingStreams(), Format::rtf),
              concat({
                  rtfStart,
                  "{\\f1\\b\\fs24 " + cell("Tags", 40) + " : " + cell("a.jpg", 80) + "; " + cell("b.jpg", 80) +
                      "\\par\n\\par\n}",
                  "{\\f1\\b\\fs30 EXIF\\par\n}",
                  "{\\f1\\b\\fs24 " + cell("Artist", 40) + " :}",
                  "{\\f0\\fs24  " + cell("Ann", 80) + "; " + cell("Bob", 80) + "\\par\n}",
                  "{\\f1\\b\\fs24 " + cell("Camera Model Name", 40) + " :}",
                  "{\\f0\\fs24  " + cell("M1", 80) + "; " + cell("", 80) + "\\par\n}",
                  "{\\f1\\b\\fs30 \\par\n}",
                  "{\\f1\\b\\fs30 XMP\\par\n}",
                  "{\\f1\\b\\fs24 " + cell("Title", 40) + " :}",
                  "{\\f0\\fs24  " + cell("Sunset", 80) + "; " + cell("Sunset; at sea", 80) + "\\par\n}",
                  "{\\f1\\b\\fs30 \\par\n}",
                  "\n}\n",
              }));
}

// Blank lines stand between groups only, with none after the last. A missing value leaves an empty
// field, so the Model row ends in "; ", and "Sunset; at sea" is quoted because it holds the
// separator.
TEST(TagComparatorExporter, TableAlwaysHasItsHeaderRow) {
    EXPECT_EQ(exported(oneFile(), Format::csv), "Tags; a.jpg\n"
                                                "EXIF\n"
                                                "Artist; Ann\n"
                                                "Camera Model Name; M1\n"
                                                "\n"
                                                "XMP\n"
                                                "Title; Sunset\n");
    EXPECT_EQ(exported(twoFilesShowingStreams(), Format::csv), "Tags; a.jpg; b.jpg\n"
                                                               "EXIF\n"
                                                               "Artist; Ann; Bob\n"
                                                               "Camera Model Name; M1; \n"
                                                               "\n"
                                                               "XMP\n"
                                                               "Title; Sunset; \"Sunset; at sea\"\n");
}

// A separator, a quote or a line break in a field calls for quotes around it. Inner quotes are
// doubled, and the line break stays as it is inside them.
TEST(TagComparatorExporter, TableQuotesFieldsThatWouldBreakItsRows) {
    EXPECT_EQ(
        exported(table({"a;1.jpg", "b.jpg"}, TagName("EXIF", "Artist"), {"say \"hi\"", "two\nlines"}), Format::csv),
        "Tags; \"a;1.jpg\"; b.jpg\n"
        "EXIF\n"
        "Artist; \"say \"\"hi\"\"\"; \"two\nlines\"\n");
}

// The stored text marks commas with a backslash, and the exporter writes the list without those
// marks. Padding to 80 counts the shown text, not the longer stored one.
TEST(TagComparatorExporter, AListIsWrittenAsItsElementsInEveryFormat) {
    const auto list = table({"a.png", "b.png"}, TagName("XMP", "BitsPerSample"), {"8\\, 8\\, 8\\, 8", "8, 8, 8"});
    EXPECT_EQ(exported(list, Format::txt), cell("Tags", 40) + " : " + cell("a.png", 80) + "; " + cell("b.png", 80) +
                                               "\n\nXMP\n" + cell("Bits Per Sample", 40) + " : " +
                                               cell("8, 8, 8, 8", 80) + "; " + cell("8, 8, 8", 80) + "\n\n");
    // Commas need no quotes, because the fields are separated by semicolons.
    EXPECT_EQ(exported(list, Format::csv), "Tags; a.png; b.png\nXMP\nBits Per Sample; 8, 8, 8, 8; 8, 8, 8\n");
    const std::string rtf = exported(list, Format::rtf);
    EXPECT_NE(rtf.find(" " + cell("8, 8, 8, 8", 80) + "; " + cell("8, 8, 8", 80)), std::string::npos) << rtf;
    // RTF would double a backslash of the stored text, so this finds any mark that slipped
    // through.
    EXPECT_EQ(rtf.find("8\\\\,"), std::string::npos) << rtf;
}

// Titles alone are enough for a header: two columns without groups still print it, and the csv
// then has no line end. Without any column, plain text is empty and RTF is just its opening and
// closing lines.
TEST(TagComparatorExporter, AnEmptyTableKeepsItsHeaders) {
    const auto empty = std::make_shared<const TagComparatorTable>(std::vector<std::string>{"a", "b"},
                                                                  std::vector<TagComparatorTable::Group>{});
    EXPECT_EQ(exported(empty, Format::txt), cell("Tags", 40) + " : " + cell("a", 80) + "; " + cell("b", 80) + "\n\n");
    EXPECT_EQ(exported(empty, Format::csv), "Tags; a; b");
    const auto none = std::make_shared<const TagComparatorTable>(std::vector<TagComparatorTable::Provider>{}, true);
    EXPECT_EQ(exported(none, Format::txt), "");
    EXPECT_EQ(exported(none, Format::rtf), rtfStart + "\n}\n");
}

TEST(TagComparatorExporter, ReplacesAnEarlierFileAndReportsFailedWrites) {
    testsupport::TempDir dir;
    const TagComparatorExporter exporter(oneFile());
    const auto url = dir.write("old.txt", "old");
    exporter.exportAsTXT(url);
    EXPECT_EQ(testsupport::readFile(url).substr(0, 5), "EXIF\n");

    // Two targets that cannot be written: a path below a regular file, and a folder that is not
    // empty. The error must reach the caller, and the folder must keep its content.
    const auto blocker = dir.write("file", "x");
    std::filesystem::create_directories(dir / "folder.csv");
    dir.write("folder.csv/inside", "kept");
    for (const auto format : TagComparatorExporter::allFormats()) {
        EXPECT_THROW(exporter.export_(format, blocker / ("c." + pathExtension(format))), std::system_error);
        EXPECT_THROW(exporter.export_(format, dir / "folder.csv"), std::system_error);
        EXPECT_EQ(testsupport::readFile(dir / "folder.csv" / "inside"), "kept");
    }
    // old.txt, file and folder.csv: a failed export may leave no partial or temporary file beside
    // its target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
}

// Raw values are matched by exact case, and an unknown one gives no format instead of a default.
TEST(TagComparatorExporter, FormatsHaveExactRawValues) {
    EXPECT_EQ(TagComparatorExporterFormatFromRaw("txt"), Format::txt);
    EXPECT_EQ(TagComparatorExporterFormatFromRaw("csv"), Format::csv);
    EXPECT_FALSE(TagComparatorExporterFormatFromRaw("TXT"));
    EXPECT_FALSE(TagComparatorExporterFormatFromRaw(""));
    EXPECT_EQ(pathExtension(Format::rtf), "rtf");
    EXPECT_EQ(TagComparatorExporter::allFormats(), (std::vector{Format::txt, Format::rtf, Format::csv}));
}
