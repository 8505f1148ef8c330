/*
 * Fixes the order in which tag streams are listed and the way they are grouped. index gives a
 * catalogue stream its position, TagStreamSortWithIndex builds on such positions and must also
 * place streams that have none, and items lists the catalogue tags of a stream. The last test
 * covers the maker streams, which fold into MakerNotes. The catalogue counts are written out, so a
 * change of the catalogue shows up here.
 */
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(TagStreamOrder, FileEXIFIPTCAndXMPLeadThenTheCatalogueOrder) {
    EXPECT_EQ(index(TagStream::streamFile()), 0);
    EXPECT_EQ(index(TagStream::streamEXIF()), 1);
    EXPECT_EQ(index(TagStream::streamIPTC()), 2);
    EXPECT_EQ(index(TagStream::streamXMP()), 3);
    const auto& all = TagStream::allCases();
    ASSERT_EQ(all.size(), 141U);
    std::vector<TagStream> rest;
    // Leaves out the four leaders wherever the catalogue has them, so that the rest closes up
    // without gaps.
    for (const auto& stream : all)
        if (stream != TagStream::streamFile() && stream != TagStream::streamEXIF() &&
            stream != TagStream::streamIPTC() && stream != TagStream::streamXMP())
            rest.push_back(stream);
    // The leaders hold 0 to 3, so the first of the rest has index 4 and the last of the 141
    // streams has 140.
    for (std::size_t position = 0; position < rest.size(); ++position)
        EXPECT_EQ(index(rest[position]), static_cast<int>(position + 4)) << rest[position].rawValue;
    // A stream outside the catalogue has no index at all, and MakerNotes is one of those.
    EXPECT_EQ(index(TagStream::streamMakerNotes()), std::nullopt);
    EXPECT_EQ(index(TagStream("{TIFF}")), std::nullopt);
}

// std::sort needs a strict weak order; with a comparison that contradicts itself its behaviour is
// undefined. The checks cover one-way answers, equal elements and chains of three.
TEST(TagStreamOrder, SortWithIndexIsAStrictOrderForAnySort) {
    const TagStream exif = TagStream::streamEXIF();
    const TagStream xmp = TagStream::streamXMP();
    EXPECT_TRUE(TagStreamSortWithIndex(exif, xmp));
    EXPECT_FALSE(TagStreamSortWithIndex(xmp, exif));
    // Neither stream has an index, so their texts decide.
    EXPECT_TRUE(TagStreamSortWithIndex(TagStream("Alpha"), TagStream("Zed")));
    EXPECT_FALSE(TagStreamSortWithIndex(TagStream("Zed"), TagStream("Alpha")));
    // A stream with an index goes before one without, whatever their texts say.
    EXPECT_TRUE(TagStreamSortWithIndex(TagStream::streamZIP(), TagStream::streamMakerNotes()));
    EXPECT_FALSE(TagStreamSortWithIndex(TagStream::streamMakerNotes(), TagStream::streamFile()));
    for (const TagStream& stream : {exif, TagStream::streamMakerNotes(), TagStream("Alpha")})
        EXPECT_FALSE(TagStreamSortWithIndex(stream, stream)) << stream.rawValue;

    // AFCP follows EXIF by position; a text order for outside streams would put "B" after AFCP and before EXIF.
    std::vector<TagStream> streams{
        TagStream("B"),         TagStream::streamAFCP(), exif, TagStream("A"), xmp, TagStream::streamMakerNotes(),
        TagStream::streamFile()};
    for (int round = 0; round < 3; ++round) {
        std::sort(streams.begin(), streams.end(), TagStreamSortWithIndex);
        std::vector<std::string> texts;
        for (const auto& stream : streams)
            texts.push_back(stream.rawValue);
        EXPECT_EQ(texts, (std::vector<std::string>{"File", "EXIF", "XMP", "AFCP", "A", "B", "MakerNotes"}));
        // Moves the first two streams to the end, so that each later round starts from a different
        // order and must still reach the same result.
        std::rotate(streams.begin(), streams.begin() + 2, streams.end());
    }
    // Tries all 343 triples of the seven streams, with and without an index, since mixing two
    // rules of comparison is where a chain could break.
    for (const TagStream& a : streams)
        for (const TagStream& b : streams)
            for (const TagStream& c : streams)
                if (TagStreamSortWithIndex(a, b) && TagStreamSortWithIndex(b, c)) {
                    EXPECT_TRUE(TagStreamSortWithIndex(a, c)) << a.rawValue << b.rawValue << c.rawValue;
                }
}

TEST(TagStreamOrder, ItemsOfAStreamAreItsSortedCatalogueItems) {
    std::size_t total = 0;
    for (const TagStream& stream : TagStream::allCases()) {
        const auto& list = items(stream);
        EXPECT_FALSE(list.empty()) << stream.rawValue;
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << stream.rawValue;
        for (const auto& item : list)
            EXPECT_EQ(item.stream(), stream);
        // Adds up the lists so that their sum can be held against the whole catalogue: an item
        // missing from its stream's list would not show in the checks above.
        total += list.size();
    }
    EXPECT_EQ(total, TagItem::allCases().size());
    EXPECT_TRUE(items(TagStream::streamMakerNotes()).empty());
    EXPECT_TRUE(items(TagStream("Nowhere")).empty());
}

TEST(TagStreamOrder, MakerStreamsFoldIntoMakerNotes) {
    for (const char* text : {"Canon", "IFD0", "PreviewIFD", "SRF#", "SonyIDC"}) {
        EXPECT_TRUE(isMakerStream(TagStream(text))) << text;
        EXPECT_EQ(makerFamilyFixed(TagStream(text)), TagStream::streamMakerNotes()) << text;
    }
    // MakerNotes is the target of the folding and not itself a maker stream. Streams that aren't
    // maker streams come back unchanged, even unknown ones.
    for (const TagStream& stream : {TagStream::streamMakerNotes(), TagStream::streamEXIF(), TagStream("Nowhere")}) {
        EXPECT_FALSE(isMakerStream(stream)) << stream.rawValue;
        EXPECT_EQ(makerFamilyFixed(stream), stream);
    }
    // Without the count, the loop below would also pass on an empty list.
    ASSERT_EQ(TagStream::makerStreams().size(), 45U);
    for (const TagStream& stream : TagStream::makerStreams())
        EXPECT_EQ(makerFamilyFixed(stream), TagStream::streamMakerNotes()) << stream.rawValue;
    for (const TagStream& stream : TagStream::allCases())
        EXPECT_TRUE(isG0Stream(stream)) << stream.rawValue;
    EXPECT_FALSE(isG0Stream(TagStream::streamMakerNotes()));
}

} // namespace
