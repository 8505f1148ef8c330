/*
 * Checks the complete list of tag items against fixed totals, positions and ordering rules, so
 * that a change in the catalogue data shows up as a failed expectation. Nearly everything starts
 * from TagItem::allCases(): the helpers group it by stream, locate a stream's stretch in it or
 * reduce items to their keys, and the tests compare the results with literals. The tests share no
 * mutable state and can run in any order. Several figures back each other up across tests, so
 * adding or removing one item usually means updating a position, a stream size, a group total and
 * the overall counts together.
 */
#include "Tagwright/Kit/Generated/StreamAll/AFCPAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/CompositeAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/IPTCAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/SonyAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ZIPItems.hpp"
#include "Tagwright/Kit/TagItems/TagItem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace {

// Groups pointers to the items, not copies, under their stream name. The pointers stay usable
// after the return because allCases() hands out the same list on each call, which
// ConstantsAndArraysHoldEqualValues checks by address. Within a stream the items keep their
// catalogue order.
std::map<std::string, std::vector<const TagItem*>> byStream() {
    std::map<std::string, std::vector<const TagItem*>> streams;
    for (const auto& item : TagItem::allCases())
        streams[item.stream().rawValue].push_back(&item);
    return streams;
}

/// The first and last position of a stream's items in the list of all items.
std::pair<std::size_t, std::size_t> span(const std::string& stream) {
    // Both ends are found by separate searches, so the result alone does not show that everything
    // between them belongs to the stream. The run check at the end of the first test covers that.
    const auto& all = TagItem::allCases();
    const auto first =
        std::find_if(all.begin(), all.end(), [&](const TagItem& i) { return i.stream().rawValue == stream; });
    const auto last =
        std::find_if(all.rbegin(), all.rend(), [&](const TagItem& i) { return i.stream().rawValue == stream; });
    // Turns the reverse iterator into a forward index. For AFCP in a list of 19311, the backward
    // search stops 19308 steps in, leaving 3 steps to rend(), and 3 - 1 gives position 2. A stream
    // without items would yield the list size as first and the wrapped value of -1 as last.
    return {static_cast<std::size_t>(first - all.begin()), static_cast<std::size_t>(all.rend() - last - 1)};
}

// Keeps the order of the items and any repeated keys, since callers compare whole sequences and
// test sortedness.
std::vector<std::string> keys(const std::vector<TagItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items)
        result.push_back(item.key().rawValue);
    return result;
}

} // namespace

TEST(Catalogue, AllCasesJoinsTheStreamArraysInStreamOrder) {
    const auto& all = TagItem::allCases();
    // An assertion rather than an expectation, because front(), back() and the fixed subscript
    // further down need a list of sufficient length.
    ASSERT_EQ(all.size(), 19311u);
    EXPECT_EQ(all.front().name, TagName("AFCP", "PreviewImage"));
    EXPECT_EQ(all.back().name, TagName("ZIP", "ZipUncompressedSize"));
    EXPECT_EQ(keys(TagItems::allStreamsAFCP()), (std::vector<std::string>{"PreviewImage", "Text", "ThumbnailImage"}));
    EXPECT_EQ(span("AFCP"), std::make_pair(std::size_t{0}, std::size_t{2}));
    // Both ends are inclusive: 5659 - 5123 + 1 = 537, the EXIF size that StreamSizes expects.
    EXPECT_EQ(span("EXIF"), std::make_pair(std::size_t{5123}, std::size_t{5659}));
    EXPECT_EQ(all[5123].key().rawValue, "A100DataOffset");
    EXPECT_EQ(span("XMP"), std::make_pair(std::size_t{16682}, std::size_t{19289}));
    // Neighbouring streams touch without a gap, and their order is by byte value: '2' sorts before
    // 'F', and 'R' before 'V'. For the same reason APP15 precedes APP2, and ASF precedes AdobeDNG
    // because uppercase 'S' is lower than lowercase 'd'.
    EXPECT_EQ(span("SR2").second + 1, span("SRF#").first);
    EXPECT_EQ(span("SRF#").second + 1, span("SVG").first);
    EXPECT_LT(span("APP15").second, span("APP2").first);
    EXPECT_EQ(span("ASF").second + 1, span("AdobeDNG").first);

    // Ascending in item order with no two neighbours equal, so every item occurs once.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    // Comparing neighbours is enough only because the list has just been shown to be sorted, which
    // places equal items side by side.
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());

    // The streams, in the order they appear, are exactly the streams with items.
    std::vector<TagStream> order;
    // Appends a stream only when it differs from the previous one, collapsing each run to one
    // entry. A stream split into two runs would be listed twice and break the comparison below.
    for (const auto& item : all)
        if (order.empty() || !(order.back() == item.stream()))
            order.push_back(item.stream());
    EXPECT_EQ(order, TagStream::allCases());
}

TEST(Catalogue, EveryStreamHasDenseIndexesAndATableNamedAfterIt) {
    for (const auto& [stream, items] : byStream()) {
        std::vector<int64_t> indexes;
        for (const auto* item : items) {
            indexes.push_back(item->index);
            EXPECT_EQ(item->tableName, stream) << item->description();
            EXPECT_EQ(item->localizedChoices().size(), item->choices.size()) << item->description();
        }
        // Catalogue order need not follow the index, so the values are sorted before being
        // compared with 0 to n - 1. Indexes 2, 0, 1 pass, while a gap such as 0, 2 or a repeat
        // such as 0, 1, 1 fails.
        std::sort(indexes.begin(), indexes.end());
        std::vector<int64_t> dense(indexes.size());
        std::iota(dense.begin(), dense.end(), 0);
        EXPECT_EQ(indexes, dense) << stream;
    }
}

TEST(Catalogue, StreamSizes) {
    const auto streams = byStream();
    // Yields 0 for an unknown stream, so a mistyped name in the tables below surfaces as a wrong
    // size or sum.
    const auto size = [&](const std::string& stream) {
        const auto found = streams.find(stream);
        return found == streams.end() ? std::size_t{0} : found->second.size();
    };
    const std::vector<std::pair<std::string, std::size_t>> largest{
        {"DICOM", 3113},     {"XMP", 2608}, {"MXF", 1297}, {"Qualcomm", 1188},
        {"QuickTime", 1022}, {"Sony", 541}, {"EXIF", 537}};
    for (const auto& [stream, n] : largest)
        EXPECT_EQ(size(stream), n) << stream;
    std::vector<std::size_t> sizes;
    for (const auto& [stream, items] : streams)
        sizes.push_back(items.size());
    // Sorting through reverse iterators puts the largest size first. Position 6 is then the
    // seventh largest, 537 for EXIF, and the strict comparison at position 7 rules out a tie with
    // an eighth stream.
    std::sort(sizes.rbegin(), sizes.rend());
    ASSERT_EQ(sizes.size(), 141u);
    EXPECT_EQ(sizes.at(6), 537u);
    EXPECT_LT(sizes.at(7), 537u);
    for (const auto* stream : {"APP13", "APP15", "PrintIM"})
        EXPECT_EQ(size(stream), 1u) << stream;
    // With the three names checked just above, this shows that no other stream has a single item.
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 1u), 3);

    // The catalogue by family of streams.
    const std::vector<std::pair<std::vector<std::string>, std::size_t>> groups{
        {{"Composite", "DNG", "EXIF", "File", "GeoTiff", "PrintIM"}, 695},
        {{"FotoStation", "ICC_Profile", "IPTC", "MIE", "Meta", "PhotoMechanic", "Photoshop"}, 622},
        {{"AFCP", "APP0", "APP1",  "APP11",    "APP12", "APP13", "APP14", "APP15",  "APP2",
          "APP3", "APP4", "APP5",  "APP6",     "APP7",  "APP8",  "APP9",  "Ducky",  "GIF",
          "JFIF", "JPEG", "JUMBF", "Jpeg2000", "MNG",   "MPF",   "PNG",   "Trailer"},
         622},
        {{"DjVu", "FITS", "FlashPix", "GIMP", "ISO", "Lytro", "MIFF", "OpenEXR", "PICT", "PSP", "PhotoCD", "PostScript",
          "RAF", "Radiance", "Rawzor", "Red", "SVG", "SigmaRaw", "Stim"},
         652},
        {{"ASF", "DV", "Flash", "H264", "M2TS", "MOI", "MPEG", "Matroska", "RIFF", "Theora", "WTV"}, 783},
        {{"AIFF", "APE", "Audible", "FLAC", "GoPro", "ID3", "ITC", "MISB", "MPC", "Opus", "Parrot", "Real", "Vorbis"},
         616},
        {{"EXE", "Font", "HTML", "JSON", "LNK", "PDF", "PLIST", "Palm", "RSRC", "RTF", "VCard", "XML", "ZIP"}, 616},
        {{"Canon", "CanonRaw"}, 552},
        {{"CanonCustom", "CanonVRD"}, 443},
        {{"Nikon", "NikonCapture", "NikonScan"}, 525},
        {{"NikonCustom", "NikonSettings"}, 495},
        {{"SR2", "SRF#", "Sony", "SonyIDC"}, 625},
        {{"Olympus", "Pentax"}, 710},
        {{"Microsoft", "Panasonic", "PanasonicRaw"}, 609},
        {{"FujiFilm", "Kodak", "Minolta", "MinoltaRaw"}, 485},
        {{"AdobeDNG", "DJI", "FLIR", "Leaf", "Leica", "PhaseOne", "Reconyx", "Sigma"}, 650},
        {{"Apple", "Casio", "GE", "HP", "JVC", "KyoceraRaw", "Motorola", "Nintendo", "Ricoh", "Samsung", "Sanyo"}, 383},
        {{"XMP"}, 2608},
        {{"QuickTime"}, 1022},
        {{"Qualcomm"}, 1188},
        {{"MXF"}, 1297},
        {{"DICOM"}, 3113},
    };
    // Collects the names used so far; insert() reports false for a name already present, so a
    // stream listed in two groups fails. The 141 distinct names match the number of streams, and
    // the group totals add up to 19311, the size of the whole list.
    std::set<std::string> named;
    for (const auto& [members, total] : groups) {
        std::size_t sum = 0;
        for (const auto& stream : members) {
            sum += size(stream);
            EXPECT_TRUE(named.insert(stream).second) << stream;
        }
        EXPECT_EQ(sum, total) << members.front();
    }
    EXPECT_EQ(named.size(), 141u);
}

TEST(Catalogue, WholeCatalogueTotals) {
    std::map<TagType, int> types;
    int countZero = 0, countVaries = 0, countFixed = 0;
    int64_t largestCount = 0;
    std::map<std::string, int> flags;
    int withChoices = 0, choiceTexts = 0, dashKeys = 0;
    const TagItem* longest = nullptr;
    for (const auto& item : TagItem::allCases()) {
        ++types[item.type];
        // Splits the items into three exclusive classes: 0, -1 and any other value. Their expected
        // totals, 17940 + 55 + 1316, add up to 19311.
        if (item.count == 0)
            ++countZero;
        else if (item.count == -1)
            ++countVaries;
        else
            ++countFixed;
        largestCount = std::max(largestCount, item.count);
        // Each flag adds 0 or 1, and the map entry starts at 0 on first use.
        flags["isList"] += item.isList;
        flags["isWritable"] += item.isWritable;
        flags["isFlatten"] += item.isFlatten;
        flags["isBinary"] += item.isBinary;
        flags["isUnsafe"] += item.isUnsafe;
        if (item.isFlatten) {
            EXPECT_EQ(item.stream().rawValue, "XMP") << item.description();
        }
        if (!item.choices.empty())
            ++withChoices;
        choiceTexts += static_cast<int>(item.choices.size());
        // The strict comparison keeps the earliest item when several share the highest number of
        // choices.
        if (!longest || item.choices.size() > longest->choices.size())
            longest = &item;
        // Adds 1 for a key containing a dash, however many dashes it has.
        dashKeys += item.key().rawValue.find('-') != std::string::npos;
    }
    // Has to come before the lookups below, because types[type] inserts an entry for a missing
    // type and would raise the size. The later check for absent types uses count(), which inserts
    // nothing.
    EXPECT_EQ(types.size(), 44u);
    const std::vector<std::pair<TagType, int>> common{
        {TagType::string, 12174}, {TagType::int16u, 1557}, {TagType::int8u, 1201}, {TagType::int32u, 902},
        {TagType::int16s, 708},   {TagType::int32s, 621},  {TagType::real, 590}};
    for (const auto& [type, n] : common)
        EXPECT_EQ(types[type], n) << rawValue(type);
    using T = TagType;
    for (const auto type : {T::unknown, T::note, T::var_ue7, T::extended, T::structure, T::vt_filetime, T::utf8,
                            T::unsigned_, T::signed_, T::unicode, T::guid, T::resize})
        EXPECT_EQ(types.count(type), 0u) << rawValue(type);
    EXPECT_EQ(countZero, 17940);
    EXPECT_EQ(countVaries, 55);
    EXPECT_EQ(countFixed, 1316);
    EXPECT_EQ(largestCount, 256000);
    EXPECT_EQ(flags,
              (std::map<std::string, int>{
                  {"isList", 836}, {"isWritable", 7538}, {"isFlatten", 1599}, {"isBinary", 386}, {"isUnsafe", 215}}));
    EXPECT_EQ(withChoices, 2622);
    EXPECT_EQ(choiceTexts, 34820);
    ASSERT_TRUE(longest);
    EXPECT_EQ(longest->name, TagName("QuickTime", "GenreID"));
    EXPECT_EQ(longest->choices.size(), 2642u);
    EXPECT_EQ(dashKeys, 247);
}

TEST(Catalogue, StreamArraysAreInByteOrderOfTheKey) {
    const auto iptc = keys(TagItems::allStreamsIPTC());
    // Gives the position of a key, or the list's size when the key is absent.
    const auto at = [](const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) - list.begin();
    };
    // '-' (0x2D) sorts before 'F' (0x46). An order that ignored punctuation would compare 'l' with
    // 'F' and reverse the pair.
    EXPECT_LT(at(iptc, "Sub-location"), at(iptc, "SubFile"));
    const auto composite = keys(TagItems::allStreamsComposite());
    // Uppercase 'O' (0x4F) comes before lowercase 'a' (0x61); ignoring case would put DateCreated
    // first.
    EXPECT_LT(at(composite, "DOF"), at(composite, "DateCreated"));
    const auto sony = keys(TagItems::allStreamsSony());
    EXPECT_LT(at(sony, "AFStatusBottom-right"), at(sony, "AFStatusBottomAssist-left"));
    EXPECT_TRUE(std::is_sorted(iptc.begin(), iptc.end()));
    EXPECT_TRUE(std::is_sorted(sony.begin(), sony.end()));
}

TEST(Catalogue, ConstantsAndArraysHoldEqualValues) {
    const auto& orientation = TagItems::itemEXIFOrientation();
    const auto& all = TagItem::allCases();
    const auto found = std::find(all.begin(), all.end(), orientation);
    ASSERT_NE(found, all.end());
    // Index and choices are compared on their own, so the result does not depend on which fields
    // the equality used by the search covers.
    EXPECT_EQ(found->index, orientation.index);
    EXPECT_EQ(found->choices, orientation.choices);
    EXPECT_EQ(found->localizedChoices(), orientation.localizedChoices());
    // Compares addresses: repeated calls must return the same object, not merely an equal one.
    EXPECT_EQ(&TagItems::itemEXIFOrientation(), &orientation);
    EXPECT_EQ(&TagItem::allCases(), &all);

    // The dash stays in the raw name but becomes an underscore in the constant name.
    EXPECT_EQ(TagItems::itemEXIFOpto_ElectricConvFactor().name.rawValue(), "EXIF:Opto-ElectricConvFactor");
    EXPECT_EQ(TagItems::itemEXIFOpto_ElectricConvFactor().constantName(), "itemEXIFOpto_ElectricConvFactor");
    EXPECT_EQ(TagItems::itemZIPZipUncompressedSize().constantName(), "itemZIPZipUncompressedSize");
    // Every item's constant name is unique.
    std::set<std::string> names;
    // Uniqueness is not automatic, since stream and key are joined without a separator and a dash
    // is replaced. Two different names could therefore produce the same constant name.
    for (const auto& item : all)
        EXPECT_TRUE(names.insert(item.constantName()).second) << item.constantName();
}

TEST(Catalogue, ItemLooksEveryNameUpInTheIndex) {
    const auto& all = TagItem::allCases();
    // Compares pointers, so the lookup must return the element of the list itself rather than an
    // equal item elsewhere.
    for (const auto& each : all)
        ASSERT_EQ(TagItem::item(each.name), &each) << each.description();
    const struct {
        TagName name;
        const TagItem* expected;
    } cases[] = {
        {TagName("EXIF", "Orientation"), &*std::find(all.begin(), all.end(), TagItems::itemEXIFOrientation())},
        // U+212A KELVIN SIGN is canonically equivalent to "K".
        {TagName("\xE2\x84\xAAodak", "AFMode"), TagItem::item(TagName("Kodak", "AFMode"))},
        {TagName("EXIF", "orientation"), nullptr},
        {TagName("EXIF", "Orientation "), nullptr},
        {TagName("EXIFOrientation", ""), nullptr},
        {TagName("", "EXIFOrientation"), nullptr},
        {TagName("MakerNotes", "ColorTone"), nullptr},
        {TagName("EXIF", "Orient\xFF"), nullptr},
        {TagName::empty(), nullptr},
    };
    // The null cases show that matching respects letter case, trailing spaces and the boundary
    // between stream and key: "EXIFOrientation" with an empty other half finds nothing on either
    // side. A name with the invalid UTF-8 byte 0xFF also gives null.
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(TagItem::item(name), expected) << name.rawValue();
    // The expected value of the Kelvin sign case comes from this same lookup. Without this check,
    // that case would also pass if both spellings returned null.
    EXPECT_NE(TagItem::item(TagName("Kodak", "AFMode")), nullptr);
}
