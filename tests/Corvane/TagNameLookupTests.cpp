/*
 * Checks the lookups on tag names: from a name to its catalogue item, the fixed groups of related
 * names, folding maker streams into one, and mapping between tool and ImageIO names. Most tests
 * write names as raw text and turn them into TagName through named. The group tests fix contents
 * and order, and further tests walk the whole catalogue or name table, so a new entry there is
 * checked too. The last test calls the lookups from several threads at once.
 */
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+ETCG.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace {

// A text that does not parse is reported and replaced by an empty name, so the test runs on
// instead of reading an empty optional. A fatal assertion is not possible here, because GoogleTest
// allows those only in functions that return void.
TagName named(const std::string& text) {
    auto name = TagNameFromRaw(text);
    EXPECT_TRUE(name) << text;
    return name.value_or(TagName());
}

std::vector<std::string> nameTexts(const std::vector<TagName>& names) {
    std::vector<std::string> result;
    for (const auto& name : names)
        result.push_back(name.rawValue());
    return result;
}

TEST(TagNameLookup, ItemFindsExactlyTheCatalogueItem) {
    const TagItem* orientation = item(named("EXIF:Orientation"));
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(*orientation, TagItems::itemEXIFOrientation());
    EXPECT_EQ(orientation->type, TagType::int16u);
    EXPECT_EQ(item(named("EXIF:NoSuchKey")), nullptr);
    EXPECT_EQ(item(named("MakerNotes:ColorTone")), nullptr);
    // The match is case-sensitive: "exif" does not find the EXIF item.
    EXPECT_EQ(item(named("exif:Orientation")), nullptr);
    EXPECT_EQ(item(TagName::empty()), nullptr);
    // Comparing addresses, not values, also proves that names are unique: if two catalogue items
    // shared a name, the lookup could return only one of them and the other would fail here.
    for (const TagItem& each : TagItem::allCases())
        ASSERT_EQ(item(each.name), &each) << each.name.rawValue();
}

TEST(TagNameLookup, GroupsHoldTheirNamesInOrder) {
    // The table keeps pointers to the groups, which works because each function returns a
    // reference and not a temporary vector.
    const std::vector<std::pair<const std::vector<TagName>*, std::vector<std::string>>> groups{
        {&TagNameExifGPSCoordinatesTagNames(),
         {"EXIF:GPSLatitude", "EXIF:GPSLatitudeRef", "EXIF:GPSLongitude", "EXIF:GPSLongitudeRef", "EXIF:GPSAltitude",
          "EXIF:GPSAltitudeRef", "EXIF:GPSImgDirection", "EXIF:GPSImgDirectionRef"}},
        {&TagNameExifGPSDateStampTagNames(), {"EXIF:GPSDateStamp", "EXIF:GPSTimeStamp"}},
        {&TagNameExifThumbnailTagNames(),
         {"EXIF:ThumbnailLength", "EXIF:ThumbnailImage", "EXIF:PreviewImage", "EXIF:PreviewImageLength"}},
        {&TagNameIptcGPSAddressTagNames(),
         {"IPTC:City", "IPTC:Province-State", "IPTC:Sub-location", "IPTC:Country-PrimaryLocationCode",
          "IPTC:Country-PrimaryLocationName"}},
        {&TagNameXmpGPSCoordinatesTagNames(),
         {"XMP:GPSLatitude", "XMP:GPSLatitudeRef", "XMP:GPSLongitude", "XMP:GPSLongitudeRef", "XMP:GPSAltitude",
          "XMP:GPSAltitudeRef", "XMP:GPSImgDirection", "XMP:GPSImgDirectionRef"}},
        {&TagNameXmpGPSDateStampTagNames(), {"XMP:GPSDateTime"}},
        {&TagNameXmpGPSAddressTagNames(), {"XMP:Location", "XMP:City", "XMP:State", "XMP:Country", "XMP:CountryCode"}},
        {&TagNameQuicktimeGPSCoordinatesTagNames(), {"QuickTime:GPSCoordinates"}},
        {&TagNameQuicktimeArtworkTagNames(), {"QuickTime:Artwork", "QuickTime:CoverArt"}},
        {&TagNameITunMOVITagNames(),
         {"PLIST:Cast", "PLIST:Codirectors", "PLIST:Directors", "PLIST:Producers", "PLIST:Screenwriters",
          "PLIST:Studio"}},
    };
    for (const auto& [group, expected] : groups)
        EXPECT_EQ(nameTexts(*group), expected);

    EXPECT_EQ(TagNameIptcLocationTagNames(), TagNameIptcGPSAddressTagNames());
    EXPECT_EQ(TagNameQuicktimeLocationTagNames(), TagNameQuicktimeGPSCoordinatesTagNames());
    // The combined groups are their parts laid end to end: EXIF has 8 coordinate names and 2 date
    // names, XMP has 8 coordinates, 1 date and 5 address names. The XMP date therefore sits at
    // index 8.
    EXPECT_EQ(TagNameExifLocationTagNames().size(), 10U);
    EXPECT_EQ(TagNameXmpLocationTagNames().size(), 14U);
    EXPECT_EQ(TagNameXmpLocationTagNames()[8].rawValue(), "XMP:GPSDateTime");
    const auto& location = TagNameLocationTagNames();
    // 10 EXIF, 5 IPTC, 14 XMP and 1 QuickTime names make 30. IPTC thus starts at index 10 and XMP
    // at 15, so a change to any part moves the positions checked below.
    ASSERT_EQ(location.size(), 30U);
    EXPECT_EQ(location.front().rawValue(), "EXIF:GPSLatitude");
    EXPECT_EQ(location[10].rawValue(), "IPTC:City");
    EXPECT_EQ(location[15].rawValue(), "XMP:GPSLatitude");
    EXPECT_EQ(location.back().rawValue(), "QuickTime:GPSCoordinates");

    // Each pair holds the width name first and the height name second.
    const auto& sizes = TagNameImageSizePairs();
    ASSERT_EQ(sizes.size(), 47U);
    EXPECT_EQ(sizes.front().first.rawValue(), "Composite:ImageWidth");
    EXPECT_EQ(sizes[37].second.rawValue(), "FujiFilm:RawImageHeight");
    EXPECT_EQ(sizes.back().second.rawValue(), "FLIR:PaintImageHeight");
}

// Guards against a misspelt group entry, which would otherwise look like any other name until a
// lookup came back null.
TEST(TagNameLookup, EveryGroupMemberIsACatalogueItem) {
    std::vector<TagName> all;
    for (const auto* group :
         {&TagNameExifLocationTagNames(), &TagNameExifThumbnailTagNames(), &TagNameIptcLocationTagNames(),
          &TagNameXmpLocationTagNames(), &TagNameQuicktimeLocationTagNames(), &TagNameQuicktimeArtworkTagNames(),
          &TagNameLocationTagNames(), &TagNameITunMOVITagNames()})
        all.insert(all.end(), group->begin(), group->end());
    for (const auto& [width, height] : TagNameImageSizePairs()) {
        all.push_back(width);
        all.push_back(height);
    }
    for (const auto& name : all)
        EXPECT_NE(item(name), nullptr) << name.rawValue();
}

TEST(TagNameLookup, MakerNamesFoldIntoMakerNotes) {
    // Only the stream is replaced and the key stays, so folding a name twice changes nothing more.
    // The folded name is no key for the catalogue: item answers null for MakerNotes:ColorTone.
    EXPECT_EQ(makerFamilyFixed(named("Canon:ColorTone")), named("MakerNotes:ColorTone"));
    EXPECT_EQ(makerFamilyFixed(named("SRF#:Key")), named("MakerNotes:Key"));
    EXPECT_EQ(makerFamilyFixed(named("EXIF:Make")), named("EXIF:Make"));
    EXPECT_EQ(makerFamilyFixed(named("MakerNotes:ColorTone")), named("MakerNotes:ColorTone"));
    EXPECT_TRUE(isInMakerStream(named("Nikon:Lens")));
    EXPECT_FALSE(isInMakerStream(named("EXIF:Make")));
    // The stream alone decides, since the key here is made up.
    EXPECT_TRUE(isInG0Stream(named("Nikon:NoSuchKey")));
    EXPECT_FALSE(isInG0Stream(named("MakerNotes:Lens")));
}

TEST(TagNameLookup, ToolAndImageIONamesMapBothWays) {
    // These names come back to themselves when mapped there and back, which does not hold for the
    // shared names further down.
    const std::vector<std::pair<std::string, std::string>> pairs{
        {"EXIF:GPSLatitude", "{GPS}:Latitude"},
        {"EXIF:GPSVersionID", "{GPS}:GPSVersion"},
        {"EXIF:Compression", "{TIFF}:Compression"},
        {"IPTC:Province-State", "{IPTC}:Province/State"},
        {"File:FileModifyDate", "File:FileModifyDate"},
        {"EXIF:CameraCalibration1", "{DNG}:CameraCalibration1:"},
        {"Canon:OwnerName", "{CIFF}:OwnerName"},
        {"CanonRaw:ShutterReleaseTiming", "{CIFF}:ReleaseTiming"},
        {"XMP:RegistryOrganisationID", "{IPTC}:RegistryOrganisationID"},
        {"PNG:Title", "{PNG}:Title"},
    };
    for (const auto& [et, cg] : pairs) {
        EXPECT_EQ(cgName(named(et)), named(cg)) << et;
        EXPECT_EQ(etName(named(cg)), named(et)) << cg;
    }
    // Shared names answer with their first row.
    EXPECT_EQ(cgName(named("EXIF:LensInfo")), named("{Exif}:LensSpecification"));
    // Going there and back may end at another name: {ExifAux}:LensInfo gives EXIF:LensInfo, which
    // maps to {Exif}:LensSpecification because that row comes first.
    EXPECT_EQ(etName(named("{ExifAux}:LensInfo")), named("EXIF:LensInfo"));
    EXPECT_EQ(cgName(named("XMP:Rating")), named("{IPTC}:StarRating"));
    EXPECT_EQ(etName(named("{IPTC}:Rating")), named("XMP:Rating"));
    EXPECT_EQ(etName(named("{IPTC}:City")), named("IPTC:City"));
    EXPECT_EQ(cgName(named("XMP:LocationCreatedCity")), named("{IPTC}:City"));
    EXPECT_EQ(etName(named("{IPTC}:Headline")), named("IPTC:Headline"));

    // Rows with an empty tool side are found by neither lookup.
    for (const auto& text : {"{TIFF}:DateTime", "{JFIF}:XDensity", "{PNG}:DelayTime", "{CIFF}:Firmware"})
        EXPECT_EQ(etName(named(text)), std::nullopt) << text;
    // An empty name must not match the rows whose tool side is empty; otherwise it would answer
    // with the first of them, {TIFF}:DateTime.
    EXPECT_EQ(cgName(TagName::empty()), std::nullopt);
    EXPECT_EQ(etName(TagName::empty()), std::nullopt);
    EXPECT_EQ(cgName(named("EXIF:Orientation2")), std::nullopt);
    EXPECT_EQ(etName(named("{TIFF}:Nothing")), std::nullopt);
}

TEST(TagNameLookup, EveryToolSideOfTheNameTableIsACatalogueItemWithAnImageIOName) {
    for (const auto& row : TagNameETCGMapping()) {
        if (row.et.isEmpty())
            continue;
        SCOPED_TRACE(row.et.rawValue() + " / " + row.cg.rawValue());
        EXPECT_NE(item(row.et), nullptr);
        // Only the presence of an answer is checked here, because a shared name answers with its
        // first row, which need not be this one.
        EXPECT_TRUE(cgName(row.et));
        EXPECT_TRUE(etName(row.cg));
    }
}

TEST(TagNameLookupConcurrency, FirstUseFromManyThreadsBuildsOneCache) {
    std::vector<const TagItem*> found(8);
    std::vector<std::optional<TagName>> mapped(8);
    std::vector<std::size_t> groupSizes(8);
    std::vector<std::thread> threads;
    // The vectors have their full size before any thread starts and each thread writes its own
    // index, so the results need no lock. They are read only after every join.
    for (std::size_t index = 0; index < found.size(); ++index)
        threads.emplace_back([&, index] {
            found[index] = item(TagName("EXIF", "Orientation"));
            mapped[index] = cgName(TagName("EXIF", "GPSLatitude"));
            groupSizes[index] = TagNameLocationTagNames().size();
        });
    for (auto& thread : threads)
        thread.join();
    for (std::size_t index = 0; index < found.size(); ++index) {
        EXPECT_EQ(found[index], found[0]);
        // Needed beside the comparison above, because eight null pointers would be equal as well.
        EXPECT_NE(found[index], nullptr);
        EXPECT_EQ(mapped[index], TagName("{GPS}", "Latitude"));
        EXPECT_EQ(groupSizes[index], 30U);
    }
}

} // namespace
