/*
 * Pins the convention that tag values travel as optional text: a present empty string clears a
 * tag, while an absent one restores it. TypedTagValue holds a typed value or one of those two
 * markers, and its text() applies a caller's converter only to a real value. The remaining tests
 * cover the JSON forms, where a sync pair is an object of two "Group:Name" texts and a section is
 * a bare string, together with equality and hashing.
 */
#include "Corvane/Kit/Sources/TagValue/TagSection.hpp"
#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"
#include "Corvane/Kit/Sources/TagValue/TypedTagValue.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unordered_set>

namespace {

TEST(TagValueMarkers, ClearIsThePresentEmptyTextAndRestoreIsAbsent) {
    ASSERT_TRUE(TagValueClear().has_value());
    EXPECT_EQ(TagValueClear(), std::optional<std::string>(""));
    EXPECT_FALSE(TagValueRestore().has_value());
    EXPECT_NE(TagValueClear(), TagValueRestore());
    // A single space is a value of its own, so blank text must not be taken for the clear marker.
    EXPECT_NE(TagValueClear(), std::optional<std::string>(" "));
}

TEST(TypedTagValue, OptionalGivesValueOrClearNeverRestore) {
    const auto present = TypedTagValue<double>::optional(2.5);
    const double* carried = present.valueIfPresent();
    // The fallback turns a missing value into a failed comparison instead of a null dereference.
    EXPECT_EQ(carried ? *carried : -1.0, 2.5);
    EXPECT_FALSE(present.isClear());

    const auto absent = TypedTagValue<double>::optional(std::nullopt);
    EXPECT_EQ(absent.valueIfPresent(), nullptr);
    EXPECT_TRUE(absent.isClear());
    EXPECT_FALSE(absent.isRestore());
}

TEST(TypedTagValue, TextFollowsTheMarkerConvention) {
    const auto toText = [](int value) { return std::optional<std::string>(std::to_string(value)); };
    EXPECT_EQ(TypedTagValue<int>::value(7).text(toText), std::optional<std::string>("7"));
    EXPECT_EQ(TypedTagValue<int>::clear().text(toText), TagValueClear());
    EXPECT_EQ(TypedTagValue<int>::restore().text(toText), TagValueRestore());
}

TEST(TagSyncPair, CodesAsAnObjectOfTwoNameTexts) {
    const TagSyncPair pair(TagName("EXIF", "DateTimeOriginal"), TagName("XMP", "DateCreated"));
    const nlohmann::json json = pair;
    EXPECT_EQ(json, nlohmann::json::parse(R"({"from": "EXIF:DateTimeOriginal", "to": "XMP:DateCreated"})"));
    EXPECT_EQ(json.get<TagSyncPair>(), pair);

    // Decoding ignores key order and unknown keys, and trims spaces around both halves of a name:
    // " XMP : City " gives group XMP and name City.
    const auto extra = nlohmann::json::parse(R"({"to": "IPTC:City", "note": 1, "from": " XMP : City "})");
    EXPECT_EQ(extra.get<TagSyncPair>(), TagSyncPair(TagName("XMP", "City"), TagName("IPTC", "City")));
}

TEST(TagSyncPair, MalformedObjectsFailToDecode) {
    // In turn: "to" missing, "from" missing, a number for a name, a name without a group, and an
    // array instead of an object.
    for (const char* text : {R"({"from": "EXIF:Make"})", R"({"to": "EXIF:Make"})", R"({"from": 3, "to": "EXIF:Make"})",
                             R"({"from": "EXIF:Make", "to": "Make"})", R"(["EXIF:Make", "EXIF:Model"])"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(nlohmann::json::parse(text).get<TagSyncPair>());
    }
    // Only the name without a colon is held to a particular exception type; the other malformed
    // inputs may throw anything.
    EXPECT_THROW(nlohmann::json::parse(R"({"from": "EXIF:Make", "to": "Make"})").get<TagSyncPair>(),
                 TagName::CodingError);
}

TEST(TagSyncPair, DirectionMattersForEqualityAndHash) {
    const TagSyncPair forward(TagName("EXIF", "Artist"), TagName("XMP", "Creator"));
    const TagSyncPair backward(forward.to, forward.from);
    EXPECT_NE(forward, backward);
    // The third element repeats the first, so two remain; a hash or equality that ignored
    // direction could not be told from this by duplicates alone, hence the reversed pair.
    const std::unordered_set<TagSyncPair> pairs{forward, backward, forward};
    EXPECT_EQ(pairs.size(), 2U);
    // The same texts split differently are different pairs.
    EXPECT_NE(TagSyncPair(TagName("A", "BC"), TagName("D", "E")), TagSyncPair(TagName("AB", "C"), TagName("D", "E")));
}

TEST(TagSection, CodesAsABareTextAndNamesItselfWithoutATableEntry) {
    for (const char* text : {"Camera", "Location Address", ""}) {
        const TagSection section(text);
        const nlohmann::json json = section;
        ASSERT_TRUE(json.is_string());
        EXPECT_EQ(json.get<std::string>(), text);
        EXPECT_EQ(json.get<TagSection>(), section);
    }
    EXPECT_EQ(TagSection("No Such Section Key 42").localizedName(), "No Such Section Key 42");
    EXPECT_ANY_THROW(nlohmann::json::parse(R"({"rawValue": "Camera"})").get<TagSection>());
    // Equal sections must hash alike whether built from a literal or a std::string.
    EXPECT_EQ(std::hash<TagSection>{}(TagSection("Lens")), std::hash<TagSection>{}(TagSection(std::string("Lens"))));
}

} // namespace
