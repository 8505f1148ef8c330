// The Canon maker-note streams of the catalogue: Canon, CanonRaw, CanonCustom and CanonVRD.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/CanonAll.hpp"
#include "Kit/Generated/StreamAll/CanonCustomAll.hpp"
#include "Kit/Generated/StreamAll/CanonRawAll.hpp"
#include "Kit/Generated/StreamAll/CanonVRDAll.hpp"
#include "Kit/Generated/StreamItems/CanonItems.hpp"
#include "Kit/Generated/StreamItems/CanonCustomItems.hpp"
#include "Kit/Generated/StreamItems/CanonRawItems.hpp"
#include "Kit/Generated/StreamItems/CanonVRDItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace catalogue;

namespace {

// Pins the contents of four generated tag arrays against literal expectations, so a change in the
// generated headers shows up as a failed comparison. Three tables hold the expected values: counts
// for a stream or a slice of it, facts about sampled items, and the order of keys in the arrays.
// Short tests loop over the tables and hand the rows to the shared helpers, while the later tests
// compare choice lists and names between items directly. The tables overlap, so an item added to a
// stream changes its size, its slice ends and the positions behind it, and these must be updated
// together.
const Totals kTotals[] = {
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .lists = 0, .writable = 53, .binary = 1,
     .withChoices = 21, .choiceTexts = 124, .countZero = 53, .countFixed = 17, .firstKey = "AEBBracketValue",
     .lastKey = "CameraPictureStyle"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 65, .binary = 0,
     .firstKey = "CameraTemperature", .lastKey = "ColorTemperature"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 69, .countFixed = 10,
     .firstKey = "ColorTone", .lastKey = "FilterEffectFaithful"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 65, .binary = 1,
     .countFixed = 8, .firstKey = "FilterEffectLandscape", .lastKey = "MinAperture"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 62, .binary = 0,
     .countFixed = 5, .firstKey = "MinFocalLength", .lastKey = "SaturationUserDef2"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 56, .binary = 1,
     .countFixed = 3, .firstKey = "SaturationUserDef3", .lastKey = "VignettingCorrVersion"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 70, .writable = 67, .binary = 0,
     .withChoices = 3, .countZero = 13, .countFixed = 57, .firstKey = "WBBracketMode", .lastKey = "ZoomTargetWidth"},
    {.stream = "Canon", .array = TagItems::allStreamsCanon, .items = 490, .binary = 3},
    {.stream = "CanonRaw", .array = TagItems::allStreamsCanonRaw, .items = 62, .binary = 2},
    {.stream = "CanonCustom", .array = TagItems::allStreamsCanonCustom, .items = 179, .withChoices = 123,
     .choiceTexts = 391},
    {.stream = "CanonVRD", .array = TagItems::allStreamsCanonVRD, .items = 264,
     .types = {{"int16s", 147}, {"string", 42}, {"int16u", 26}, {"int32s", 18}, {"double", 14}, {"int32u", 10},
               {"int8s", 2}, {"int8u", 2}, {"float", 2}, {"var_int16u", 1}},
     .lists = 0, .writable = 256, .flattened = 0, .binary = 9, .unsafe = 3, .withChoices = 50, .choiceTexts = 581,
     .countZero = 249, .countFixed = 15},
};

// A sample of items, not the whole catalogue. The number after the key is not the array position:
// CanonModelID has 347 here but stands at 82 in kOrders. Where a number follows the choices, the
// row lists only the leading six and the number is the full length, as with LensType and its 505;
// without one, the row lists the choices in full. Choices are texts kept in stored order with
// their repeats, so MultiFunctionLock holds "1" and "2" twice. The rows flagged B agree with the
// binary totals: three for Canon and two for CanonRaw.
const Item kItems[] = {
    {TagItems::itemCanonAEBBracketValue, "Canon", "AEBBracketValue", 456, "int16s", 0, "W"},
    {TagItems::itemCanonAFConfigTool, "Canon", "AFConfigTool", 0, "int32s", 0, "W"},
    {TagItems::itemCanonAFPointsInFocus5D, "Canon", "AFPointsInFocus5D", 87, "int16urev", 0, "W", {"0", "1", "2", "4", "8", "16"}, 16},
    {TagItems::itemCanonAFMicroAdjValue, "Canon", "AFMicroAdjValue", 39, "rational64s", 0, "W"},
    {TagItems::itemCanonCRWParam, "Canon", "CRWParam", 366, "string", 0, "B"},
    {TagItems::itemCanonCameraColorCalibration01, "Canon", "CameraColorCalibration01", 175, "int16s", 5, "W"},
    {TagItems::itemCanonAFPoint, "Canon", "AFPoint", 147, "int16s", 0, "W", {"8197", "12288", "12289", "12290", "12291", "12292", "16385", "16390"}},
    {TagItems::itemCanonCanon_AFInfo_0x000b, "Canon", "Canon_AFInfo_0x000b", 31, "int16u", 8, ""},
    {TagItems::itemCanonCanon_AFInfo2_0x000d, "Canon", "Canon_AFInfo2_0x000d", 37, "int16s", 0, ""},
    {TagItems::itemCanonCanonModelID, "Canon", "CanonModelID", 347, "int32u", 0, "W", {"1042", "2049", "2052", "2053", "2056", "2065"}, 349},
    {TagItems::itemCanonColorDataVersion, "Canon", "ColorDataVersion", 232, "int16s", 0, "W", {"-3", "-4", "1", "10", "11", "12"}, 24},
    {TagItems::itemCanonCategories, "Canon", "Categories", 352, "int32u", 2, "W", {"0", "1", "2", "4", "8", "16", "32", "64"}},
    {TagItems::itemCanonColorTempUnknown30, "Canon", "ColorTempUnknown30", 283, "int16s", 0, "W"},
    {TagItems::itemCanonColorTone, "Canon", "ColorTone", 77, "int32s", 0, "W", {"0"}},
    {TagItems::itemCanonColorToneAuto, "Canon", "ColorToneAuto", 415, "int32s", 0, "W", {"-559038737"}},
    {TagItems::itemCanonCompressorVersion, "Canon", "CompressorVersion", 489, "string", 0, ""},
    {TagItems::itemCanonFilterEffectAuto, "Canon", "FilterEffectAuto", 416, "int32s", 0, "W", {"-559038737", "0", "1", "2", "3", "4"}},
    {TagItems::itemCanonEasyMode, "Canon", "EasyMode", 142, "int16s", 0, "W", {"0", "1", "2", "3", "4", "5"}, 75},
    {TagItems::itemCanonLensType, "Canon", "LensType", 62, "string", 0, "W", {"-1", "1", "2", "2.1", "3", "4"}, 505},
    {TagItems::itemCanonFirmwareVersionLookAhead, "Canon", "FirmwareVersionLookAhead", 72, "string", 184, "W"},
    {TagItems::itemCanonFlavor, "Canon", "Flavor", 367, "string", 0, "B"},
    {TagItems::itemCanonFisheyeFilter, "Canon", "FisheyeFilter", 325, "string", 0, "", {"-1"}},
    {TagItems::itemCanonPictureStylePC, "Canon", "PictureStylePC", 369, "int16u", 3, "W", {"0", "1", "2", "3", "4", "5"}, 72},
    {TagItems::itemCanonPictureStyle, "Canon", "PictureStyle", 71, "int32s", 0, "W", {"0", "1", "2", "3", "4", "5"}, 24},
    {TagItems::itemCanonRFLensType, "Canon", "RFLensType", 317, "int16u", 0, "W", {"0", "257", "258", "259", "260", "261"}, 47},
    {TagItems::itemCanonRawJpgSize, "Canon", "RawJpgSize", 307, "int16s", 0, "W", {"-1", "0", "1", "2", "5", "6"}, 19},
    {TagItems::itemCanonOwnerName, "Canon", "OwnerName", 84, "string", 32, "W"},
    {TagItems::itemCanonThumbnailImage, "Canon", "ThumbnailImage", 48, "imagedata", 0, "W"},
    {TagItems::itemCanonUnknown_CNDB, "Canon", "Unknown_CNDB", 463, "string", 0, "B"},
    {TagItems::itemCanonShortOwnerName, "Canon", "ShortOwnerName", 89, "string", 16, "W"},
    {TagItems::itemCanonSerialNumberFormat, "Canon", "SerialNumberFormat", 349, "int32u", 0, "W", {"2415919104", "2684354560"}},
    {TagItems::itemCanonTimeZoneCity, "Canon", "TimeZoneCity", 465, "int32s", 0, "W", {"0", "1", "2", "3", "4", "5"}, 35},
    {TagItems::itemCanonWhiteBalance, "Canon", "WhiteBalance", 60, "int32s", 0, "W", {"0", "1", "2", "3", "4", "5"}, 22},
    {TagItems::itemCanonWatercolorFilter, "Canon", "WatercolorFilter", 327, "string", 0, "", {"-1"}},
    {TagItems::itemCanonZoomTargetWidth, "Canon", "ZoomTargetWidth", 159, "int16s", 0, "W"},
    {TagItems::itemCanonWB_GRBGLevelsCustom2, "Canon", "WB_GRBGLevelsCustom2", 488, "int32s", 4, "W"},
    {TagItems::itemCanonRawApertureValue, "CanonRaw", "ApertureValue", 5, "float", 0, "W"},
    {TagItems::itemCanonRawWhiteSampleWidth, "CanonRaw", "WhiteSampleWidth", 57, "int16u", 0, ""},
    {TagItems::itemCanonRawDecoderTableNumber, "CanonRaw", "DecoderTableNumber", 0, "int32u", 0, ""},
    {TagItems::itemCanonRawRawJpgSize, "CanonRaw", "RawJpgSize", 51, "int16u", 0, "W", {"0", "1", "2"}},
    {TagItems::itemCanonRawUserComment, "CanonRaw", "UserComment", 21, "string", 256, "W"},
    {TagItems::itemCanonRawFreeBytes, "CanonRaw", "FreeBytes", 18, "string", 0, "WB"},
    {TagItems::itemCanonRawRawData, "CanonRaw", "RawData", 47, "string", 0, "WB"},
    {TagItems::itemCanonRawDateTimeOriginal, "CanonRaw", "DateTimeOriginal", 54, "int32u", 0, "W"},
    {TagItems::itemCanonRawFileFormat, "CanonRaw", "FileFormat", 8, "int32u", 0, "W", {"65536", "65538", "65539", "131073"}},
    {TagItems::itemCanonRawColorSpace, "CanonRaw", "ColorSpace", 37, "int16u", 0, "W", {"1", "2", "65535"}},
    {TagItems::itemCanonCustomAEBAutoCancel, "CanonCustom", "AEBAutoCancel", 34, "int32s", 0, "W", {"0", "1"}},
    {TagItems::itemCanonCustomWBMediaImageSizeSetting, "CanonCustom", "WBMediaImageSizeSetting", 95, "int32s", 0, "W", {"0", "1", "2"}},
    {TagItems::itemCanonCustomSetButtonWhenShooting, "CanonCustom", "SetButtonWhenShooting", 0, "int32s", 0, "W", {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemCanonCustomPF31OriginalDecisionData, "CanonCustom", "PF31OriginalDecisionData", 178, "int16u", 0, "W"},
    {TagItems::itemCanonCustomShutter_AELock, "CanonCustom", "Shutter-AELock", 3, "int32s", 0, "W", {"0", "0 0", "1", "1 0", "2", "2 0", "3", "3 0"}},
    {TagItems::itemCanonCustomMultiFunctionLock, "CanonCustom", "MultiFunctionLock", 102, "int32s", 0, "W", {"0", "1", "2", "3", "1", "2", "4"}},
    {TagItems::itemCanonCustomAEBShotCount, "CanonCustom", "AEBShotCount", 36, "int32s", 2, "W", {"0", "1", "2", "2 1", "3", "3 0", "5", "5 2", "7", "7 3"}},
    {TagItems::itemCanonCustomApplyShootingMeteringMode, "CanonCustom", "ApplyShootingMeteringMode", 44, "int32s", 8, "W", {"0", "1"}},
    {TagItems::itemCanonCustomAFMicroadjustment, "CanonCustom", "AFMicroadjustment", 64, "int32s", 5, "W", {"0", "1", "2"}},
    {TagItems::itemCanonCustomAIServoTrackingSensitivity, "CanonCustom", "AIServoTrackingSensitivity", 29, "int32s", 0, "W", {"-1", "-2", "0", "1", "2", "3", "4"}},
    {TagItems::itemCanonVRDAberrationCorrectionDistance, "CanonVRD", "AberrationCorrectionDistance", 203, "int16s", 0, "W"},
    {TagItems::itemCanonVRDYellowHSL, "CanonVRD", "YellowHSL", 58, "string", 0, "W"},
    {TagItems::itemCanonVRDCropActive, "CanonVRD", "CropActive", 0, "int32s", 0, "W", {"0", "1"}},
    {TagItems::itemCanonVRDCanonVRD, "CanonVRD", "CanonVRD", 263, "string", 0, "WBU"},
    {TagItems::itemCanonVRDNeutraUnsharpMaskStrength, "CanonVRD", "NeutraUnsharpMaskStrength", 232, "int16s", 0, "W"},
    {TagItems::itemCanonVRDChrominanceNR_TIFF_JPEG, "CanonVRD", "ChrominanceNR_TIFF_JPEG", 201, "int16s", 0, "W", {"0", "100", "116", "133", "150", "16"}, 21},
    {TagItems::itemCanonVRDDustDeleteApplied, "CanonVRD", "DustDeleteApplied", 77, "int32u", 0, "", {"0", "1"}},
    {TagItems::itemCanonVRDIHL_EXIF, "CanonVRD", "IHL_EXIF", 91, "string", 0, "B"},
    {TagItems::itemCanonVRDCustomPictureStyleData, "CanonVRD", "CustomPictureStyleData", 66, "var_int16u", 0, "WB"},
    {TagItems::itemCanonVRDXMP, "CanonVRD", "XMP", 96, "string", 0, "WBU"},
    {TagItems::itemCanonVRDDLOVersion, "CanonVRD", "DLOVersion", 11, "string", 10, "W"},
    {TagItems::itemCanonVRDWhiteBalanceAdj, "CanonVRD", "WhiteBalanceAdj", 19, "int16u", 0, "W", {"-1", "0", "1", "2", "255", "3", "30", "31", "4", "5", "8", "9"}},
    {TagItems::itemCanonVRDDR4CameraModel, "CanonVRD", "DR4CameraModel", 76, "int32u", 0, "W", {"1042", "2049", "2052", "2053", "2056", "2065"}, 349},
};

// Keys are ordered by character code, so capitals come before the underscore and the underscore
// before small letters. That puts WBShiftGM at 424 ahead of WB_GRBGLevelsAuto at 425, and ISO at
// 250 ahead of ImageHeight at 251. Digits compare as characters too, hence ColorTempUnknown10
// before ColorTempUnknown2. Positions count from zero: ZoomSourceWidth at 488 is next to last of
// 490. The pairs need not be listed by rising position, since each carries its own number, but
// inserting an item into an array shifts every position after it.
const Order kOrders[] = {
    {"Canon", TagItems::allStreamsCanon, {"AEBBracketValue"}, "ZoomTargetWidth",
     {{"AFPointSwitching", "AFPointsInFocus"}, {"AIServoSecondImage", "AmbienceSelection"},
      {"CRWParam", "CameraColorCalibration01"}, {"AFAreaHeight", "AFAreaHeights"},
      {"AFPointsInFocus", "AFPointsInFocus1D", "AFPointsInFocus5D"},
      {"ColorTempUnknown", "ColorTempUnknown10", "ColorTempUnknown19", "ColorTempUnknown2", "ColorTempUnknown20",
       "ColorTempUnknown29", "ColorTempUnknown3", "ColorTempUnknown30", "ColorTempUnknown4", "ColorTempUnknown9",
       "ColorTemperature"},
      {"ISO", "ImageHeight"}, {"HDREffect", "HighISONoiseReduction"}, {"HDR", "HDREffect"},
      {"MeasuredEV", "MeasuredEV2", "MeasuredEV3"}, {"MeasuredRGGB", "MeasuredRGGBData"},
      {"LongExposureNoiseReduction", "LongExposureNoiseReduction2"}, {"SharpnessFreqTable", "SharpnessFrequency"},
      {"USMLensElectronicMF", "Unknown_CNDB", "UserDef1PictureStyle"},
      {"VFDisplayIllumination", "VRDOffset", "ValidAFPoints"}, {"ThumbnailImage", "ThumbnailImageValidArea"},
      {"TimeZone", "TimeZoneCity"}, {"WhiteBalanceBlue", "WhiteBalanceRed"}},
     {{"AFConfigTool", 12}, {"AFPointSwitching", 20}, {"AFPointsInFocus", 21}, {"CanonModelID", 82},
      {"Canon_AFInfo2_0x000d", 83}, {"Canon_AFInfo_0x000b", 84}, {"Categories", 85}, {"ColorTone", 140},
      {"ColorToneAuto", 141}, {"ContinuousDrive", 153}, {"Contrast", 154}, {"CropTopMargin", 169},
      {"CroppedImageHeight", 170}, {"DirectoryIndex", 181}, {"DirectoryIndex2", 182}, {"FNumber", 191},
      {"Face1Position", 192}, {"Face9Position", 200}, {"FaceDetectFrameSize", 201}, {"FaceWidth", 202},
      {"FacesDetected", 203}, {"FileIndex", 204}, {"FileIndex2", 205}, {"ISO", 250}, {"ImageHeight", 251},
      {"RFLensType", 330}, {"RawBurstImageCount", 331}, {"SRAWQuality", 339}, {"Saturation", 340},
      {"WB_GRBGLevelsAuto", 425}, {"WBShiftGM", 424}, {"WB_GRBGLevelsFluorHigh", 431},
      {"WB_GRBGLevelsFluorescent", 432}, {"WB_RGGBBlackLevels", 435}, {"WB_RGGBLevelsAsShot", 436},
      {"WB_RGGBLevelsCustom", 439}, {"WB_RGGBLevelsCustom1", 440}, {"WB_RGGBLevelsUnknown", 452},
      {"WB_RGGBLevelsUnknown10", 453}, {"WB_RGGBLevelsUnknown19", 462}, {"WB_RGGBLevelsUnknown2", 463},
      {"WB_RGGBLevelsUnknown20", 464}, {"WB_RGGBLevelsUnknown3", 474}, {"WB_RGGBLevelsUnknown30", 475},
      {"WB_RGGBLevelsUnknown9", 481}, {"WatercolorFilter", 482}, {"WhiteBalance", 483}, {"WhiteBalanceTable", 487},
      {"ZoomSourceWidth", 488}}},
    {"CanonRaw", TagItems::allStreamsCanonRaw, {"ApertureValue"}, "WhiteSampleWidth", {},
     {{"ColorBW", 9}, {"ColorBitDepth", 10}, {"DecoderTableNumber", 18}, {"ROMOperationMode", 34}, {"RawData", 35},
      {"RawJpgWidth", 39}, {"RecordID", 40}}},
    {"CanonCustom", TagItems::allStreamsCanonCustom, {"AEBAutoCancel", "AEBSequence", "AEBSequenceAutoCancel",
                                                      "AEBShotCount"},
     "WBMediaImageSizeSetting", {},
     {{"AIServoTrackingSensitivity", 28}, {"AccelerationTracking", 29}, {"ETTLII", 50},
      {"ExposureCompAutoCancel", 51}, {"FocusDisplayAIServoAndMF", 60}, {"FocusRingRotation", 61},
      {"FocusingScreen", 62}, {"HighISONoiseReduction", 63}, {"HighlightTonePriority", 64}, {"ISOSpeedRange", 68},
      {"InfoButtonWhenShooting", 69}, {"LVShootingAreaDisplay", 75}, {"LensAFStopButton", 76},
      {"AFAssist", 8}, {"AFAssistBeam", 9}, {"AFPointSelection", 20}, {"AFPointSelectionMethod", 21},
      {"OrientationLinkedAFPoint", 90}, {"PF0CustomFuncRegistration", 91}, {"PF10RetainProgramShift", 92},
      {"PF19ContinuousShootSpeed", 99}, {"PF19ShootingSpeedLow", 101}, {"PF1DisableShootingModes", 102},
      {"PF20LimitContinousShots", 104}, {"PF29QuickDialSwitchOff", 126}, {"PF2Value", 128},
      {"PF31OriginalDecisionData", 130}, {"PF3ManualExposureMetering", 131}, {"PF4ExposureTimeMax", 134},
      {"PF9ChangeBracketSequence", 143}, {"QuickControlDialInMeter", 144}, {"RFLensMFFocusRingSensitivity", 145},
      {"RawAndJpgRecording", 146}, {"SafetyShift", 149}, {"SafetyShiftInAvOrTv", 150},
      {"SelectAFAreaSelectMode", 152}, {"SelectableAFPoint", 153}, {"SetButtonWhenShooting", 156},
      {"ShortReleaseTimeLag", 158}, {"Shutter-AELock", 159}, {"ShutterAELButton", 160}, {"ShutterSpeedRange", 165},
      {"USMLensElectronicMF", 172}, {"UsableMeteringModes", 173}, {"ViewInfoDuringExposure", 176},
      {"ViewfinderWarnings", 177}}},
    {"CanonVRD", TagItems::allStreamsCanonVRD, {"AberrationCorrectionDistance"}, "YellowHSL", {},
     {{"AutoLightingOptimizer", 3}, {"AutoLightingOptimizerOn", 4}, {"CRCDevelParams", 9},
      {"CameraRawColorTone", 10}, {"CanonDR4", 19}, {"CanonVRD", 20}, {"CheckMark", 21}, {"CheckMark2", 22},
      {"ChrominanceNR_TIFF_JPEG", 27}, {"ChrominanceNoiseReduction", 28}, {"CropActive", 39}, {"DLOData", 76},
      {"DLODataLength", 77}, {"DLOOn", 78}, {"DLOSetting", 79}, {"DLOSettingApplied", 80}, {"DLOVersion", 82},
      {"DR4CameraModel", 83}, {"DiffractionCorrectionOn", 84}, {"LuminanceNR_TIFF_JPEG", 142},
      {"LuminanceNoiseReduction", 143}, {"NeutraUnsharpMaskStrength", 159}, {"NeutralOutputHighlightPoint", 160},
      {"RGBCurvePoints", 194}, {"RawBrightnessAdj", 195}, {"UnsharpMask", 248}, {"UnsharpMaskFineness", 249},
      {"XMP", 262}}},
};

} // namespace

// The sizes repeat the whole-stream item counts in kTotals, so adding or dropping an item means
// changing both places. The array functions are passed uncalled here, as they are in the tables.
TEST(CanonStreams, ArraysAreWellFormed) {
    expectWellFormed("Canon", TagItems::allStreamsCanon, 490);
    expectWellFormed("CanonRaw", TagItems::allStreamsCanonRaw, 62);
    expectWellFormed("CanonCustom", TagItems::allStreamsCanonCustom, 179);
    expectWellFormed("CanonVRD", TagItems::allStreamsCanonVRD, 264);
}

// The Canon stream is covered by seven rows of 70 items, which add up to 490, and by one row for
// the whole array. Slices follow array order: the first ends at position 69 and the third starts
// with ColorTone, which kOrders places at 140. One new key sorting before CameraPictureStyle would
// push that key into the second slice and move the later slice ends as well. A field left out of a
// row does not mean zero, since the whole-array row omits writable although its slices have 53 to
// 69 each.
TEST(CanonStreams, TotalsPerSlice) {
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// Each row ties an accessor to its stream and key as literal text, because the two spellings can
// differ: the key "Shutter-AELock" belongs to itemCanonCustomShutter_AELock, as a hyphen cannot
// stand in a C++ identifier.
TEST(CanonStreams, NamedItems) {
    for (const auto& item : kItems)
        expectItem(item);
}

// Guards the character-code order of the arrays, which a sort that ignores case would break
// without changing any of the sizes or totals for a whole stream.
TEST(CanonStreams, ArrayOrder) {
    for (const auto& order : kOrders)
        expectOrder(order);
    // A nonzero count is the expected result here, because character-code order departs from
    // case-blind order. In CanonCustom, ISOSpeedRange at 68 precedes InfoButtonWhenShooting at 69,
    // while ignoring case would swap them.
    EXPECT_EQ(caseBlindMisplacements(TagItems::allStreamsCanonCustom()), 58u);
    // The same holds for CanonVRD, where CRCDevelParams at 9 precedes CameraRawColorTone at 10.
    // Adding or renaming keys can change this number even when the array is still sorted
    // correctly.
    EXPECT_EQ(caseBlindMisplacements(TagItems::allStreamsCanonVRD()), 67u);
}

// Choice lists follow no single sort rule, so they are checked by neighbours and by comparing
// whole lists. The vector comparisons used below are sensitive to order and to repeats, so sorting
// or deduplicating a list would make them fail.
TEST(CanonStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& lenses = TagItems::itemCanonLensType().choices;
    // Must be a fatal check: calling front() or back() on an empty vector is undefined, and this
    // leaves the test before either is reached. It also skips the remaining comparisons in this
    // test.
    ASSERT_EQ(lenses.size(), 505u);
    EXPECT_EQ(lenses.front(), "-1");
    EXPECT_EQ(lenses.back(), "65535");
    // Yields the choice stored directly after the first occurrence of the given value.
    const auto next = [&](const char* value) {
        const auto it = std::find(lenses.begin(), lenses.end(), value);
        // Both a missing value and one at the very end give an empty string, so the iterator is
        // never read past the end. The expected neighbours below are not empty, so either case
        // fails the comparison instead of crashing.
        return it == lenses.end() || it + 1 == lenses.end() ? std::string() : *(it + 1);
    };
    // Shows that the part after the dot is a counter, not a decimal fraction. Read as a number,
    // 33.10 equals 33.1 and would come before 33.9; sorted as text it would also come first.
    EXPECT_EQ(next("33.9"), "33.10");
    // Rules out plain text order, in which "10" would come before "9.1" because the character 1
    // sorts before 9.
    EXPECT_EQ(next("9.1"), "10");

    const auto& styles = TagItems::itemCanonPictureStyle().choices;
    // Stops the test if the base list has the wrong size. With an empty list the expected runs
    // would be empty too, and the comparisons below could then pass without proving anything.
    ASSERT_EQ(styles.size(), 24u);
    std::vector<std::string> threeRuns;
    // Appends the complete list three times in a row, giving 3 x 24 = 72 entries. Whole runs
    // matter: repeating each entry three times would give the same length but a different order.
    for (int run = 0; run < 3; ++run)
        threeRuns.insert(threeRuns.end(), styles.begin(), styles.end());
    // The item holds three values and its choices repeat the 24 styles once for each, which is
    // also why its row in kItems expects 72 choices.
    EXPECT_EQ(TagItems::itemCanonPictureStylePC().choices, threeRuns);
    EXPECT_EQ(TagItems::itemCanonPictureStyleUserDef().choices, threeRuns);
    // This item carries the list once, so it is compared with the base list and not with the three
    // runs.
    EXPECT_EQ(TagItems::itemCanonModifiedPictureStyle().choices, styles);

    // The camera model list appears in three streams. Comparing the lists in full catches a model
    // added to one of them only, which the leading six choices in kItems would miss.
    EXPECT_EQ(TagItems::itemCanonRawCanonModelID().choices, TagItems::itemCanonCanonModelID().choices);
    EXPECT_EQ(TagItems::itemCanonVRDDR4CameraModel().choices, TagItems::itemCanonCanonModelID().choices);
    // Counts the model numbers that do not fit a signed 32-bit integer, whose largest value is
    // 2147483647. The choice "1042" adds 0, while any larger number than that limit adds 1, since
    // the comparison result converts to 0 or 1. Parsing as unsigned long long keeps these values
    // intact, and a choice without a leading number would make std::stoull throw and fail the
    // test.
    std::size_t aboveSigned = 0;
    for (const auto& model : TagItems::itemCanonCanonModelID().choices)
        aboveSigned += std::stoull(model) > 2147483647ull;
    // So 77 of the 349 models need the item's unsigned type; storing these choices as signed
    // 32-bit numbers would lose them.
    EXPECT_EQ(aboveSigned, 77u);

    const auto& chrominance = TagItems::itemCanonVRDChrominanceNoiseReduction().choices;
    // Takes a copy, because the erase below must leave the catalogue's own list unchanged.
    auto withoutFiftyEight = chrominance;
    // std::remove keeps the remaining entries in their original order, which the comparison below
    // relies on.
    withoutFiftyEight.erase(std::remove(withoutFiftyEight.begin(), withoutFiftyEight.end(), "58"),
                            withoutFiftyEight.end());
    // Together with the 21 choices that kItems expects for ChrominanceNR_TIFF_JPEG, this fixes the
    // difference at exactly one entry: 22 - 1 = 21. If "58" were absent, nothing would be erased
    // and the two expectations could not both hold.
    EXPECT_EQ(chrominance.size(), 22u);
    EXPECT_EQ(TagItems::itemCanonVRDChrominanceNR_TIFF_JPEG().choices, withoutFiftyEight);
}

// Accessor names join the stream and the key without a separator, so a Canon key that begins with
// Raw, VRD or Custom reads like an item of another stream. The stored stream name settles which
// one it is.
TEST(CanonStreams, KeysSharedWithCanonRawAreSeparateItems) {
    EXPECT_EQ(TagItems::itemCanonRawJpgSize().name.stream.rawValue, "Canon");
    EXPECT_EQ(TagItems::itemCanonRawJpgSize().name.key.rawValue, "RawJpgSize");
    // The doubled Raw is intended: the first belongs to the stream CanonRaw and the second to the
    // key RawJpgSize. The two items differ in content as well, with 19 choices for the Canon one
    // and 3 for this one in kItems.
    EXPECT_EQ(TagItems::itemCanonRawRawJpgSize().name.stream.rawValue, "CanonRaw");
    EXPECT_EQ(TagItems::itemCanonRawDataOffset().name.key.rawValue, "RawDataOffset");
    // Belongs to Canon with the key VRDOffset, which kOrders lists between VFDisplayIllumination
    // and ValidAFPoints; it is not an item of CanonVRD.
    EXPECT_EQ(TagItems::itemCanonVRDOffset().name.stream.rawValue, "Canon");
    // Here Custom is the start of the key, not the end of the stream name CanonCustom.
    EXPECT_EQ(TagItems::itemCanonCustomPictureStyleFileName().name.stream.rawValue, "Canon");
    // Separate items may still carry equal choices, so a change to one of these two lists has to
    // be made in the other as well.
    EXPECT_EQ(TagItems::itemCanonRawSerialNumberFormat().choices, TagItems::itemCanonSerialNumberFormat().choices);
}
