/*
 * Checks decodeDict on the two JSON shapes a dictionary with TagName keys can have: an object
 * keyed by tag name, or a flat list of alternating keys and values. The object shape is tried
 * first and the list is the fallback, which decides the error a caller gets to see.
 */
#include "Corvane/Kit/Sources/Utilities/KeyedDecodingContainer+CV.hpp"

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using Dict = std::unordered_map<TagName, int>;

Dict decode(const std::string& json) {
    return decodeDict<TagName, int>(nlohmann::json::parse(json), "entries");
}

} // namespace

TEST(DictionaryDecoding, BothCodedFormsGiveTheSameDictionary) {
    const Dict expected{{TagName("EXIF", "Orientation"), 1}, {TagName("XMP", "Rating"), 5}};
    EXPECT_EQ(decode(R"({"entries": {"EXIF:Orientation": 1, "XMP:Rating": 5}})"), expected);
    EXPECT_EQ(decode(R"({"entries": ["EXIF:Orientation", 1, "XMP:Rating", 5]})"), expected);
    EXPECT_TRUE(decode(R"({"entries": {}})").empty());
    EXPECT_TRUE(decode(R"({"entries": []})").empty());
}

TEST(DictionaryDecoding, AMemberNameThatIsNoKeyThrows) {
    // A plain try block is used because the message is checked as well as the type. A bad member
    // name is reported at once, with no second attempt as a list.
    try {
        decode(R"({"entries": {"EXIF:Orientation": 1, "Orientation": 2}})");
        FAIL() << "no error";
    } catch (const KeyedDecodingContainerDictCodingError& error) {
        EXPECT_STREQ(error.what(), "Unexpected raw representable key value");
        EXPECT_EQ(error.localizedDescription(), "Unexpected raw representable key value");
    }
}

TEST(DictionaryDecoding, FailuresOfTheListFormArePassedOn) {
    // The list is read in pairs, so three elements leave "XMP:Rating" without its value.
    EXPECT_THROW(decode(R"({"entries": ["EXIF:Orientation", 1, "XMP:Rating"]})"), RawDescriptionError);
    EXPECT_THROW(decode(R"({"entries": ["Orientation", 1]})"), TagName::CodingError);
    EXPECT_THROW(decode(R"({"entries": ["EXIF:Orientation", "one"]})"), nlohmann::json::type_error);
    // An object whose values are not of the value type is tried as a list, which it is not.
    EXPECT_THROW(decode(R"({"entries": {"EXIF:Orientation": "one"}})"), nlohmann::json::type_error);
    // A wrong type under the key and a missing key raise different errors, so callers can tell
    // them apart.
    EXPECT_THROW(decode(R"({"entries": 3})"), nlohmann::json::type_error);
    EXPECT_THROW(decode(R"({"other": {}})"), nlohmann::json::out_of_range);
}
