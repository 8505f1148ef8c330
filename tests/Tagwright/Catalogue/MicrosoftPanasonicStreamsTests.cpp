// The Microsoft, Panasonic and PanasonicRaw streams of the catalogue.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/MicrosoftAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PanasonicAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PanasonicRawAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MicrosoftItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PanasonicItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PanasonicRawItems.hpp"

#include <gtest/gtest.h>

namespace catalogue {

namespace {

// The rows differ in how much they pin down. Microsoft lists one type, 401 strings out of 410, and
// sets allTypes to false because the other 9 items have types not listed; those 9 match its
// writable count. The ten Panasonic types add up to the full 146, and with countZero at 118 and
// countVariable at 0, the other 28 items have a set count. PanasonicRaw gives no types at all. A
// field left out of a row takes the struct's default, so leaving one out is not the same as
// writing 0.
constexpr Totals kMicrosoftPanasonicTotals[] = {
    {.stream = "Microsoft",
     .array = TagItems::allStreamsMicrosoft,
     .items = 410,
     .types = {{"string", 401}},
     .allTypes = false,
     .lists = 0,
     .writable = 9,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 2,
     .countZero = 410},
    {.stream = "Panasonic",
     .array = TagItems::allStreamsPanasonic,
     .items = 146,
     .types = {{"int16u", 86},
               {"string", 33},
               {"int32u", 9},
               {"int8u", 6},
               {"rational64u", 4},
               {"int16s", 2},
               {"int32s", 2},
               {"imagedata", 2},
               {"rational64s", 1},
               {"int32urev", 1}},
     .lists = 0,
     .writable = 135,
     .flattened = 0,
     .binary = 2,
     .unsafe = 0,
     .withChoices = 61,
     .choiceTexts = 497,
     .countZero = 118,
     .countVariable = 0},
    {.stream = "PanasonicRaw",
     .array = TagItems::allStreamsPanasonicRaw,
     .items = 53,
     .lists = 0,
     .writable = 53,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countFixed = 14},
};

// When a number follows the choices, the list is a sample and the number is the full size: WBType1
// shows six choices out of 22. Without a number the list is complete, as with the two of
// WorldTimeLocation. Keep the choices in the order given, since it is not the same for each item:
// AFAreaMode has "0 225" before "0 23", which is text order, while FilterEffect has "0 8" before
// "0 16", which is number order. The flags are W for writable and B for binary, and DataDump has
// both.
constexpr Item kMicrosoftPanasonicItems[] = {
    {TagItems::itemMicrosoftAbstract, "Microsoft", "Abstract", 7, "string", 0, ""},
    {TagItems::itemMicrosoftYear, "Microsoft", "Year", 158, "string", 0, ""},
    {TagItems::itemMicrosoftBeats_per_minute, "Microsoft", "Beats-per-minute", 237, "string", 0, ""},
    {TagItems::itemMicrosoftBeatsPerMinute, "Microsoft", "BeatsPerMinute", 130, "string", 0, ""},
    {TagItems::itemMicrosoftTTY_TTDPhone, "Microsoft", "TTY-TTDPhone", 320, "string", 0, ""},
    {TagItems::itemMicrosoftIsVBR, "Microsoft", "IsVBR", 55, "string", 0, ""},
    {TagItems::itemMicrosoftEncodingTime, "Microsoft", "EncodingTime", 133, "date", 0, "W"},
    {TagItems::itemMicrosoftSharedUserRating, "Microsoft", "SharedUserRating", 145, "int64u", 0, "W"},
    {TagItems::itemMicrosoftPanoramicStitchMapType,
     "Microsoft",
     "PanoramicStitchMapType",
     2,
     "int32u",
     0,
     "W",
     {"0", "1", "2", "257", "258"}},
    {TagItems::itemMicrosoftPanoramicStitchCameraMotion,
     "Microsoft",
     "PanoramicStitchCameraMotion",
     1,
     "int32u",
     0,
     "W",
     {"2", "3", "4", "5"}},
    {TagItems::itemMicrosoftWhiteBalance, "Microsoft", "WhiteBalance", 387, "string", 0, ""},
    {TagItems::itemPanasonicAFAreaMode,
     "Panasonic",
     "AFAreaMode",
     20,
     "int8u",
     2,
     "W",
     {"0 1", "0 16", "0 225", "0 23", "0 49", "1 0"},
     19},
    {TagItems::itemPanasonicWorldTimeLocation, "Panasonic", "WorldTimeLocation", 47, "int16u", 0, "W", {"1", "2"}},
    {TagItems::itemPanasonicIntelligentD_Range,
     "Panasonic",
     "IntelligentD-Range",
     82,
     "int16u",
     0,
     "W",
     {"0", "1", "2", "3"}},
    {TagItems::itemPanasonicPanasonicImageWidth, "Panasonic", "PanasonicImageWidth", 62, "int32u", 0, "W"},
    {TagItems::itemPanasonicWhiteBalance,
     "Panasonic",
     "WhiteBalance",
     18,
     "int16u",
     0,
     "W",
     {"1", "2", "3", "4", "5", "8"},
     13},
    {TagItems::itemPanasonicFacesDetected, "Panasonic", "FacesDetected", 51, "int16u", 0, "W"},
    {TagItems::itemPanasonicProgramISO, "Panasonic", "ProgramISO", 49, "int16u", 0, "W", {"-1", "65534", "65535"}},
    {TagItems::itemPanasonicContrastMode,
     "Panasonic",
     "ContrastMode",
     35,
     "int16u",
     0,
     "W",
     {"0", "1", "100", "101", "102", "103"},
     48},
    {TagItems::itemPanasonicContrast, "Panasonic", "Contrast", 46, "int16u", 0, "W", {"0"}},
    {TagItems::itemPanasonicPostFocusMerging, "Panasonic", "PostFocusMerging", 116, "int32u", 2, "W", {"0 0"}},
    {TagItems::itemPanasonicThumbnailImage, "Panasonic", "ThumbnailImage", 140, "imagedata", 16384, ""},
    {TagItems::itemPanasonicThumbnailTest, "Panasonic", "ThumbnailTest", 137, "imagedata", 600, ""},
    {TagItems::itemPanasonicDataDump, "Panasonic", "DataDump", 25, "string", 0, "WB"},
    {TagItems::itemPanasonicFilterEffect,
     "Panasonic",
     "FilterEffect",
     102,
     "rational64u",
     0,
     "W",
     {"0 0", "0 1", "0 2", "0 4", "0 8", "0 16"},
     23},
    {TagItems::itemPanasonicRawApertureValue, "PanasonicRaw", "ApertureValue", 9, "int16s", 0, "W"},
    {TagItems::itemPanasonicRawZoomPosition, "PanasonicRaw", "ZoomPosition", 4, "int32u", 0, "W"},
    {TagItems::itemPanasonicRawMultishotOn, "PanasonicRaw", "MultishotOn", 0, "int32u", 0, "W", {"0", "1"}},
    {TagItems::itemPanasonicRawWB_CFA0_LevelDaylight, "PanasonicRaw", "WB_CFA0_LevelDaylight", 14, "int16u", 0, "W"},
    {TagItems::itemPanasonicRawFacesDetected, "PanasonicRaw", "FacesDetected", 13, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemPanasonicRawWBType1,
     "PanasonicRaw",
     "WBType1",
     32,
     "int16u",
     0,
     "W",
     {"0", "1", "2", "3", "4", "9"},
     22},
    {TagItems::itemPanasonicRawDistortionCorrection,
     "PanasonicRaw",
     "DistortionCorrection",
     26,
     "int16s",
     0,
     "W",
     {"0", "1"}},
    {TagItems::itemPanasonicRawHighISOMode, "PanasonicRaw", "HighISOMode", 12, "int16u", 0, "W", {"1", "2"}},
    {TagItems::itemPanasonicRawWB_RBLevels1, "PanasonicRaw", "WB_RBLevels1", 33, "int16u", 2, "W"},
    {TagItems::itemPanasonicRawWB_RGBLevels7, "PanasonicRaw", "WB_RGBLevels7", 52, "int16u", 3, "W"},
};

// The empty braces hold the place of the key runs, so that the pairs after them land in the field
// for positions. Close pairs show where character-code order departs from the alphabet:
// BusinessPOBox at 43 precedes BusinessPhone at 44, and the E-mail keys from 119 to 123 precede
// EncodedBy at 124. Numbered families fill whole blocks: WB_RBLevels1 to WB_RBLevels7 take 35 to
// 41, and WB_RGBLevels1 follows at 42. One new key moves each position behind it, so a single
// addition can change many pairs.
constexpr Order kMicrosoftPanasonicOrders[] = {
    {"Microsoft",
     TagItems::allStreamsMicrosoft,
     {"Abstract"},
     "Year",
     {},
     {{"Beats-per-minute", 31}, {"BeatsPerMinute", 32},   {"BusinessPOBox", 43},
      {"BusinessPhone", 44},    {"CDTrackEnabled", 50},   {"CallLetters", 51},
      {"CallbackNumber", 52},   {"DLNAServerUDN", 89},    {"DVDID", 95},
      {"DataRate", 96},         {"Duration", 118},        {"E-mail2", 119},
      {"E-mail3", 120},         {"E-mailAddress", 121},   {"E-mailList", 123},
      {"EncodedBy", 124},       {"ExposureTime", 133},    {"F-stop", 134},
      {"FileAs", 135},          {"FrameWidth", 153},      {"Free-busyStatus", 154},
      {"Frequency", 155},       {"Comment", 69},          {"Comments", 70},
      {"FocalLength", 144},     {"FocalLength35mm", 145}, {"Sync01", 337},
      {"Sync16", 352},          {"SyncOnly", 353},        {"TTY-TTDPhone", 355},
      {"TaskOwner", 356}}},
    {"Panasonic",
     TagItems::allStreamsPanasonic,
     {"AFAreaMode"},
     "WorldTimeLocation",
     {},
     {{"ImageStabilization", 54},
      {"IntelligentD-Range", 55},
      {"IntelligentExposure", 56},
      {"City", 17},
      {"City2", 18},
      {"HDR", 48},
      {"HDRShot", 49}}},
    {"PanasonicRaw",
     TagItems::allStreamsPanasonicRaw,
     {"ApertureValue"},
     "ZoomPosition",
     {},
     {{"WBType1", 23},
      {"WBType7", 29},
      {"WB_BlueLevelAuto", 30},
      {"WB_RBLevels1", 35},
      {"WB_RBLevels7", 41},
      {"WB_RGBLevels1", 42},
      {"WB_RGBLevels7", 48},
      {"WB_RedLevelAuto", 49},
      {"WhiteBalanceDetected", 50},
      {"MultishotOn", 18}}},
};

// The sizes repeat the items figures of kMicrosoftPanasonicTotals and also fix the length of the
// runs in RunsInAllCases, so a change here touches three places.
constexpr Stream kMicrosoftPanasonicStreams[] = {
    {"Microsoft", TagItems::allStreamsMicrosoft, 410},
    {"Panasonic", TagItems::allStreamsPanasonic, 146},
    {"PanasonicRaw", TagItems::allStreamsPanasonicRaw, 53},
};

} // namespace

TEST(MicrosoftPanasonicStreams, ArraysAreWellFormed) {
    expectWellFormed(kMicrosoftPanasonicStreams);
}

TEST(MicrosoftPanasonicStreams, Totals) {
    expectTotals(kMicrosoftPanasonicTotals);
}

// Some keys occur in more than one stream and are separate items. FacesDetected is int16u with
// index 51 in Panasonic, but int8u with index 13 and two choices in PanasonicRaw. Beats-per-minute
// and BeatsPerMinute are likewise two items of one stream, with indices 237 and 130.
TEST(MicrosoftPanasonicStreams, NamedItems) {
    expectItems(kMicrosoftPanasonicItems);
}

TEST(MicrosoftPanasonicStreams, ArrayOrder) {
    expectOrders(kMicrosoftPanasonicOrders);
    // The item with index 0 sits at position 250, which shows that sorting the array by key leaves
    // the index as it was. Keys added or removed ahead of it move this position.
    EXPECT_EQ(TagItems::allStreamsMicrosoft()[250].index, 0);
    // The same check for Panasonic, where the array opens with AFAreaMode, an item with index 20.
    EXPECT_EQ(TagItems::allStreamsPanasonic()[82].index, 0);
}

// Both bounds are inclusive positions in the list of all streams, so a run's length is last -
// first + 1: 9995 - 9586 + 1 = 410, 12001 - 11856 + 1 = 146 and 12054 - 12002 + 1 = 53. Items
// added to a stream that sorts earlier shift these bounds even when the three streams here stay
// the same.
TEST(MicrosoftPanasonicStreams, RunsInAllCases) {
    expectRunInAllCases("Microsoft", 9586, 9995);
    expectRunInAllCases("Panasonic", 11856, 12001);
    // This run starts at 12002, right after Panasonic ends at 12001, because a name that is a
    // prefix of another sorts first. A change in the size of Panasonic therefore moves both of
    // these bounds.
    expectRunInAllCases("PanasonicRaw", 12002, 12054);
}

// Ties two properties of the Microsoft items together, then compares the choices of PanasonicRaw
// items that are expected to share one set.
TEST(MicrosoftPanasonicStreams, OnlyTheNumberRowsOfMicrosoftAreWritable) {
    // The equality works both ways: a writable string fails, and so does a read-only item of
    // another type. The type need not be a number, since EncodingTime is a date and is writable.
    // EXPECT_EQ lets the loop go on after a failure, and the streamed key tells which item was
    // wrong.
    for (const auto& item : TagItems::allStreamsMicrosoft())
        EXPECT_EQ(item.isWritable, item.type != TagType::string) << item.name.key.rawValue;
    // Compares the two lists in full, order included, so editing the choices of one item without
    // the other fails here.
    EXPECT_EQ(TagItems::itemPanasonicRawWBType1().choices, TagItems::itemPanasonicRawWBType2().choices);
    // Fixes the size as well, so the comparison above cannot pass on two lists that are both empty
    // or both cut short. The same 22 stands in the WBType1 row of kMicrosoftPanasonicItems.
    EXPECT_EQ(TagItems::itemPanasonicRawWBType1().choices.size(), 22u);
    // Neither of these items has a row in the item table, so this line is what ties their choices
    // together in this test.
    EXPECT_EQ(TagItems::itemPanasonicRawWhiteBalanceSet().choices,
              TagItems::itemPanasonicRawWhiteBalanceDetected().choices);
}

} // namespace catalogue
