#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unordered_set>

TEST(TagKey, SafeValueAndConstantName) {
    EXPECT_EQ(TagKey("By-line").safeValue(), "By_line");
    EXPECT_EQ(TagKey("By-line").constantName(), "keyBy_line");
    EXPECT_EQ(TagKey("WB_RGGBLevels").safeValue(), "WB_RGGBLevels");
    EXPECT_TRUE(TagKey::empty().isEmpty());
    EXPECT_EQ(nlohmann::json(TagKey("Orientation")).dump(), "\"Orientation\"");
    EXPECT_EQ(nlohmann::json::parse("\"a:b\"").get<TagKey>().rawValue, "a:b");
    EXPECT_THROW(nlohmann::json::parse("{}").get<TagKey>(), nlohmann::json::type_error);
}

TEST(TagName, ParsesTextForms) {
    struct Case {
        std::string text;
        std::string stream, key;
    };
    const std::vector<Case> cases{
        {"EXIF:Orientation", "EXIF", "Orientation"},
        {" EXIF:\tOrientation  ", "EXIF", "Orientation"},
        {"EXIF:Orientation\n", "EXIF", "Orientation\n"},
        {"EXIF:IFD0:Orientation", "EXIF", "IFD0:Orientation"},
        {"EXIF:", "EXIF", ""},
        {":Orientation", "", "Orientation"},
        {":", "", ""},
        // No-break space, ideographic space and narrow no-break space are trimmed; inner blanks stay.
        {"\u00a0IPTC\u3000:\u202fBy line\u2003", "IPTC", "By line"},
        {"\r\nXMP: Title", "\r\nXMP", "Title"},
    };
    for (const auto& c : cases) {
        const auto name = TagNameFromRaw(c.text);
        ASSERT_TRUE(name) << c.text;
        EXPECT_EQ(name->stream.rawValue, c.stream) << c.text;
        EXPECT_EQ(name->key.rawValue, c.key) << c.text;
    }
    for (const auto* text : {"Orientation", "", " ", "EXIF Orientation"})
        EXPECT_FALSE(TagNameFromRaw(text)) << text;
}

TEST(TagName, TextFormAndEmptyName) {
    const TagName name("EXIF", "Orientation");
    EXPECT_EQ(name.rawValue(), "EXIF:Orientation");
    EXPECT_EQ(name.description(), "EXIF:Orientation");
    EXPECT_EQ(TagNameFromRaw(name.rawValue()), name);
    EXPECT_EQ(TagName("IPTC", "By-line").constantName(), "nameIPTCBy_line");

    const auto empty = TagNameFromRaw(":");
    EXPECT_EQ(empty, TagName::empty());
    EXPECT_TRUE(TagName::empty().isEmpty());
    EXPECT_EQ(TagName::empty().rawValue(), ":");
    EXPECT_FALSE(TagNameFromRaw("EXIF:")->isEmpty());
    EXPECT_FALSE(TagNameFromRaw(":Orientation")->isEmpty());
}

TEST(TagName, TwoTextConstructorKeepsTexts) {
    const TagName spaced(" EXIF", "Orientation");
    EXPECT_EQ(spaced.stream.rawValue, " EXIF");
    EXPECT_NE(TagNameFromRaw(spaced.rawValue()), spaced);

    const TagName left("A:B", "C");
    const TagName right("A", "B:C");
    EXPECT_EQ(left.rawValue(), right.rawValue());
    EXPECT_NE(left, right);
    EXPECT_NE(std::unordered_set<TagName>{left}.count(right), 1u);
}

TEST(TagName, OrdersByStreamThenKey) {
    EXPECT_LT(TagName("EXIF", "ZZZ"), TagName("File", "AAA"));
    EXPECT_LT(TagName("EXIF", "ApertureValue"), TagName("EXIF", "Orientation"));
    EXPECT_FALSE(TagName("EXIF", "Orientation") < TagName("EXIF", "Orientation"));
    EXPECT_LE(TagName("EXIF", "Orientation"), TagName("EXIF", "Orientation"));
    EXPECT_GT(TagName("XMP", "A"), TagName("EXIF", "Z"));
    EXPECT_GE(TagName("XMP", "A"), TagName("XMP", "A"));
    EXPECT_EQ(std::hash<TagName>{}(TagName("Caf\u00e9", "x")), std::hash<TagName>{}(TagName("Cafe\u0301", "x")));
}

TEST(TagName, JSON) {
    EXPECT_EQ(nlohmann::json(TagName("EXIF", "Orientation")).dump(), "\"EXIF:Orientation\"");
    EXPECT_EQ(nlohmann::json(std::vector<TagName>{TagName("EXIF", "Orientation"), TagName("XMP", "Title")}).dump(),
              "[\"EXIF:Orientation\",\"XMP:Title\"]");
    EXPECT_EQ(nlohmann::json::parse("\" XMP : Title\"").get<TagName>(), TagName("XMP", "Title"));
    EXPECT_THROW(nlohmann::json::parse("\"Orientation\"").get<TagName>(), TagName::CodingError);
    EXPECT_THROW(nlohmann::json::parse("[\"EXIF:Orientation\", \"Orientation\"]").get<std::vector<TagName>>(),
                 TagName::CodingError);
    EXPECT_THROW(nlohmann::json::parse("3").get<TagName>(), nlohmann::json::type_error);
    EXPECT_EQ(TagName::CodingError::notParsableRawValue(), TagName::CodingError::notParsableRawValue());
}
