/*
 * Builds a provider from a file name and an in-memory storage, then checks which streams, keys and
 * values it reports. The storage fixture takes the stored values first and an optional list of
 * edits second, so a case can show how an edit overlays a stored value. Streams and keys are
 * compared through their raw text, which makes their order part of the check.
 */
#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"

#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"

#include "Corvane/Comparison/ComparisonFixtures.hpp"
#include "Corvane/Support/TestTagNames.hpp"

#include <gtest/gtest.h>

namespace {

using comparisontest::storage;

using testtags::artist;
using testtags::copyright;
using testtags::make;
using testtags::xmpTitle;

// Keeps the incoming order and any repeats, so a stream listed twice or out of place fails the
// vector comparison.
std::vector<std::string> streamTexts(const std::vector<TagStream>& streams) {
    std::vector<std::string> result;
    for (const auto& stream : streams)
        result.push_back(stream.rawValue);
    return result;
}

std::vector<std::string> streamTexts(const std::vector<TagKey>& keys) {
    std::vector<std::string> result;
    for (const auto& key : keys)
        result.push_back(key.rawValue);
    return result;
}

} // namespace

TEST(TagStorageValueProvider, AnEmptyStorageHasNothing) {
    const TagStorageValueProvider provider("empty.jpg", storage({}));
    EXPECT_EQ(provider.title(), "empty.jpg");
    EXPECT_TRUE(provider.streams().empty());
    EXPECT_TRUE(provider.keys(TagStream::streamEXIF()).empty());
    EXPECT_EQ(provider.valuesCount(TagStream::streamEXIF()), 0u);
    EXPECT_FALSE(provider.containsStream(TagStream::streamEXIF()));
    // Index 0 is already past the end here; the lookup gives an empty result.
    EXPECT_FALSE(provider.key(0, TagStream::streamEXIF()));
    EXPECT_EQ(provider.value(artist), TagComparatorValue());
}

TEST(TagStorageValueProvider, ShowsCurrentValuesAndWhetherTheyAreEdits) {
    const TagName unknown("EXIF", "NoSuchTagInTheCatalogue");
    const TagName restored("EXIF", "ImageDescription");
    // The edits for restored apply in order: "changed" first, then the restore, so the stored
    // "kept" must show again with its flag off.
    const TagStorageValueProvider provider(
        "photo.jpg", storage({{artist, "Ann"}, {copyright, "old"}, {restored, "kept"}, {unknown, "x"}},
                             {{copyright, "new"},
                              {make, "Maker"},
                              {artist, TagValueClear()},
                              {restored, "changed"},
                              {restored, TagValueRestore()}}));
    struct Case {
        TagName name;
        // The flag says whether the text comes from an edit. A cleared tag is {true, ""}, which
        // differs from {false, nullopt}, a tag with nothing to show.
        TagComparatorValue value;
    };
    const std::vector<Case> cases{
        {copyright, {true, "new"}},  // edited over an original
        {make, {true, "Maker"}},     // only written
        {artist, {true, ""}},        // cleared
        {restored, {false, "kept"}}, // edit taken back
        {unknown, {false, std::nullopt}},
        {TagName("EXIF", "Orientation"), {false, std::nullopt}}, // stream has values, key has none
        {xmpTitle, {false, std::nullopt}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(provider.value(c.name), c.value) << c.name.rawValue();
    // Five names went in and four come out: the cleared Artist and the newly written Make are
    // listed, while the name outside the catalogue is dropped despite its stored text.
    EXPECT_EQ(streamTexts(provider.keys(TagStream::streamEXIF())),
              (std::vector<std::string>{"Artist", "Copyright", "ImageDescription", "Make"}));
    EXPECT_EQ(provider.valuesCount(TagStream::streamEXIF()), 4u);
}

TEST(TagStorageValueProvider, OrdersStreamsForPresentationAndKeysByText) {
    const TagStorageValueProvider provider("photo.jpg", storage({{xmpTitle, "t"},
                                                                 {TagName("ICC_Profile", "ProfileDescription"), "sRGB"},
                                                                 {TagName("File", "FileName"), "photo.jpg"},
                                                                 {TagName("EXIF", "ImageHeight"), "1"},
                                                                 {TagName("EXIF", "ISO"), "100"},
                                                                 {TagName("EXIF", "GPSAltitude"), "3"},
                                                                 {TagName("IPTC", "Keywords"), "k"}}));
    // The order is neither that of insertion, where XMP came first, nor alphabetical, where EXIF
    // would precede File.
    EXPECT_EQ(streamTexts(provider.streams()),
              (std::vector<std::string>{"File", "EXIF", "IPTC", "XMP", "ICC_Profile"}));
    // Keys sort case-sensitively: 'S' comes before 'm' in ASCII, so ISO precedes ImageHeight.
    EXPECT_EQ(streamTexts(provider.keys(TagStream::streamEXIF())),
              (std::vector<std::string>{"GPSAltitude", "ISO", "ImageHeight"}));
    EXPECT_EQ(provider.key(1, TagStream::streamEXIF()), TagKey("ISO"));
    EXPECT_TRUE(provider.containsStream(TagStream::streamXMP()));
}
