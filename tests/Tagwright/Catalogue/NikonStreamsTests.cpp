// The Nikon maker-note streams of the catalogue: Nikon, NikonCapture, NikonScan, NikonCustom and NikonSettings.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/NikonAll.hpp"
#include "Kit/Generated/StreamAll/NikonCaptureAll.hpp"
#include "Kit/Generated/StreamAll/NikonCustomAll.hpp"
#include "Kit/Generated/StreamAll/NikonScanAll.hpp"
#include "Kit/Generated/StreamAll/NikonSettingsAll.hpp"
#include "Kit/Generated/StreamItems/NikonItems.hpp"
#include "Kit/Generated/StreamItems/NikonCaptureItems.hpp"
#include "Kit/Generated/StreamItems/NikonCustomItems.hpp"
#include "Kit/Generated/StreamItems/NikonScanItems.hpp"
#include "Kit/Generated/StreamItems/NikonSettingsItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace catalogue;

namespace {

// Holds the expected totals, with one row per stream or per slice of a stream. Nikon and
// NikonCustom are cut in two. The Nikon slices run from 0 to 199 and from 200 to 416, so they must
// meet without a gap, and their 200 and 217 items must add up to the 417 that ArraysAreWellFormed
// expects. The type counts in the second Nikon row add up to 217 as well. The array field names
// the accessor function without calling it. An item added to a stream changes its slice here and
// also the size in the first test.
const Totals kTotals[] = {
    {.stream = "Nikon", .array = TagItems::allStreamsNikon, .items = 200, .firstIndex = 0, .lastIndex = 199},
    {.stream = "Nikon", .array = TagItems::allStreamsNikon, .items = 217,
     .types = {{"int8u", 88}, {"string", 79}, {"int16u", 20}, {"int32u", 11}, {"int8s", 4}, {"int32s", 3},
               {"fixed32u", 3}, {"rational64u", 3}, {"imagedata", 2}, {"float", 1}, {"int16s", 1}, {"partialtime", 1},
               {"rational64s", 1}},
     .firstIndex = 200, .lastIndex = 416},
    {.stream = "NikonCapture", .array = TagItems::allStreamsNikonCapture, .items = 96, .lists = 0, .writable = 96,
     .flattened = 0, .binary = 2, .unsafe = 0, .withChoices = 36, .choiceTexts = 129, .countZero = 95,
     .countFixed = 1},
    {.stream = "NikonScan", .array = TagItems::allStreamsNikonScan, .items = 12, .lists = 0, .writable = 12,
     .flattened = 0, .binary = 0, .unsafe = 0, .withChoices = 1, .choiceTexts = 2, .countZero = 11, .countFixed = 1},
    {.stream = "NikonCustom", .array = TagItems::allStreamsNikonCustom, .items = 150, .lists = 0, .writable = 150,
     .flattened = 0, .binary = 0, .unsafe = 0, .countZero = 150, .firstIndex = 0, .lastIndex = 149},
    {.stream = "NikonCustom", .array = TagItems::allStreamsNikonCustom, .items = 149, .lists = 0, .writable = 148,
     .flattened = 0, .binary = 0, .unsafe = 0, .countZero = 149, .firstIndex = 150, .lastIndex = 298},
    {.stream = "NikonSettings", .array = TagItems::allStreamsNikonSettings, .items = 196, .types = {{"string", 196}},
     .lists = 0, .writable = 0, .flattened = 0, .binary = 0, .unsafe = 0, .countZero = 196},
};

// Each row pairs an accessor with the facts expected of its item: stream, key, index, value type,
// count, flags, leading choices and, for a longer list, the total number of choices.
// RetouchHistory names six choices and ends in 430, the size that the last test asserts too. The
// key is spelled out because the accessor name does not settle it: CommanderGroupA_TTL_AAComp
// belongs to "CommanderGroupA_TTL-AAComp", where one underscore stays and the other is a hyphen.
// AF-OnButton and AFOnButton are separate NikonCustom items, with indexes 133 and 13.
const Item kItems[] = {
    {TagItems::itemNikonCaptureBrightnessAdj, "NikonCapture", "BrightnessAdj", 0, "float", 0, "W"},
    {TagItems::itemNikonCaptureWBAdjTint, "NikonCapture", "WBAdjTint", 95, "int32s", 0, "W"},
    {TagItems::itemNikonCaptureActiveD_Lighting, "NikonCapture", "ActiveD-Lighting", 24, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCaptureWhiteBalanceAdj, "NikonCapture", "WhiteBalanceAdj", 43, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCapturePictureControlMode, "NikonCapture", "PictureControlMode", 67, "string", 16, "W"},
    {TagItems::itemNikonCaptureHistogramXML, "NikonCapture", "HistogramXML", 30, "string", 0, "WB"},
    {TagItems::itemNikonCaptureD_LightingHQ, "NikonCapture", "D-LightingHQ", 32, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCaptureWBAdjLighting, "NikonCapture", "WBAdjLighting", 93, "int16u", 0, "W", {"0", "256", "512", "513", "514", "768"}, 22},
    {TagItems::itemNikonCaptureExposureAdj2, "NikonCapture", "ExposureAdj2", 23, "double", 0, "W"},
    {TagItems::itemNikonCaptureWBAdjMode, "NikonCapture", "WBAdjMode", 92, "int8u", 0, "W", {"1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemNikonAFAreaMode, "Nikon", "AFAreaMode", 0, "int8u", 0, "W", {"0", "1", "10", "11", "12", "128"}, 40},
    {TagItems::itemNikonLocation, "Nikon", "Location", 199, "string", 70, "W"},
    {TagItems::itemNikonADLBracketingStep, "Nikon", "ADLBracketingStep", 61, "int8u", 0, "W", {"0", "1", "2", "3", "4", "8"}},
    {TagItems::itemNikonYawAngle, "Nikon", "YawAngle", 368, "fixed32u", 0, "W"},
    {TagItems::itemNikonDateDisplayFormat, "Nikon", "DateDisplayFormat", 416, "int8u", 0, "W", {"0", "1", "2"}},
    {TagItems::itemNikonISO, "Nikon", "ISO", 151, "int32s", 2, "W"},
    {TagItems::itemNikonISO2, "Nikon", "ISO2", 153, "int8u", 0, "W"},
    {TagItems::itemNikonHDRLevel2, "Nikon", "HDRLevel2", 148, "int8u", 0, "W", {"0", "1", "2", "3", "255"}},
    {TagItems::itemNikonIFD0_Offset, "Nikon", "IFD0_Offset", 64, "string", 0, ""},
    {TagItems::itemNikonQuality, "Nikon", "Quality", 200, "string", 0, "W"},
    {TagItems::itemNikonRepeatingFlashCountBuilt_in, "Nikon", "RepeatingFlashCountBuilt-in", 404, "string", 0, "W"},
    {TagItems::itemNikonHDMIOutputN_Log, "Nikon", "HDMIOutputN-Log", 292, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonNikonSettings, "Nikon", "NikonSettings", 227, "string", 0, "WBU"},
    {TagItems::itemNikonRetouchHistory, "Nikon", "RetouchHistory", 251, "int16u", 10, "W", {"0", "3", "4", "5", "6", "7"}, 430},
    {TagItems::itemNikonShutterCount, "Nikon", "ShutterCount", 255, "string", 2, "WU"},
    {TagItems::itemNikonPowerUpTime, "Nikon", "PowerUpTime", 263, "partialtime", 1, "W"},
    {TagItems::itemNikonPictureControlName, "Nikon", "PictureControlName", 370, "string", 20, "W"},
    {TagItems::itemNikonPreviewImage1, "Nikon", "PreviewImage1", 347, "imagedata", 0, "B"},
    {TagItems::itemNikonFlashExposureComp, "Nikon", "FlashExposureComp", 208, "string", 4, "W"},
    {TagItems::itemNikonScanDigitalGEM, "NikonScan", "DigitalGEM", 0, "int32u", 0, "W"},
    {TagItems::itemNikonScanDigitalDEEHighlightAdj, "NikonScan", "DigitalDEEHighlightAdj", 11, "int32u", 0, "W"},
    {TagItems::itemNikonScanBitDepth, "NikonScan", "BitDepth", 4, "int16u", 0, "W"},
    {TagItems::itemNikonScanScanImageEnhancer, "NikonScan", "ScanImageEnhancer", 7, "int32u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonScanColorGain, "NikonScan", "ColorGain", 6, "rational64s", 3, "W"},
    {TagItems::itemNikonScanMasterGain, "NikonScan", "MasterGain", 5, "rational64s", 0, "W"},
    {TagItems::itemNikonCustomMultiSelectorLiveViewMode, "NikonCustom", "MultiSelectorLiveViewMode", 0, "string", 0, "W", {"0", "1", "3"}},
    {TagItems::itemNikonCustomRangeFinder, "NikonCustom", "RangeFinder", 149, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCustomAELock, "NikonCustom", "AELock", 113, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCustomZebraPatternToneRange, "NikonCustom", "ZebraPatternToneRange", 282, "int8u", 0, "W", {"0", "1", "2"}},
    {TagItems::itemNikonCustomDateImprint, "NikonCustom", "DateImprint", 150, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCustomFlickAdvanceDirection, "NikonCustom", "FlickAdvanceDirection", 298, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemNikonCustomCommanderGroupA_TTL_AAComp, "NikonCustom", "CommanderGroupA_TTL-AAComp", 188, "int8u", 0, "W"},
    {TagItems::itemNikonCustomAF_OnButton, "NikonCustom", "AF-OnButton", 133, "int8u", 0, "W", {"0", "3", "36", "37", "38", "39"}, 21},
    {TagItems::itemNikonCustomAFOnButton, "NikonCustom", "AFOnButton", 13, "int8u", 0, "W", {"0", "1", "10", "100", "101", "103"}, 76},
    {TagItems::itemNikonCustomAssignMB_D17AF_OnButton, "NikonCustom", "AssignMB-D17AF-OnButton", 148, "int8u", 0, "W", {"0", "3", "4", "5", "6", "7"}, 20},
    {TagItems::itemNikonCustomMovieMidtoneDisplayRange, "NikonCustom", "MovieMidtoneDisplayRange", 286, "int8u", 0, ""},
    {TagItems::itemNikonCustomEVFWarmDisplayBrightness, "NikonCustom", "EVFWarmDisplayBrightness", 295, "int8s", 0, "W"},
    {TagItems::itemNikonSettingsISOAutoHiLimit, "NikonSettings", "ISOAutoHiLimit", 0, "string", 0, "", {"1", "10", "11", "12", "13", "14"}, 45},
    {TagItems::itemNikonSettingsFocusPointSelectionSpeed, "NikonSettings", "FocusPointSelectionSpeed", 195, "string", 0, "", {"1", "2", "3"}},
    {TagItems::itemNikonSettingsAF_AssistIlluminator, "NikonSettings", "AF-AssistIlluminator", 14, "string", 0, "", {"1", "2"}},
    {TagItems::itemNikonSettingsVerticalMultiSelector, "NikonSettings", "VerticalMultiSelector", 169, "string", 0, "", {"1", "2"}},
    {TagItems::itemNikonSettingsAF_CPrioritySel, "NikonSettings", "AF-CPrioritySel", 8, "string", 0, "", {"1", "2", "3", "4"}},
    {TagItems::itemNikonSettingsVerticalAF_OnButton, "NikonSettings", "VerticalAF-OnButton", 168, "string", 0, "", {"1", "2", "3", "4", "5", "6"}, 30},
    {TagItems::itemNikonSettingsVerticalAFOnButton, "NikonSettings", "VerticalAFOnButton", 183, "string", 0, "", {"1", "2", "3", "4", "5", "6"}, 13},
};

// Gives the expected array order as leading keys, last key, runs of keys and zero-based positions.
// NikonSettings shows the base: its three leading keys fill 0 to 2, and AF-SPrioritySel follows at
// 3. A position is not the index from kItems, since AFAreaMode has index 0 but position 9. Keys
// follow character codes: hyphen, digits, capitals, underscore, small letters. FNumber at 91
// therefore precedes Face10Position at 92, and CommanderGroupAMode at 72 precedes
// CommanderGroupA_TTL-AAComp at 73. A key inserted near the front shifts the positions listed
// after it.
const Order kOrders[] = {
    {"Nikon", TagItems::allStreamsNikon, {"ADLBracketingStep"}, "YawAngle", {},
     {{"AFAreaMode", 9}, {"DateDisplayFormat", 59}, {"Intervals", 208}, {"JPGCompression", 209}, {"AFFineTune", 13},
      {"AFFineTuneAdj", 14}, {"AFFineTuneAdjTele", 15}, {"AFFineTuneIndex", 16}, {"AFResponse", 24},
      {"ActiveD-Lighting", 25}, {"DXCropAlert", 57}, {"DataDump", 58}, {"FNumber", 91}, {"Face10Position", 92},
      {"Face12Position", 94}, {"Face1Position", 95}, {"Face9Position", 103}, {"HDMIOutputN-Log", 167},
      {"HDMIOutputResolution", 168}, {"HDRLevel", 171}, {"HDRLevel2", 172}, {"ISO", 180}, {"ISO2", 181},
      {"ISOAutoFlashLimit", 182}, {"ISOSetting", 188}, {"ImageAdjustment", 189}, {"MCUVersion", 227}, {"Make", 228},
      {"MakerNoteVersion", 230}, {"MakerNotes0x51", 231}, {"MovieAFAreaMode", 250}, {"MovieActiveD-Lighting", 251},
      {"NikonSettings", 295}, {"Nikon_AVITags_0x000d", 296}, {"Nikon_AVITags_0x0019", 300},
      {"Nikon_AVITags_0x001c", 301}, {"Nikon_AVITags_0x801a", 302}, {"POILevel", 310}, {"PhaseDetectAF", 311},
      {"RepeatingFlashCount", 337}, {"RepeatingFlashCountBuilt-in", 338}, {"RepeatingFlashCountExternal", 339},
      {"RepeatingFlashRate", 341}, {"RepeatingFlashRateBuilt-in", 342}, {"RepeatingFlashRateExternal", 343},
      {"UnknownInfo2Version", 378}, {"UnknownInfoVersion", 379}, {"VRType", 382}, {"VR_0x66", 383},
      {"VariProgram", 384}, {"WBBracketingSteps", 387}, {"WB_GRBGLevels", 388}, {"WB_RBLevels", 390},
      {"WB_RBLevelsAuto", 391}, {"YResolution", 415}}},
    {"NikonCapture", TagItems::allStreamsNikonCapture,
     {"ActiveD-Lighting", "ActiveD-LightingMode", "AdvancedRaw", "AutoRedEye", "BrightnessAdj",
      "ColorAberrationControl", "ColorBalanceAdj", "ColorBoostLevel", "ColorBoostType", "ColorBooster"},
     "WhiteBalanceAdj", {{"Unsharp1HaloWidth", "Unsharp1Intensity"}}},
    {"NikonScan", TagItems::allStreamsNikonScan,
     {"BitDepth", "ColorGain", "DigitalDEEHighlightAdj", "DigitalDEEShadowAdj", "DigitalDEEThreshold", "DigitalGEM",
      "DigitalICE", "DigitalROC", "FilmType", "MasterGain", "MultiSample", "ScanImageEnhancer"},
     "ScanImageEnhancer"},
    {"NikonCustom", TagItems::allStreamsNikonCustom, {"AELock", "AELockButton", "AELockButtonPlusDials"},
     "ZebraPatternToneRange", {{"VirtualHorizonStyle", "WhiteBalanceButtonPlaybackMode", "ZebraPatternToneRange"}},
     {{"AF-SPrioritySelection", 12}, {"AFActivation", 13}, {"AutoBracketSet", 43}, {"AutoBracketingMode", 44},
      {"CommanderGroupAMode", 72}, {"CommanderGroupA_TTL-AAComp", 73}, {"LimitReleaseModeSelC120", 174},
      {"LimitReleaseModeSelC30", 175}, {"MultiSelectorLiveViewMode", 233}}},
    {"NikonSettings", TagItems::allStreamsNikonSettings, {"AF-AssistIlluminator", "AF-CPrioritySel", "AF-OnButton"},
     "VerticalMultiSelector",
     {{"VerticalMovieAFOnButton", "VerticalMovieFuncButton", "VerticalMultiSelector"},
      {"SubDialFrameAdvance", "SubDialFrameAdvanceRating0"}},
     {{"AF-SPrioritySel", 3}, {"AFActivation", 4}, {"MovieAF-OnButton", 118}, {"MovieAFAreaMode", 119},
      {"VerticalAF-OnButton", 190}, {"VerticalAFOnButton", 191}, {"BracketSet", 19}, {"BracketingBurstOptions", 20},
      {"SubSelectorCenter", 185}, {"SubjectMotion", 186}, {"LimitAFAreaModeSelD105", 91},
      {"LimitAFAreaModeSelD25", 92}, {"LimitAFAreaModeSelD49", 93}, {"LimitAFAreaModeSelD9", 94},
      {"LimitSelectableImageArea16To9", 103}, {"LimitSelectableImageArea1To1", 104}, {"ISOAutoHiLimit", 70},
      {"FocusPointSelectionSpeed", 56}}},
};

} // namespace

TEST(NikonStreams, ArraysAreWellFormed) {
    expectWellFormed("Nikon", TagItems::allStreamsNikon, 417);
    expectWellFormed("NikonCapture", TagItems::allStreamsNikonCapture, 96);
    expectWellFormed("NikonScan", TagItems::allStreamsNikonScan, 12);
    // The size must stay equal to 150 plus 149, the two NikonCustom slices in kTotals, whose last
    // index is 298.
    expectWellFormed("NikonCustom", TagItems::allStreamsNikonCustom, 299);
    expectWellFormed("NikonSettings", TagItems::allStreamsNikonSettings, 196);
}

// Each row is checked by itself, so the two rows of a split stream do not see each other's counts.
// That a pair covers its whole stream rests on the ranges written in kTotals together with the
// array sizes checked above.
TEST(NikonStreams, TotalsPerSlice) {
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// The rows include both ends of each stream's index range, such as 0 and 95 for NikonCapture, and
// both sides of the two cuts: 199 and 200 for Nikon, 149 and 150 for NikonCustom.
TEST(NikonStreams, NamedItems) {
    for (const auto& item : kItems)
        expectItem(item);
}

TEST(NikonStreams, ArrayOrder) {
    for (const auto& order : kOrders)
        expectOrder(order);
    // The array goes by character codes, so it is out of order once case is ignored: DXCropAlert
    // sits at 57 and DataDump at 58, though a case-blind sort would swap them. The helper's result
    // for the whole Nikon array is pinned at 212, so a new or renamed key can change this number
    // even while the array keeps its own order.
    EXPECT_EQ(caseBlindMisplacements(TagItems::allStreamsNikon()), 212u);
}

// Choices are compared as stored sequences, repeats included. Removing duplicates or sorting by
// numeric value while the lists are built would break the checks below.
TEST(NikonStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& retouches = TagItems::itemNikonRetouchHistory().choices;
    // This has to stop the test on a mismatch, because the iterators below reach up to element 430
    // and would run past the end of a shorter list. The 430 entries are ten runs of 43, and kItems
    // gives this item a count of 10.
    ASSERT_EQ(retouches.size(), 430u);
    const std::vector<std::string> firstRun(retouches.begin(), retouches.begin() + 43);
    // Run 0 is the reference, so the loop starts at 1. The runs begin at 43, 86 and so on up to
    // 387, and the last one covers 387 to 429. The cast turns the unsigned product into a signed
    // iterator offset.
    for (std::size_t run = 1; run < 10; ++run)
        EXPECT_TRUE(std::equal(firstRun.begin(), firstRun.end(), retouches.begin() + static_cast<long>(run * 43)))
            << "run " << run;
    // Vector equality covers length, order and repeats, so a change to one of these two lists must
    // be made to the other as well.
    EXPECT_EQ(TagItems::itemNikonAFPointsInFocus().choices, TagItems::itemNikonAFPointsUsed().choices);
    const auto& shutterTimes = TagItems::itemNikonISOAutoShutterTime().choices;
    // Yields the first match, or end() when the value is absent, so two results can be compared as
    // positions in the list.
    const auto at = [&](const char* value) { return std::find(shutterTimes.begin(), shutterTimes.end(), value); };
    // With "-15" and "37.5" known to be present, the comparisons below also prove their left-hand
    // values present: a missing "-12" would give end(), which is not less than any found position.
    ASSERT_NE(at("-15"), shutterTimes.end());
    ASSERT_NE(at("37.5"), shutterTimes.end());
    // Text order puts "-12" before "-15" because 2 precedes 5, whereas rising numeric order would
    // put -15 first.
    EXPECT_LT(at("-12"), at("-15"));
    EXPECT_LT(at("37"), at("37.5"));
    const auto& functionButton = TagItems::itemNikonCustomFunctionButton().choices;
    const auto in = [&](const char* value) { return std::find(functionButton.begin(), functionButton.end(), value); };
    // Text order again: "16" and "18" precede "2" because the first characters decide, so a
    // numeric sort would fail both lines.
    EXPECT_LT(in("16"), in("2"));
    EXPECT_LT(in("18"), in("2"));
}
