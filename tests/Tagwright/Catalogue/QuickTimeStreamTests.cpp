// The QuickTime stream of the catalogue: items, choice lists and array order.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/QuickTimeAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

constexpr Totals kQuickTimeTotals = {
    .stream = "QuickTime",
    .array = TagItems::allStreamsQuickTime,
    .items = 1022,
    .types = {{"string", 750},
              {"int32u", 93},
              {"int8u", 40},
              {"int16u", 37},
              {"float", 28},
              {"int32s", 15},
              {"rational64s", 10},
              {"int8s", 9},
              {"datetimez", 9},
              {"fixed32u", 8},
              {"int64u", 6},
              {"int16s", 4},
              {"fixed32s", 4},
              {"int64s", 2},
              {"image_b64", 2},
              {"fixed16s", 2},
              {"rational64u", 1},
              {"pstring", 1},
              {"date", 1}},
    .lists = 0,
    .writable = 243,
    .flattened = 0,
    .binary = 46,
    .unsafe = 4,
    .withChoices = 66,
    .countZero = 968,
    .countVariable = 0,
    .countFixed = 54,
};

constexpr Item kQuickTimeItems[] = {
    {TagItems::itemQuickTimeCoverArt, "QuickTime", "CoverArt", 0, "image_b64", 0, "WB"},
    {TagItems::itemQuickTimeCoverArtType, "QuickTime", "CoverArtType", 1, "string", 0, ""},
    {TagItems::itemQuickTimeAlbumArtist, "QuickTime", "AlbumArtist", 2, "string", 0, "W"},
    {TagItems::itemQuickTimeGimbalYaw, "QuickTime", "GimbalYaw", 1021, "string", 0, ""},
    {TagItems::itemQuickTimeArtwork, "QuickTime", "Artwork", 668, "image_b64", 0, "W"},
    {TagItems::itemQuickTimeMatrixStructure, "QuickTime", "MatrixStructure", 756, "fixed32s", 9, "WU"},
    {TagItems::itemQuickTimePlayListID, "QuickTime", "PlayListID", 617, "int32s", 8, "W"},
    {TagItems::itemQuickTimeImageSizeLookahead, "QuickTime", "ImageSizeLookahead", 859, "int32u", 14, ""},
    {TagItems::itemQuickTimeCompressorName, "QuickTime", "CompressorName", 579, "string", 32, ""},
    {TagItems::itemQuickTimeMinorVersion, "QuickTime", "MinorVersion", 503, "string", 4, ""},
    {TagItems::itemQuickTimeSphericalVideoXML, "QuickTime", "SphericalVideoXML", 14, "string", 0, "WBU"},
    {TagItems::itemQuickTimePixelAspectRatio, "QuickTime", "PixelAspectRatio", 584, "int32s", 2, "WU"},
    {TagItems::itemQuickTimeRotation, "QuickTime", "Rotation", 658, "int8u", 0, "WU"},
    {TagItems::itemQuickTimeF_stop, "QuickTime", "F-stop", 185, "string", 0, ""},
    {TagItems::itemQuickTimeBeats_per_minute, "QuickTime", "Beats-per-minute", 239, "string", 0, ""},
    {TagItems::itemQuickTimeUnknown_AACR, "QuickTime", "Unknown_AACR", 592, "string", 0, "W"},
    {TagItems::itemQuickTimeAcceleration, "QuickTime", "Acceleration", 518, "float", 3, ""},
    {TagItems::itemQuickTimeSerialNumber, "QuickTime", "SerialNumber", 508, "string", 16, "W"},
    {TagItems::itemQuickTimeTrackProperty,
     "QuickTime",
     "TrackProperty",
     742,
     "string",
     0,
     "",
     {"0", "1", "0", "32768"}},
    {TagItems::itemQuickTimeGeneralProfileSpace, "QuickTime", "GeneralProfileSpace", 528, "int8u", 0, "", {"0"}},
    {TagItems::itemQuickTimeTextFont, "QuickTime", "TextFont", 841, "int16u", 0, "", {"0"}},
    {TagItems::itemQuickTimeARDroneFile, "QuickTime", "ARDroneFile", 712, "string", 0, ""},
    {TagItems::itemQuickTimeiTunesU, "QuickTime", "iTunesU", 611, "int8s", 0, "W", {"0", "1"}},
};

constexpr Order kQuickTimeOrder = {
    "QuickTime",
    TagItems::allStreamsQuickTime,
    {"ARDroneFile", "ARDroneTelemetry", "AV1ConfigurationVersion", "AVCConfiguration", "Abstract"},
    "iTunesU",
    {{"AcquisitionTime", "AcquisitionTimeDay", "AcquisitionTimeMonth", "AcquisitionTimeYear",
      "AcquisitionTimeYearMonth", "AcquisitionTimeYearMonthDay"},
     {"Album", "AlbumArtist"},
     {"Year", "iTunesMediaType"}},
    {{"AcquisitionTime", 11},
     {"AcquisitionTimeYearMonthDay", 16},
     {"Album", 17},
     {"AlbumArtist", 18},
     {"BccNames", 101},
     {"Beats-per-minute", 102},
     {"BeatsPerMinute", 103},
     {"CoverArt", 245},
     {"E-mailList", 304},
     {"Edit1", 305},
     {"ExposureTime", 334},
     {"F-stop", 335},
     {"FNumber", 336},
     {"Free", 366},
     {"Free-busyStatus", 367},
     {"Frequency", 368},
     {"UUID-Unknown", 935},
     {"UniqueFileIdentifier", 936},
     {"Unknown00", 937},
     {"UnknownTags", 941},
     {"UnknownThumbnail", 942},
     {"Unknown_AACR", 943},
     {"Unknown_adzc", 946},
     {"Yaw", 1016},
     {"Year", 1017},
     {"iTunSMPB", 1018},
     {"iTunTool", 1019},
     {"iTunesMediaType", 1020},
     {"iTunesU", 1021}},
};

const std::vector<std::string>& choicesOf(const TagItem& item) {
    return item.choices;
}

} // namespace

TEST(QuickTimeStream, ArrayIsWellFormed) {
    expectWellFormed("QuickTime", TagItems::allStreamsQuickTime, 1022);
}

TEST(QuickTimeStream, Totals) {
    expectTotals(kQuickTimeTotals);
}

TEST(QuickTimeStream, NamedItems) {
    expectItems(kQuickTimeItems);
}

TEST(QuickTimeStream, ArrayOrder) {
    expectOrder(kQuickTimeOrder);
}

TEST(QuickTimeStream, ChoiceListsKeepTheirStoredOrder) {
    const auto& mediaType = choicesOf(TagItems::itemQuickTimeMediaType());
    ASSERT_GE(mediaType.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(mediaType.begin(), mediaType.begin() + 6),
              (std::vector<std::string>{"0", "1", "10", "11", "14", "2"}));
    EXPECT_EQ(mediaType.back(), "9");

    const auto& genres = choicesOf(TagItems::itemQuickTimeGenreID());
    ASSERT_EQ(genres.size(), 2642u);
    EXPECT_EQ(genres.front(), "10");
    EXPECT_EQ(genres.back(), "9035");
    const auto two = std::find(genres.begin(), genres.end(), "2");
    ASSERT_NE(two, genres.end());
    EXPECT_EQ(*(two - 1), "1999");
    EXPECT_EQ(*(two + 1), "20");
    EXPECT_TRUE(std::is_sorted(genres.begin(), genres.end()));

    const auto& channel1 = choicesOf(TagItems::itemQuickTimeChannel1Label());
    ASSERT_EQ(channel1.size(), 64u);
    EXPECT_EQ(channel1[62], "131071");
    EXPECT_EQ(channel1[63], "4294967295");
    for (ItemConstant label : {TagItems::itemQuickTimeChannel2Label, TagItems::itemQuickTimeChannel5Label,
                               TagItems::itemQuickTimeChannel8Label})
        EXPECT_EQ(choicesOf(label()), channel1);
}

TEST(QuickTimeStream, FourCharacterCodesKeepTheirBlanks) {
    const auto& brands = choicesOf(TagItems::itemQuickTimeMajorBrand());
    ASSERT_EQ(brands.size(), 100u);
    EXPECT_EQ(brands[96], "qt  ");
    EXPECT_EQ(std::find(brands.begin(), brands.end(), "qt"), brands.end());
    for (ItemConstant vendor : {TagItems::itemQuickTimeAudioVendorID, TagItems::itemQuickTimeHandlerVendorID,
                                TagItems::itemQuickTimeVendorID}) {
        ASSERT_FALSE(choicesOf(vendor()).empty());
        EXPECT_EQ(choicesOf(vendor()).front(), " KD ");
    }
    const auto& handlers = choicesOf(TagItems::itemQuickTimeHandlerType());
    EXPECT_NE(std::find(handlers.begin(), handlers.end(), "url "), handlers.end());
}

} // namespace catalogue
