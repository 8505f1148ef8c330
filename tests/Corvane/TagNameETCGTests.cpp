/*
 * Pins the table that pairs ImageIO tag names (cg) with the tool's names (et): its block order and
 * sizes, chosen spellings, and the rule that no name is half filled. The tests read one shared
 * copy through etcgTable, and toolNamesOf collects the partners of a single ImageIO name. Order
 * matters throughout, because one ImageIO name may have several rows and their sequence is part of
 * what is checked.
 */
#include "Corvane/Kit/Sources/Tagwright/TagName+ETCG.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

// The table is fetched once, on the first call, and the reference stays valid for the rest of the
// run.
const std::vector<ETCGNamePair>& etcgTable() {
    static const std::vector<ETCGNamePair> rows = TagNameETCGMapping();
    return rows;
}

// Returns the partners in table order. A row with an empty tool side still contributes an empty
// name, so "known but unpaired" (one empty name) differs from "not in the table" (no names).
std::vector<TagName> toolNamesOf(const TagName& cg) {
    std::vector<TagName> names;
    for (const auto& row : etcgTable())
        if (row.cg == cg)
            names.push_back(row.et);
    return names;
}

TEST(TagNameETCGMapping, BlocksComeInOrderWithTheirRowAndEmptyCounts) {
    struct Block {
        std::string cgStream;
        std::size_t rows;
        std::size_t empty;
    };
    // The File rows carry the File stream on the ImageIO side too.
    const std::vector<Block> expected{
        {"File", 5, 0},     {"{TIFF}", 20, 1},       {"{JFIF}", 5, 5},      {"{Exif}", 69, 2},   {"{ExifAux}", 9, 3},
        {"{GIF}", 5, 3},    {"{PNG}", 15, 5},        {"{GPS}", 32, 0},      {"{IPTC}", 239, 33}, {"{DNG}", 26, 3},
        {"{CIFF}", 21, 14}, {"{MakerNikon}", 18, 1}, {"{MakerCanon}", 8, 1}};
    std::vector<Block> actual;
    // A new block starts whenever the stream differs from that of the row before, so the rows are
    // never sorted or merged. If one {PNG} row strayed behind the {GPS} rows, it would open a
    // further block and the size check below would fail.
    for (const auto& row : etcgTable()) {
        if (actual.empty() || actual.back().cgStream != row.cg.stream.rawValue)
            actual.push_back({row.cg.stream.rawValue, 0, 0});
        ++actual.back().rows;
        if (row.et.isEmpty())
            ++actual.back().empty;
    }
    // Must be fatal, since the loop below indexes both vectors up to the expected size.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index) {
        SCOPED_TRACE(expected[index].cgStream);
        EXPECT_EQ(actual[index].cgStream, expected[index].cgStream);
        EXPECT_EQ(actual[index].rows, expected[index].rows);
        EXPECT_EQ(actual[index].empty, expected[index].empty);
    }
    // This is the sum of the row counts above, so adding a row means changing both its block and
    // this total.
    EXPECT_EQ(etcgTable().size(), 472U);
}

TEST(TagNameETCGMapping, RowsPairTheNamedSpellings) {
    // A lone ":" is the raw text of an empty name, that is, a row without a tool partner. Names
    // may be shared in both directions: {IPTC}:City has two partners, while StarRating and Rating
    // both lead to XMP:Rating. The final colon of "{DNG}:CameraCalibration1:" belongs to the key.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"File:FileModifyDate", {"File:FileModifyDate"}},
        {"{TIFF}:Compression", {"EXIF:Compression"}},
        {"{TIFF}:DateTime", {":"}},
        {"{JFIF}:XDensity", {":"}},
        {"{Exif}:ISOSpeedRatings", {"EXIF:ISO"}},
        {"{Exif}:DateTimeDigitized", {"EXIF:CreateDate"}},
        {"{Exif}:LensSpecification", {"EXIF:LensInfo"}},
        {"{ExifAux}:LensInfo", {"EXIF:LensInfo"}},
        {"{GIF}:UnclampedDelayTime", {"GIF:Duration"}},
        {"{PNG}:InterlaceType", {"PNG:Interlace"}},
        {"{PNG}:Description", {"PNG:Description"}},
        {"{PNG}:Software", {"PNG:Software"}},
        {"{PNG}:Title", {"PNG:Title"}},
        {"{PNG}:ModificationTime", {":"}},
        {"{PNG}:LoopCount", {":"}},
        {"{PNG}:DelayTime", {":"}},
        {"{PNG}:UnclampedDelayTime", {":"}},
        {"{GPS}:Latitude", {"EXIF:GPSLatitude"}},
        {"{GPS}:GPSVersion", {"EXIF:GPSVersionID"}},
        {"{GPS}:HPositioningError", {"EXIF:GPSHPositioningError"}},
        {"{IPTC}:Province/State", {"IPTC:Province-State"}},
        {"{IPTC}:Caption/Abstract", {"IPTC:Caption-Abstract"}},
        {"{IPTC}:StarRating", {"XMP:Rating"}},
        {"{IPTC}:Rating", {"XMP:Rating"}},
        {"{IPTC}:City", {"IPTC:City", "XMP:LocationCreatedCity"}},
        {"{IPTC}:Headline", {"IPTC:Headline", "XMP:Headline"}},
        {"{IPTC}:RegistryOrganisationID", {"XMP:RegistryOrganisationID"}},
        {"{IPTC}:RegistryItemID", {"XMP:RegistryItemID"}},
        {"{DNG}:CameraCalibration1:", {"EXIF:CameraCalibration1"}},
        {"{DNG}:CameraCalibration2", {"EXIF:CameraCalibration2"}},
        {"{CIFF}:ReleaseMethod", {"CanonRaw:ShutterReleaseMethod"}},
        {"{CIFF}:ReleaseTiming", {"CanonRaw:ShutterReleaseTiming"}},
        {"{CIFF}:OwnerName", {"Canon:OwnerName"}},
        {"{MakerNikon}:LensInfo", {"Nikon:Lens"}},
        {"{MakerCanon}:OwnerName:string", {"Canon:OwnerName"}},
        {"{MakerCanon}:AspectRatioInfo", {"Canon:AspectRatio"}},
    };
    for (const auto& [cgText, etTexts] : cases) {
        SCOPED_TRACE(cgText);
        const auto cg = TagNameFromRaw(cgText);
        ASSERT_TRUE(cg);
        std::vector<std::string> found;
        for (const auto& et : toolNamesOf(*cg))
            found.push_back(et.rawValue());
        // Comparing whole vectors checks the number and order of partners as well as their
        // spelling.
        EXPECT_EQ(found, etTexts);
    }
}

TEST(TagNameETCGMapping, ImageIOKeysWithColonsParseBackWhole) {
    // The text is split at its first colon only; a split at the last would give the key "string"
    // and the lookup would find no row.
    const auto name = TagNameFromRaw("{MakerCanon}:OwnerName:string");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->stream.rawValue, "{MakerCanon}");
    EXPECT_EQ(name->key.rawValue, "OwnerName:string");
    EXPECT_EQ(toolNamesOf(*name).size(), 1U);
}

TEST(TagNameETCGMapping, NoRowHasHalfAName) {
    for (const auto& row : etcgTable()) {
        SCOPED_TRACE(row.cg.rawValue());
        EXPECT_FALSE(row.cg.stream.isEmpty());
        EXPECT_FALSE(row.cg.key.isEmpty());
        // The tool side is either wholly empty or wholly filled, so a row never offers a stream
        // without a key or the reverse.
        EXPECT_EQ(row.et.stream.isEmpty(), row.et.key.isEmpty());
    }
}

} // namespace
