/*
 * Checks how a JSON document of groups, each an object of keys and values, becomes tag values.
 * Values pass through the converter of their tag, and names without a tag are collected as
 * unknown. A value that cannot be used is left out while its neighbours are kept, but a document
 * of the wrong shape or with broken UTF-8 is refused as a whole with a ReadError.
 */
#include "Corvane/Kit/Sources/SidecarSupport/JSONSidecarReader.hpp"

#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

using Values = std::map<TagName, std::string>;

TEST(JSONSidecarReader, ValuesThroughTheTagsConverters) {
    const auto reading = JSONSidecarReader().readString(R"({
        "EXIF": {"Artist": "Me", "ISO": 12, "FNumber": 2.8, "ExposureTime": "1/200", "Nothing": "x",
                 "FocalLength": 5.10, "ExposureCompensation": "-0.3333333333", "Software": 2.50},
        "XMP": {"Subject": ["a", " b ", "c, d"], "Rating": 5},
        "IPTC": {"Keywords": "one, two"},
        "Unknown": {"Artist": "ignored"}
    })");
    // Numbers keep the text they have in the document: 5.10 stays "5.10", where a trip through a
    // double would give 5.1. The items of a list are joined by commas, with blanks and commas
    // inside an item escaped by a backslash. ExposureTime is known, but its text "1/200" gives no
    // value.
    const Values expected{
        {TagName("EXIF", "Artist"), "Me"},
        {TagName("EXIF", "ISO"), "12"},
        {TagName("EXIF", "FNumber"), "2.8"},
        {TagName("EXIF", "FocalLength"), "5.10"},
        {TagName("EXIF", "ExposureCompensation"), "-0.3333333333"},
        {TagName("EXIF", "Software"), "2.50"},
        {TagName("XMP", "Subject"), R"(a,\ b\ ,c\, d)"},
        {TagName("XMP", "Rating"), "5"},
        {TagName("IPTC", "Keywords"), "one, two"},
    };
    EXPECT_EQ(reading.values, expected);
    EXPECT_TRUE(reading.skippedRows.empty());
    // An unknown group is named once, without its keys.
    EXPECT_EQ(reading.unknown, (std::vector<std::string>{"EXIF:Nothing", "Unknown"}));
    EXPECT_TRUE(JSONSidecarReader().readString("{}").givesNothing());
    const auto lowerCase = JSONSidecarReader().readString(R"({"exif": {"artist": "x"}, "EXIF": {"artist": "y"}})");
    EXPECT_TRUE(lowerCase.givesNothing()) << "case matters";
    // Capitals sort before small letters, so "EXIF:artist" comes first although "exif" stands
    // first in the text.
    EXPECT_EQ(lowerCase.unknown, (std::vector<std::string>{"EXIF:artist", "exif"}))
        << "in the order of the groups and keys";
}

TEST(JSONSidecarReader, NullsAndObjectsCarryNoValue) {
    const auto reading = JSONSidecarReader().readString(R"({
        "EXIF": {"Artist": null, "Copyright": "kept", "ISO": null, "Make": {"name": "x"}},
        "XMP": {"Subject": ["a", null, {"b": 1}, "c"]}
    })");
    // Inside a list only the null and the object drop out, and the rest is joined.
    const Values expected{{TagName("EXIF", "Copyright"), "kept"}, {TagName("XMP", "Subject"), "a,c"}};
    EXPECT_EQ(reading.values, expected);
}

TEST(JSONSidecarReader, DocumentsOfTheWrongShape) {
    // The top level and the groups in it must be objects. One group of another type fails the
    // document even when the others are fine.
    for (const char* text : {"[]", R"({"EXIF": "x"})", R"({"EXIF": {}, "XMP": [1]})", "{", "", "null", "3"}) {
        try {
            JSONSidecarReader().readString(text);
            ADD_FAILURE() << text;
        } catch (const JSONSidecarReader::ReadError& error) {
            EXPECT_EQ(error.errorCase(), JSONSidecarReader::ReadError::Case::dataDecodingFailed) << text;
            EXPECT_STREQ(error.what(), "Data decoding failed");
        }
    }
    try {
        // Broken UTF-8 has an error case of its own in readString, apart from that of malformed
        // JSON.
        JSONSidecarReader().readString("{\"EXIF\": {\"Artist\": \"\xC3\x28\"}}");
        ADD_FAILURE();
    } catch (const JSONSidecarReader::ReadError& error) {
        EXPECT_STREQ(error.what(), "String decoding failed");
    }
    EXPECT_THROW(JSONSidecarReader().readData("{\"EXIF\": {\"Artist\": \"\xC3\x28\"}}"), JSONSidecarReader::ReadError);
    EXPECT_EQ(JSONSidecarReader::ReadError::caseFromRaw("String decoding failed"),
              JSONSidecarReader::ReadError::Case::stringDecodingFailed);
}

TEST(JSONSidecarReader, DeeplyNestedValuesAreSkipped) {
    // Deep enough that a parser or a destructor recursing once per level would run out of stack.
    const std::size_t depth = 1'000'000;
    const auto nested = std::string(depth, '[') + "\"x\"" + std::string(depth, ']');
    const auto reading = JSONSidecarReader().readString(R"({"EXIF": {"Artist": "kept", "Copyright": )" + nested +
                                                        R"(}, "XMP": {"Subject": [["a"], "b"]}})");
    // A list within a list is skipped as well: [["a"], "b"] leaves "b".
    const Values expected{{TagName("EXIF", "Artist"), "kept"}, {TagName("XMP", "Subject"), "b"}};
    EXPECT_EQ(reading.values, expected);
}

TEST(JSONSidecarReader, Files) {
    testsupport::TempDir dir;
    const auto path = dir.write("a.json", R"({"EXIF": {"Artist": "File"}})");
    EXPECT_EQ(JSONSidecarReader().readContentsOf(path).values, (Values{{TagName("EXIF", "Artist"), "File"}}));
    EXPECT_THROW(JSONSidecarReader().readContentsOf(dir / "missing.json"), std::filesystem::filesystem_error);
}
