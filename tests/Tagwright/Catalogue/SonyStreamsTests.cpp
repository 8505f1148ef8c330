// The Sony maker-note streams of the catalogue: Sony, SonyIDC, SR2 and SRF#.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/SR2All.hpp"
#include "Kit/Generated/StreamAll/SRF_All.hpp"
#include "Kit/Generated/StreamAll/SonyAll.hpp"
#include "Kit/Generated/StreamAll/SonyIDCAll.hpp"
#include "Kit/Generated/StreamItems/SR2Items.hpp"
#include "Kit/Generated/StreamItems/SRF_Items.hpp"
#include "Kit/Generated/StreamItems/SonyIDCItems.hpp"
#include "Kit/Generated/StreamItems/SonyItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace catalogue;

namespace {

const Totals kTotals[] = {
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 90,
     .lists = 0,
     .writable = 90,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countZero = 89,
     .countFixed = 1,
     .firstKey = "AELock",
     .lastKey = "AFStatus_14_B2"},
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 90,
     .lists = 0,
     .writable = 89,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countZero = 90,
     .firstKey = "AFStatus_15_C2",
     .lastKey = "AutoPortraitFramed"},
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 90,
     .lists = 0,
     .writable = 81,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 30,
     .choiceTexts = 344,
     .countFixed = 18,
     .firstKey = "Barcode",
     .lastKey = "FlashExposureComp"},
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 90,
     .lists = 0,
     .writable = 75,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countFixed = 24,
     .firstKey = "FlashExposureCompSet",
     .lastKey = "LongExposureNoiseReduction"},
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 90,
     .lists = 0,
     .writable = 84,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 30,
     .countFixed = 28,
     .firstKey = "Macro",
     .lastKey = "ShotNumberSincePowerUp2"},
    {.stream = "Sony",
     .array = TagItems::allStreamsSony,
     .items = 91,
     .lists = 0,
     .writable = 43,
     .flattened = 0,
     .binary = 2,
     .unsafe = 0,
     .countFixed = 8,
     .firstKey = "Shutter",
     .lastKey = "ZoneMatchingValue"},
    {.stream = "SonyIDC",
     .array = TagItems::allStreamsSonyIDC,
     .items = 53,
     .lists = 0,
     .writable = 53,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countFixed = 3},
    {.stream = "SR2",
     .array = TagItems::allStreamsSR2,
     .items = 3,
     .types = {{"string", 2}, {"int32u", 1}},
     .writable = 0,
     .withChoices = 0,
     .countZero = 3},
    {.stream = "SRF#",
     .array = TagItems::allStreamsSRF_,
     .items = 28,
     .types = {{"string", 28}},
     .writable = 0,
     .withChoices = 0,
     .countZero = 28},
};

const Item kItems[] = {
    {TagItems::itemSonyAELock, "Sony", "AELock", 211, "int32s", 0, "W", {"1", "2"}},
    {TagItems::itemSonyAFStatus_14_B2, "Sony", "AFStatus_14_B2", 62, "int16s", 0, "W", {"-32768", "0"}},
    {TagItems::itemSonyAFStatusActiveSensor, "Sony", "AFStatusActiveSensor", 1, "int16s", 0, "W", {"-32768", "0"}},
    {TagItems::itemSonyAFPoint, "Sony", "AFPoint", 3, "int8u", 0, "W", {"0", "1", "10", "11", "12", "13"}, 96},
    {TagItems::itemSonyAFPointsUsed,
     "Sony",
     "AFPointsUsed",
     7,
     "int32s",
     10,
     "W",
     {"0", "1", "1024", "1048576", "1073741824", "1099511627776"},
     65},
    {TagItems::itemSonyAFStatusCenterF2_8, "Sony", "AFStatusCenterF2-8", 160, "int16s", 0, "W", {"-32768", "0"}},
    {TagItems::itemSonyAFPointSelected,
     "Sony",
     "AFPointSelected",
     145,
     "int8u",
     0,
     "W",
     {"-1", "0", "1", "10", "106", "107"},
     159},
    {TagItems::itemSonyAFStatus_15_C2, "Sony", "AFStatus_15_C2", 63, "int16s", 0, "W", {"-32768", "0"}},
    {TagItems::itemSonyAutoPortraitFramed, "Sony", "AutoPortraitFramed", 311, "int16u", 0, "W", {"0", "1"}},
    {TagItems::itemSonyAFType, "Sony", "AFType", 0, "int8u", 0, "W", {"1", "2", "3"}},
    {TagItems::itemSonyAccelerometer, "Sony", "Accelerometer", 540, "int16s", 0, ""},
    {TagItems::itemSonyAPS_CSizeCapture, "Sony", "APS-CSizeCapture", 474, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemSonyAnti_Blur, "Sony", "Anti-Blur", 366, "int16u", 0, "W", {"0", "1", "2", "65535"}},
    {TagItems::itemSonyBarcode, "Sony", "Barcode", 398, "string", 0, ""},
    {TagItems::itemSonyFlashExposureComp, "Sony", "FlashExposureComp", 296, "rational64s", 0, "W"},
    {TagItems::itemSonyExposureProgram,
     "Sony",
     "ExposureProgram",
     8,
     "int32s",
     0,
     "W",
     {"0", "1", "10", "11", "12", "128"},
     68},
    {TagItems::itemSonyDateTime, "Sony", "DateTime", 535, "datetime", 0, ""},
    {TagItems::itemSonyCameraE_mountVersion, "Sony", "CameraE-mountVersion", 498, "int16u", 0, "W"},
    {TagItems::itemSonyComment, "Sony", "Comment", 412, "string", 19, ""},
    {TagItems::itemSonyDateTimeOriginal, "Sony", "DateTimeOriginal", 413, "int8u", 6, ""},
    {TagItems::itemSonyFileFormat,
     "Sony",
     "FileFormat",
     350,
     "int8u",
     4,
     "W",
     {"0 0 0 2", "1 0 0 0", "2 0 0 0", "3 0 0 0", "3 1 0 0", "3 2 0 0"},
     13},
    {TagItems::itemSonyCreativeStyle,
     "Sony",
     "CreativeStyle",
     191,
     "string",
     0,
     "W",
     {"0", "1", "10", "11", "12", "13"},
     37},
    {TagItems::itemSonyDriveMode2,
     "Sony",
     "DriveMode2",
     285,
     "int8u",
     0,
     "W",
     {"1", "10", "11", "113", "117", "145"},
     24},
    {TagItems::itemSonyFlashExposureCompSet, "Sony", "FlashExposureCompSet", 186, "int32s", 0, "W"},
    {TagItems::itemSonyLongExposureNoiseReduction,
     "Sony",
     "LongExposureNoiseReduction",
     202,
     "int32s",
     0,
     "W",
     {"0", "1", "16", "4294901760", "4294901761", "4294967295", "65537"}},
    {TagItems::itemSonyFocusMode, "Sony", "FocusMode", 2, "int32s", 0, "W", {"0", "1", "17", "18", "19", "2"}, 14},
    {TagItems::itemSonyHDR, "Sony", "HDR", 303, "int32u", 2, "W", {"0", "1", "16", "17", "18", "19"}, 17},
    {TagItems::itemSonyLensType, "Sony", "LensType", 357, "string", 0, "W", {"0", "1", "2", "3", "4", "5"}, 431},
    {TagItems::itemSonyLensType2,
     "Sony",
     "LensType2",
     252,
     "string",
     0,
     "W",
     {"0", "0.1", "0.2", "0.3", "0.4", "0.5"},
     216},
    {TagItems::itemSonyLensSpec, "Sony", "LensSpec", 143, "string", 8, "W"},
    {TagItems::itemSonyFlashStatusBuilt_in, "Sony", "FlashStatusBuilt-in", 244, "int8u", 0, "W", {"1", "2"}},
    {TagItems::itemSonyImageQuality, "Sony", "ImageQuality", 411, "int8u", 0, "", {"8", "23", "51"}},
    {TagItems::itemSonyMacro, "Sony", "Macro", 361, "int16u", 0, "W", {"0", "1", "2", "65535"}},
    {TagItems::itemSonyShotNumberSincePowerUp2, "Sony", "ShotNumberSincePowerUp2", 249, "int32u", 0, "W"},
    {TagItems::itemSonyPixelShiftInfo, "Sony", "PixelShiftInfo", 325, "string", 0, "W", {"00000000 0 0 0x0"}},
    {TagItems::itemSonyQuality, "Sony", "Quality", 217, "int32s", 2, "W", {"0", "0 0", "0 1", "0 2", "0 3", "0 4"}, 26},
    {TagItems::itemSonyPreviewImage, "Sony", "PreviewImage", 301, "imagedata", 0, "W"},
    {TagItems::itemSonyMeterInfo2Row9, "Sony", "MeterInfo2Row9", 384, "string", 110, "W"},
    {TagItems::itemSonyShutter, "Sony", "Shutter", 468, "int16u", 3, "W", {"0 0 0"}},
    {TagItems::itemSonyZoneMatchingValue, "Sony", "ZoneMatchingValue", 196, "int16u", 0, "W"},
    {TagItems::itemSonyWhiteBalanceSetting,
     "Sony",
     "WhiteBalanceSetting",
     177,
     "int32s",
     0,
     "W",
     {"100", "101", "102", "112", "113", "114"},
     56},
    {TagItems::itemSonySony_rtmd_0xe445, "Sony", "Sony_rtmd_0xe445", 539, "int32u", 0, ""},
    {TagItems::itemSonyTextInfo1, "Sony", "TextInfo1", 403, "string", 0, "B"},
    {TagItems::itemSonyVibrationReduction, "Sony", "VibrationReduction", 405, "string", 0, "", {"0", "1"}},
    {TagItems::itemSonySonyDateTime, "Sony", "SonyDateTime", 429, "string", 20, "W"},
    {TagItems::itemSonyIDCBlacksAdj, "SonyIDC", "BlacksAdj", 47, "int32s", 0, "W"},
    {TagItems::itemSonyIDCWhitesAdj, "SonyIDC", "WhitesAdj", 46, "int32s", 0, "W"},
    {TagItems::itemSonyIDCIDCPreviewStart, "SonyIDC", "IDCPreviewStart", 0, "int32u", 0, "W"},
    {TagItems::itemSonyIDCVersionModifyDate, "SonyIDC", "VersionModifyDate", 52, "string", 0, "W"},
    {TagItems::itemSonyIDCD_RangeOptimizerMode,
     "SonyIDC",
     "D-RangeOptimizerMode",
     18,
     "int16u",
     0,
     "W",
     {"0", "1", "2"}},
    {TagItems::itemSonyIDCCropArea, "SonyIDC", "CropArea", 42, "int32u", 4, "W"},
    {TagItems::itemSonyIDCDistortionCompensation,
     "SonyIDC",
     "DistortionCompensation",
     29,
     "int32s",
     0,
     "W",
     {"-1", "1", "2"}},
    {TagItems::itemSonyIDCIDCCreativeStyle,
     "SonyIDC",
     "IDCCreativeStyle",
     2,
     "int32u",
     0,
     "W",
     {"1", "2", "3", "4", "5", "6"},
     17},
    {TagItems::itemSR2SR2SubIFDKey, "SR2", "SR2SubIFDKey", 2, "int32u", 0, ""},
    {TagItems::itemSR2SR2SubIFDLength, "SR2", "SR2SubIFDLength", 1, "string", 0, ""},
    {TagItems::itemSR2SR2SubIFDOffset, "SR2", "SR2SubIFDOffset", 0, "string", 0, ""},
    {TagItems::itemSRF_DataKey, "SRF#", "DataKey", 1, "string", 0, ""},
    {TagItems::itemSRF_SRF2Key, "SRF#", "SRF2Key", 0, "string", 0, ""},
    {TagItems::itemSRF_WBRedTungsten, "SRF#", "WBRedTungsten", 19, "string", 0, ""},
    {TagItems::itemSRF_RawDataLength, "SRF#", "RawDataLength", 5, "string", 0, ""},
};

const Order kOrders[] = {
    {"Sony",
     TagItems::allStreamsSony,
     {"AELock"},
     "ZoneMatchingValue",
     {{"AELock", "Accelerometer"},
      {"AFStatusBottom", "AFStatusBottom-left", "AFStatusBottom-right", "AFStatusBottomAssist-left"},
      {"AFStatusCenter-10", "AFStatusCenter-11", "AFStatusCenter-12", "AFStatusCenter-14", "AFStatusCenter-7",
       "AFStatusCenter-9", "AFStatusCenter-vertical", "AFStatusCenterF2-8"},
      {"AFStatusUpperFarRight", "AFStatus_00_B4"},
      {"AFWithShutter", "APS-CSizeCapture", "Accelerometer"},
      {"Flash", "FlashAction", "FlashAction2", "FlashActionExternal"},
      {"ExposureCompensation", "ExposureCompensation2", "ExposureCompensationSet"},
      {"FaceInfoLength", "FaceInfoOffset"},
      {"FocalPlaneAFPointLocation1", "FocalPlaneAFPointLocation10", "FocalPlaneAFPointLocation15",
       "FocalPlaneAFPointLocation2", "FocalPlaneAFPointLocation9"},
      {"GPSDateStamp", "GPSVersionID"},
      {"HDRSetting", "HighISONoiseReduction"},
      {"HighSpeedSync", "Highlights"},
      {"ISOSetting", "ImageCount"},
      {"JPEG-HEIFSwitch", "JPEGQuality", "JpgFromRawLength"},
      {"LensType", "LensType2", "LensType3", "LensZoomPosition"},
      {"MultiFrameNREffect", "MultiFrameNoiseReduction"},
      {"RAWFileType", "Rating"},
      {"MeteringMode", "MeteringMode2"},
      {"PreviewImage", "PreviewImageLength"},
      {"ReleaseMode", "ReleaseMode2", "ReleaseMode3"},
      {"ShotNumberSincePowerUp", "ShotNumberSincePowerUp2"},
      {"SonyISO", "SonyImageHeight"},
      {"SonyModelID", "Sony_0x9050"},
      {"Sony_0x9409", "Sony_0x940a"},
      {"Sony_0x9411", "Sony_rtmd_0x060e"},
      {"Sony_rtmd_0x8106", "Sony_rtmd_0x810d"},
      {"Tag9416_0000", "Tag_0x2010"},
      {"VignettingCorrParams", "VignettingCorrection"},
      {"WBShiftAB_GM", "WBShiftAB_GM_Precise", "WB_RGBLevels", "WhiteBalance"}},
     {{"AFPoint", 9},
      {"AFStatusActiveSensor", 16},
      {"AFStatus_14_B2", 89},
      {"AFStatus_15_C2", 90},
      {"AFType", 171},
      {"Accelerometer", 174},
      {"AutoPortraitFramed", 179},
      {"Barcode", 180},
      {"DateTime", 217},
      {"ExposureProgram", 242},
      {"FNumber", 246},
      {"Face1Position", 247},
      {"FaceTest8", 259},
      {"FacesDetected", 260},
      {"FlashExposureComp", 269},
      {"FlashExposureCompSet", 270},
      {"FocusMode", 300},
      {"LongExposureNoiseReduction", 359},
      {"Macro", 360},
      {"ShotNumberSincePowerUp2", 449},
      {"Shutter", 450},
      {"ZoneMatchingValue", 540}}},
    {"SonyIDC",
     TagItems::allStreamsSonyIDC,
     {"BlacksAdj"},
     "WhitesAdj",
     {{"CurrentVersion", "D-RangeOptimizerHighlight", "D-RangeOptimizerValue", "DistortionCompensation"},
      {"PresetWhiteBalance", "PresetWhiteBalanceAdj"},
      {"PxShiftPeriphEdgeNR", "PxShiftPeriphEdgeNRValue"},
      {"SharpnessAdj", "SharpnessOvershoot", "SharpnessThreshold", "SharpnessUndershoot"}},
     {{"IDCPreviewStart", 23}, {"VersionModifyDate", 51}, {"HighlightsAdj", 19}, {"ShadowsAdj", 37}}},
    {"SR2", TagItems::allStreamsSR2, {"SR2SubIFDKey", "SR2SubIFDLength", "SR2SubIFDOffset"}, "SR2SubIFDOffset"},
    {"SRF#",
     TagItems::allStreamsSRF_,
     {"DataKey"},
     "WBRedTungsten",
     {{"RawDataOffset", "SRF2Key", "SRF6Offset", "SRFDataOffset"}},
     {{"SRF2Key", 7}}},
};

} // namespace

TEST(SonyStreams, ArraysAreWellFormed) {
    expectWellFormed("Sony", TagItems::allStreamsSony, 541);
    expectWellFormed("SonyIDC", TagItems::allStreamsSonyIDC, 53);
    expectWellFormed("SR2", TagItems::allStreamsSR2, 3);
    expectWellFormed("SRF#", TagItems::allStreamsSRF_, 28);
}

TEST(SonyStreams, TotalsPerSlice) {
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

TEST(SonyStreams, NamedItems) {
    for (const auto& item : kItems)
        expectItem(item);
}

TEST(SonyStreams, ArrayOrder) {
    for (const auto& order : kOrders)
        expectOrder(order);
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsSRF_()),
              (std::vector<std::string>{"RawDataLength", "WBBlueDaylight"}));
}

TEST(SonyStreams, ChoiceListsKeepTheirStoredOrder) {
    EXPECT_EQ(TagItems::itemSonyAFPoint().choices, TagItems::itemSonyAFPointInFocus().choices);
    auto shutterRelease = TagItems::itemSonyAFPoint().choices;
    ASSERT_FALSE(shutterRelease.empty());
    shutterRelease.erase(std::find(shutterRelease.begin(), shutterRelease.end(), "255"));
    shutterRelease.push_back("95");
    EXPECT_EQ(TagItems::itemSonyAFPointAtShutterRelease().choices, shutterRelease);

    const auto& hdr = TagItems::itemSonyHDR().choices;
    ASSERT_EQ(hdr.size(), 17u);
    EXPECT_EQ(hdr[0], "0");
    EXPECT_EQ(hdr[1], "1");
    EXPECT_EQ(hdr[13], "0");
    EXPECT_EQ(hdr[14], "1");

    EXPECT_EQ(TagItems::itemSonyLensType2().choices.size(), 216u);
    EXPECT_EQ(TagItems::itemSonyLensType2().choices, TagItems::itemSonyLensType3().choices);

    auto driveMode = TagItems::itemSonyDriveMode().choices;
    ASSERT_EQ(driveMode.size(), 30u);
    for (const char* value : {"209", "210", "211", "212", "213", "214"})
        driveMode.erase(std::remove(driveMode.begin(), driveMode.end(), value), driveMode.end());
    EXPECT_EQ(TagItems::itemSonyDriveMode2().choices, driveMode);
    EXPECT_EQ(TagItems::itemSonyZoneMatching().choices, TagItems::itemSonyWhiteBalanceBracketing().choices);
    EXPECT_EQ(TagItems::itemSonyPixelShiftInfo().choices, (std::vector<std::string>{"00000000 0 0 0x0"}));
}
