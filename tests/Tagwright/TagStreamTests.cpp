#include "Tagwright/Kit/TagItems/TagStream.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <unordered_set>

namespace {

std::vector<std::string> texts(const std::vector<TagStream>& streams) {
    std::vector<std::string> result;
    for (const auto& stream : streams)
        result.push_back(stream.rawValue);
    return result;
}

bool contains(const std::vector<TagStream>& streams, const std::string& text) {
    return std::find(streams.begin(), streams.end(), TagStream(text)) != streams.end();
}

} // namespace

TEST(TagStream, SafeValueReplacesHashThenDash) {
    struct Case {
        std::string raw, safe;
    };
    for (const auto& [raw, safe] : std::vector<Case>{{"SRF#", "SRF_"},
                                                     {"A-B", "A_B"},
                                                     {"#x-y#", "_x_y_"},
                                                     {"ICC_Profile", "ICC_Profile"},
                                                     {"KDC_IFD", "KDC_IFD"}}) {
        EXPECT_EQ(TagStream(raw).safeValue(), safe) << raw;
        EXPECT_EQ(TagStream(raw).constantName(), "stream" + safe) << raw;
    }
    EXPECT_EQ(TagStream::streamSRF_().rawValue, "SRF#");
    EXPECT_EQ(TagStream::streamSRF_().constantName(), "streamSRF_");
}

TEST(TagStream, EmptyStream) {
    EXPECT_TRUE(TagStream::empty().isEmpty());
    EXPECT_EQ(TagStream::empty().description(), "");
    EXPECT_EQ(TagStream(""), TagStream::empty());
    EXPECT_FALSE(TagStream::streamEXIF().isEmpty());
}

TEST(TagStream, AllCasesAreTheStreamsWithItemsInTextOrder) {
    const auto& all = TagStream::allCases();
    ASSERT_EQ(all.size(), 141u);
    const auto names = texts(all);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6),
              (std::vector<std::string>{"AFCP", "AIFF", "APE", "APP0", "APP1", "APP11"}));
    EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()), (std::vector<std::string>{"XML", "XMP", "ZIP"}));
    for (const auto* excluded :
         {"IFD0", "KDC_IFD", "KodakIFD", "MakerNotes", "PreviewIFD", "SR2DataIFD", "SR2SubIFD", "APP10", "NoSuchGroup"})
        EXPECT_FALSE(contains(all, excluded)) << excluded;
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());

    auto shuffled = all;
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, all);
}

TEST(TagStream, MakerStreams) {
    const auto& makers = TagStream::makerStreams();
    ASSERT_EQ(makers.size(), 45u);
    EXPECT_TRUE(contains(makers, "IFD0"));
    EXPECT_TRUE(contains(makers, "SR2SubIFD"));
    EXPECT_TRUE(contains(makers, "SRF#"));
    EXPECT_FALSE(contains(makers, "MakerNotes"));
    EXPECT_FALSE(contains(TagStream::allCases(), TagStream::streamMakerNotes().rawValue));
    EXPECT_TRUE(std::is_sorted(makers.begin(), makers.end()));
    // Every maker stream is a stream with items, apart from the six table groups.
    int withoutItems = 0;
    for (const auto& stream : makers)
        withoutItems += contains(TagStream::allCases(), stream.rawValue) ? 0 : 1;
    EXPECT_EQ(withoutItems, 6);
}

TEST(TagStream, OrderIsByteOrderForASCII) {
    EXPECT_LT(TagStream("ASF"), TagStream("AdobeDNG"));
    EXPECT_LT(TagStream("DV"), TagStream("DjVu"));
    EXPECT_LT(TagStream("SR2"), TagStream("SRF#"));
    EXPECT_LT(TagStream("SR2"), TagStream("SR2DataIFD"));
    EXPECT_LT(TagStream("APP11"), TagStream("APP2"));
    EXPECT_FALSE(TagStream("EXIF") < TagStream("EXIF"));
    EXPECT_LE(TagStream("EXIF"), TagStream("EXIF"));
    EXPECT_GT(TagStream("XMP"), TagStream("EXIF"));
    EXPECT_GE(TagStream("XMP"), TagStream("XMP"));
}

TEST(TagStream, CanonicallyEquivalentTextsAreEqual) {
    const TagStream composed("Caf\u00e9");
    const TagStream decomposed("Cafe\u0301");
    EXPECT_EQ(composed, decomposed);
    EXPECT_EQ(std::hash<TagStream>{}(composed), std::hash<TagStream>{}(decomposed));
    EXPECT_FALSE(composed < decomposed);
    EXPECT_FALSE(decomposed < composed);
    EXPECT_NE(composed, TagStream("Cafe"));
    const std::unordered_set<TagStream> set{composed};
    EXPECT_EQ(set.count(decomposed), 1u);
    // Order by scalar values of the composed form: U+00E9 sorts after "f".
    EXPECT_LT(TagStream("Caff"), decomposed);
}

TEST(TagStream, InvalidUTF8ComparesAsBytes) {
    const TagStream a(std::string("A\xff", 2));
    const TagStream b(std::string("A\xfe", 2));
    EXPECT_NE(a, b);
    EXPECT_EQ(a, TagStream(std::string("A\xff", 2)));
    EXPECT_TRUE(b < a);
}

TEST(TagStream, JSONIsOneString) {
    EXPECT_EQ(nlohmann::json(TagStream::streamEXIF()).dump(), "\"EXIF\"");
    EXPECT_EQ(nlohmann::json(std::vector<TagStream>{TagStream::streamEXIF(), TagStream::streamXMP()}).dump(),
              "[\"EXIF\",\"XMP\"]");
    EXPECT_EQ(nlohmann::json::parse("\"\"").get<TagStream>(), TagStream::empty());
    EXPECT_EQ(nlohmann::json::parse("\"APP10\"").get<TagStream>().rawValue, "APP10");
    EXPECT_THROW(nlohmann::json::parse("12").get<TagStream>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json::parse("null").get<TagStream>(), nlohmann::json::type_error);
}
