/*
 * Checks the JSON document made from a tag storage, and what the JSON reader gets back from it.
 * The tag's converter decides whether a text becomes a number, a boolean, a list or a string, and
 * a text it cannot convert is written as a string. Files are then written to disk to check that
 * folders are created, that an old sidecar is replaced whole, and that a failed write leaves it
 * alone.
 */
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarWriter.hpp"

#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/SidecarSupport/SidecarFixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace {

using sidecartest::storageOf;
using sidecartest::Values;

// Parses the text again so that comparisons don't depend on the order of keys or on white space;
// output that is no JSON throws here.
nlohmann::json documentOf(const TagStorage& storage) {
    return nlohmann::json::parse(JSONSidecarWriter().data(storage));
}

} // namespace

TEST(JSONSidecarWriter, ValuesTakeTheJSONTypesOfTheirConverters) {
    const auto storage = storageOf(
        {
            {TagName("EXIF", "Artist"), "old"},
            {TagName("EXIF", "Copyright"), "cleared"},
            {TagName("EXIF", "FNumber"), "2.8"},
            {TagName("EXIF", "ExifImageWidth"), "12"},
            {TagName("EXIF", "ExifImageHeight"), "twelve"},
            {TagName("EXIF", "LensInfo"), "24 70 2.8 4"},
            {TagName("EXIF", "ISO"), "100 200"},
            {TagName("EXIF", "DateTimeOriginal"), "2021:05:03 10:34:56"},
            {TagName("EXIF", "ExposureTime"), "1/200"},
            {TagName("EXIF", "Nothing"), "x"},
            {TagName("XMP", "Subject"), "a, b ,c"},
            {TagName("XMP", "Marked"), "True"},
            {TagName("XMP", "Title"), "1.10"},
            {TagName("IPTC", "ObjectName"), ""},
        },
        {{TagName("EXIF", "Artist"), "new"}, {TagName("EXIF", "Copyright"), *TagValueClear()}});
    // The type follows the tag and not the look of the text: "2.8" is a number for FNumber, but
    // "1.10" stays a string for Title. "Nothing" is no known tag and is left out.
    const auto expected = nlohmann::json::parse(R"({
        "EXIF": {"Artist": "new", "FNumber": 2.8, "ExifImageWidth": 12, "ExifImageHeight": "twelve",
                 "ExposureTime": "1/200", "LensInfo": [24, 70, 2.8, 4], "ISO": [100, 200],
                 "DateTimeOriginal": "2021:05:03 10:34:56"},
        "XMP": {"Subject": ["a", "b", "c"], "Marked": true, "Title": "1.10"}, "IPTC": {"ObjectName": ""}
    })");
    EXPECT_EQ(documentOf(storage), expected);
    EXPECT_NE(JSONSidecarWriter().data(storage).find("\n  \"EXIF\": {\n"), std::string::npos) << "pretty-printed";

    // The way back is not exact for every text: "a, b ,c" has lost its blanks and "True" returns
    // as "true". ExifImageHeight and ExposureTime are missing because the reader refuses the
    // strings written for them.
    const Values back{
        {TagName("EXIF", "Artist"), "new"},        {TagName("EXIF", "FNumber"), "2.8"},
        {TagName("EXIF", "ExifImageWidth"), "12"}, {TagName("EXIF", "LensInfo"), "24 70 2.8 4"},
        {TagName("EXIF", "ISO"), "100 200"},       {TagName("EXIF", "DateTimeOriginal"), "2021:05:03 10:34:56"},
        {TagName("XMP", "Subject"), "a,b,c"},      {TagName("XMP", "Marked"), "true"},
        {TagName("XMP", "Title"), "1.10"},         {TagName("IPTC", "ObjectName"), ""},
    };
    const auto reading = JSONSidecarReader().readData(JSONSidecarWriter().data(storage));
    EXPECT_EQ(reading.values, back);
    EXPECT_EQ(reading.refused,
              (Values{{TagName("EXIF", "ExifImageHeight"), "twelve"}, {TagName("EXIF", "ExposureTime"), "1/200"}}))
        << "the texts the converters cannot read";

    // Without values no empty groups are written.
    EXPECT_EQ(JSONSidecarWriter().data(storageOf({})), "{}");
    EXPECT_EQ(documentOf(storageOf({{TagName("EXIF", "FNumber"), "inf"}, {TagName("EXIF", "Artist"), "x"}})),
              nlohmann::json::parse(R"({"EXIF": {"Artist": "x", "FNumber": "inf"}})"))
        << "a float that is not finite is no JSON number: it travels as its text";
}

TEST(JSONSidecarWriter, TextThatIsNotUTF8FailsTheWrite) {
    try {
        // The bytes 0xC3 0x28 are no UTF-8 sequence, and JSON text has to be Unicode, so the
        // writer reports its own error.
        JSONSidecarWriter().data(storageOf({{TagName("EXIF", "Artist"), "\xC3\x28"}}));
        ADD_FAILURE();
    } catch (const JSONSidecarWriter::WriteError& error) {
        EXPECT_EQ(error.errorCase(), JSONSidecarWriter::WriteError::Case::dataEncodingFailed);
        EXPECT_STREQ(error.what(), "Data encoding failed");
    }
    EXPECT_EQ(JSONSidecarWriter::WriteError::caseFromRaw("Data validation failed"),
              JSONSidecarWriter::WriteError::Case::dataValidationFailed);
}

TEST(JSONSidecarWriter, WritesFilesAtomicallyIntoNewFolders) {
    testsupport::TempDir dir;
    // Neither "new" nor "deeper" exists before the first write.
    const auto url = dir / "new/deeper/a.json";
    JSONSidecarWriter().write(storageOf({{TagName("EXIF", "Artist"), "one"}}), url);
    EXPECT_EQ(JSONSidecarReader().readContentsOf(url).values, (Values{{TagName("EXIF", "Artist"), "one"}}));

    JSONSidecarWriter().write(storageOf({{TagName("XMP", "Title"), "two"}}), url);
    EXPECT_EQ(JSONSidecarReader().readContentsOf(url).values, (Values{{TagName("XMP", "Title"), "two"}}))
        << "an existing sidecar is replaced whole";

    // The byte 0xFF never occurs in UTF-8, so the encoding fails while a good sidecar is already
    // in place.
    EXPECT_THROW(JSONSidecarWriter().write(storageOf({{TagName("EXIF", "Artist"), "\xff"}}), url),
                 JSONSidecarWriter::WriteError);
    EXPECT_EQ(JSONSidecarReader().readContentsOf(url).values, (Values{{TagName("XMP", "Title"), "two"}}))
        << "a failed write keeps the old sidecar";
    // The distance from a directory iterator to the end iterator is the number of entries: the 1
    // is a.json itself.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(url.parent_path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";

    // The parent of this path is a regular file. The storage is empty, so encoding has nothing to
    // trip over and the exception comes from the file system.
    const auto blocked = dir.write("file", "x") / "a.json";
    EXPECT_THROW(JSONSidecarWriter().write(storageOf({}), blocked), std::filesystem::filesystem_error);
}
