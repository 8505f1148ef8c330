// The Olympus and Pentax maker-note streams of the catalogue.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/OlympusAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PentaxAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/OlympusItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PentaxItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

// Totals for the two streams, each taken as one piece with no index range. Three sums must hold
// within a row. The type counts add up to the items, 335 for Olympus and 375 for Pentax. So do the
// zero, variable and fixed counts, as in 197 + 10 + 128 = 335. A changed item type therefore moves
// two type counts at once. The accessors are named, not called, so the table can be constexpr.
constexpr Totals kOlympusPentaxTotals[] = {
    {.stream = "Olympus",
     .array = TagItems::allStreamsOlympus,
     .items = 335,
     .types = {{"int16u", 154},
               {"int32u", 51},
               {"int16s", 45},
               {"string", 42},
               {"rational64s", 16},
               {"rational64u", 8},
               {"int8u", 6},
               {"int32s", 6},
               {"datetime", 2},
               {"imagedata", 2},
               {"float", 1},
               {"partialtime", 1},
               {"rational32u", 1}},
     .lists = 0,
     .writable = 286,
     .flattened = 0,
     .binary = 7,
     .unsafe = 0,
     .withChoices = 82,
     .choiceTexts = 1682,
     .countZero = 197,
     .countVariable = 10,
     .countFixed = 128},
    {.stream = "Pentax",
     .array = TagItems::allStreamsPentax,
     .items = 375,
     .types = {{"int16u", 145},
               {"int8u", 123},
               {"string", 53},
               {"int8s", 15},
               {"int16s", 11},
               {"int32s", 11},
               {"int32u", 10},
               {"float", 3},
               {"imagedata", 2},
               {"partialdate", 1},
               {"partialtime", 1}},
     .lists = 0,
     .writable = 360,
     .flattened = 0,
     .binary = 2,
     .unsafe = 0,
     .withChoices = 129,
     .choiceTexts = 2174,
     .countZero = 199,
     .countVariable = 11,
     .countFixed = 165},
};

// Index and array position are different numbers here too: AEExposureTime has index 0 and
// AEAperture index 1, yet AEAperture comes first in the Pentax array. Choices appear in stored
// order, which for Pentax Contrast is text order, with "65535" between "6" and "7". A choice can
// consist of several parts, such as "0 04" for Extender, and the blanks and leading zeros belong
// to the text that is compared. Where a number follows the choices, as 304 does for Model, the row
// names just the first six.
constexpr Item kOlympusPentaxItems[] = {
    {TagItems::itemOlympusAELock, "Olympus", "AELock", 10, "int16u", 0, "W", {"0", "1"}},
    {TagItems::itemOlympusZoomedPreviewStart, "Olympus", "ZoomedPreviewStart", 212, "int32u", 0, "W"},
    {TagItems::itemOlympusMake, "Olympus", "Make", 0, "string", 26, ""},
    {TagItems::itemOlympusIndex16, "Olympus", "Index16", 334, "int32u", 0, ""},
    {TagItems::itemOlympusExternalFlashAE1_0, "Olympus", "ExternalFlashAE1_0", 232, "int32u", 0, "W"},
    {TagItems::itemOlympusExternalFlashAE1, "Olympus", "ExternalFlashAE1", 236, "int32u", 0, "W"},
    {TagItems::itemOlympusOlympusImageWidth, "Olympus", "OlympusImageWidth", 246, "int32u", 0, "W"},
    {TagItems::itemOlympusOlympusImageHeight, "Olympus", "OlympusImageHeight", 247, "int32u", 0, "W"},
    {TagItems::itemOlympusModel,
     "Olympus",
     "Model",
     1,
     "string",
     24,
     "",
     {"D4028", "D4029", "D4034", "D4040", "D4041", "D4083"},
     304},
    {TagItems::itemOlympusSceneDetectData, "Olympus", "SceneDetectData", 107, "int32u", 720, "WB"},
    {TagItems::itemOlympusComment, "Olympus", "Comment", 77, "string", 100, ""},
    {TagItems::itemOlympusAFAreas, "Olympus", "AFAreas", 18, "int32u", 64, ""},
    {TagItems::itemOlympusPreviewImage, "Olympus", "PreviewImage", 202, "imagedata", 0, "W"},
    {TagItems::itemOlympusThumbnailImage, "Olympus", "ThumbnailImage", 190, "imagedata", 0, "WB"},
    {TagItems::itemOlympusPreviewImageData, "Olympus", "PreviewImageData", 189, "string", 0, "WB"},
    {TagItems::itemOlympusDateTimeOriginal, "Olympus", "DateTimeOriginal", 257, "datetime", 1, ""},
    {TagItems::itemOlympusDateTimeUTC, "Olympus", "DateTimeUTC", 73, "string", 0, "W"},
    {TagItems::itemOlympusRecordingTime, "Olympus", "RecordingTime", 318, "partialtime", 1, ""},
    {TagItems::itemOlympusYCbCrCoefficients, "Olympus", "YCbCrCoefficients", 299, "rational32u", 0, ""},
    {TagItems::itemOlympusExternalFlashZoom, "Olympus", "ExternalFlashZoom", 118, "float", 0, "W"},
    {TagItems::itemOlympusFocusMode,
     "Olympus",
     "FocusMode",
     15,
     "int16u",
     -1,
     "W",
     {"0", "1", "10", "128", "16", "2"},
     12},
    {TagItems::itemOlympusInternalFlash, "Olympus", "InternalFlash", 119, "int16u", 0, "W", {"0", "1", "0 0", "1 0"}},
    {TagItems::itemOlympusExtender, "Olympus", "Extender", 94, "int8u", 6, "W", {"0 00", "0 04", "0 08", "0 10"}},
    {TagItems::itemPentaxAEAperture, "Pentax", "AEAperture", 1, "int8u", 0, "W"},
    {TagItems::itemPentaxWorldTimeLocation, "Pentax", "WorldTimeLocation", 270, "int32s", 0, "W", {"0", "1"}},
    {TagItems::itemPentaxAEExposureTime, "Pentax", "AEExposureTime", 0, "int8u", 0, "W"},
    {TagItems::itemPentaxE_DialInProgram, "Pentax", "E-DialInProgram", 49, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemPentaxAE_ISO, "Pentax", "AE_ISO", 2, "int8u", 0, "W"},
    {TagItems::itemPentaxDigitalFilter01,
     "Pentax",
     "DigitalFilter01",
     146,
     "string",
     17,
     "W",
     {"0", "1", "2", "3", "4", "5"},
     25},
    {TagItems::itemPentaxKelvinWB_Daylight, "Pentax", "KelvinWB_Daylight", 186, "int16u", 4, "W"},
    {TagItems::itemPentaxLensType,
     "Pentax",
     "LensType",
     230,
     "string",
     5,
     "W",
     {"0 0", "1 0", "2 0", "3 0", "3 17", "3 18"},
     305},
    {TagItems::itemPentaxDate, "Pentax", "Date", 251, "partialdate", 1, "W"},
    {TagItems::itemPentaxTime, "Pentax", "Time", 252, "partialtime", 1, "W"},
    {TagItems::itemPentaxManufactureDate, "Pentax", "ManufactureDate", 43, "int32u", 0, "W"},
    {TagItems::itemPentaxExposureCompensation, "Pentax", "ExposureCompensation", 242, "float", 2, "W"},
    {TagItems::itemPentaxPreviewImage, "Pentax", "PreviewImage", 356, "imagedata", 0, ""},
    {TagItems::itemPentaxMake, "Pentax", "Make", 178, "string", 24, ""},
    {TagItems::itemPentaxModel, "Pentax", "Model", 177, "string", 32, "W"},
    {TagItems::itemPentaxCameraTemperature, "Pentax", "CameraTemperature", 288, "int8s", 0, "W"},
    {TagItems::itemPentaxCameraTemperature4, "Pentax", "CameraTemperature4", 366, "int16s", 0, "W"},
    {TagItems::itemPentaxHuffmanTable, "Pentax", "HuffmanTable", 346, "string", 0, "WB"},
    {TagItems::itemPentaxClarityControl, "Pentax", "ClarityControl", 327, "int8s", 2, "W", {"0 0"}},
    {TagItems::itemPentaxContrast,
     "Pentax",
     "Contrast",
     268,
     "int16u",
     -1,
     "W",
     {"0", "1", "2", "3", "4", "5", "6", "65535", "7", "8"}},
};

// The runs pick places where character-code order differs from what a reader may expect. "LC15"
// precedes "LC3" because digits compare as text. "RawDevPMSharpness" precedes "RawDevPM_BWFilter"
// because capitals come before the underscore, and "RawDevPictureMode" follows both because small
// letters come after it.
constexpr Order kOlympusPentaxOrders[] = {
    {"Olympus",
     TagItems::allStreamsOlympus,
     {"AELock", "AFAreas", "AFFineTune"},
     "ZoomedPreviewStart",
     {{"AutoFocus", "BWMode", "BlackLevel"},
      {"CCDScanMode", "CMContrast", "CMWhiteBalanceGrayPoint", "CameraID"},
      {"WBMode", "WB_GLevel"},
      {"RawDevPMSharpness", "RawDevPM_BWFilter", "RawDevPictureMode"},
      {"ExternalFlashAE1", "ExternalFlashAE1_0", "ExternalFlashAE2", "ExternalFlashAE2_0"},
      {"WB_RBLevels", "WB_RBLevels3000K", "WB_RBLevels7500K", "WB_RBLevelsAuto"},
      {"WB_RBLevelsCWB1", "WB_RBLevelsCWB4", "WB_RBLevelsCloudy"},
      {"WB_RBLevelsDayWhiteFluor", "WB_RBLevelsDaylightFluor"},
      {"Index01", "Index09", "Index10", "Index16"},
      {"OlympusImageHeight", "OlympusImageWidth"}}},
    {"Pentax",
     TagItems::allStreamsPentax,
     {"AEAperture"},
     "WorldTimeLocation",
     {{"AEXv", "AE_ISO", "AFAdjustment"},
      {"DriveMode2", "E-DialInProgram", "EVSteps", "EffectiveLV"},
      {"Face19Size", "Face1Position"},
      {"LC15", "LC3"},
      {"TTL_DA_ADown", "TTL_DA_AUp"},
      {"TTL_DA_BUp", "ThumbnailHeight"},
      {"WBShiftGM", "WB_RGGBLevelsCloudy"},
      {"WB_RGGBLevelsUserSelected", "WhiteBalance"},
      {"KelvinWB_01", "KelvinWB_16", "KelvinWB_Daylight"}},
     {{"E-DialInProgram", 118}, {"AEExposureTime", 4}}},
};

// Tells whether the values of part occur in whole in the same order, with gaps allowed. The search
// only moves forward, and taking the earliest match leaves the most room for the rest, so one pass
// is enough. An empty part gives true.
bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole) {
    auto at = whole.begin();
    for (const auto& value : part) {
        at = std::find(at, whole.end(), value);
        if (at == whole.end())
            return false;
        // Steps past the matched element so that it cannot serve twice; without this, two equal
        // values in part would both match a single one in whole.
        ++at;
    }
    return true;
}

constexpr Stream kOlympusPentaxStreams[] = {
    {"Olympus", TagItems::allStreamsOlympus, 335},
    {"Pentax", TagItems::allStreamsPentax, 375},
};

// Whether the text is `prefix` followed by exactly `digits` decimal digits.
bool isCode(const std::string& text, const std::string& prefix, std::size_t digits) {
    // The length check comes first and && stops at the first false, so the iterator past the
    // prefix is formed only when the text is long enough. rfind from position 0 can match only at
    // the start, which makes it a prefix test. With prefix "S" and 4 digits, "SX876" has the right
    // length and start but fails on the X.
    return text.size() == prefix.size() + digits && text.rfind(prefix, 0) == 0 &&
           std::all_of(text.begin() + static_cast<long>(prefix.size()), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

// Splits a text at blanks and dots and reads each part as a decimal number: "24 01 10" becomes 24,
// 1, 10, and "3 23.1" would become 3, 23, 1. Each part must begin with a number, since std::stoi
// throws on an empty part, as two separators in a row would produce.
std::vector<int> numbersIn(const std::string& text) {
    std::vector<int> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find_first_of(" .", start)) != std::string::npos; start = end + 1)
        parts.push_back(std::stoi(text.substr(start, end - start)));
    // Reads what follows the last separator, or the whole text if there was none and the loop
    // never ran.
    parts.push_back(std::stoi(text.substr(start)));
    return parts;
}

} // namespace

TEST(OlympusPentaxStreams, ArraysAreWellFormed) {
    expectWellFormed(kOlympusPentaxStreams);
}

TEST(OlympusPentaxStreams, Totals) {
    expectTotals(kOlympusPentaxTotals);
}

TEST(OlympusPentaxStreams, NamedItems) {
    expectItems(kOlympusPentaxItems);
}

TEST(OlympusPentaxStreams, ArrayOrder) {
    expectOrders(kOlympusPentaxOrders);
}

TEST(OlympusPentaxStreams, RunsInAllCases) {
    // Counting both ends, each range is as long as its stream: 11254 to 11588 is 335 places, and
    // 12110 to 12484 is 375.
    expectRunInAllCases("Olympus", 11254, 11588);
    expectRunInAllCases("Pentax", 12110, 12484);
}

TEST(OlympusPentaxStreams, ChoiceListsRepeatOtherLists) {
    const auto& artFilter = TagItems::itemOlympusArtFilter().choices;
    ASSERT_EQ(artFilter.size(), 38u);
    EXPECT_EQ(TagItems::itemOlympusMagicFilter().choices, artFilter);
    EXPECT_EQ(TagItems::itemOlympusRawDevArtFilter().choices, artFilter);
    const auto& effects = TagItems::itemOlympusArtFilterEffect().choices;
    // The three-iterator std::equal below reads as many elements from effects as artFilter has, so
    // effects must hold at least 38.
    ASSERT_GE(effects.size(), 38u);
    EXPECT_TRUE(std::equal(artFilter.begin(), artFilter.end(), effects.begin()));

    const auto& cameraTypes = TagItems::itemOlympusCameraType().choices;
    EXPECT_EQ(cameraTypes.size(), 295u);
    EXPECT_EQ(TagItems::itemOlympusCameraType2().choices, cameraTypes);
    EXPECT_EQ(TagItems::itemOlympusModel().choices.size(), 304u);
    // Model has 304 entries against 295 camera types, so equality cannot hold; the camera types
    // need only appear inside Model's list in the same order.
    EXPECT_TRUE(isSubsequence(cameraTypes, TagItems::itemOlympusModel().choices));

    const auto& gradation = TagItems::itemOlympusGradation().choices;
    const auto& pictureModeEffect = TagItems::itemOlympusPictureModeEffect().choices;
    // Here the shorter list is the prefix: gradation must begin with all of the picture mode
    // effects, and the size check keeps the comparison inside it.
    ASSERT_GE(gradation.size(), pictureModeEffect.size());
    EXPECT_TRUE(std::equal(pictureModeEffect.begin(), pictureModeEffect.end(), gradation.begin()));
    // Builds 28 entries, the same four texts seven times over.
    std::vector<std::string> toneLevels;
    for (int run = 0; run < 7; ++run)
        toneLevels.insert(toneLevels.end(), {"-31999", "-31998", "-31997", "0"});
    EXPECT_EQ(TagItems::itemOlympusToneLevel().choices, toneLevels);
    const auto& stacked = TagItems::itemOlympusStackedImage().choices;
    ASSERT_GE(stacked.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(stacked.end() - 3, stacked.end()),
              (std::vector<std::string>{"1 *", "4 *", "9 *"}));

    // The stored list restarts at "0" twice, giving 0 to 5, then 0 and 1, then 0, 4, 8, 12, so it
    // cannot be treated as a set. The parentheses around the expected vector are needed because
    // braces do not shield commas from the macro.
    EXPECT_EQ(TagItems::itemPentaxHDR().choices,
              (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "0", "1", "0", "4", "8", "12"}));
    EXPECT_EQ(TagItems::itemPentaxFineSharpness().choices, (std::vector<std::string>{"0", "1", "0", "2"}));
    EXPECT_EQ(TagItems::itemPentaxDriveMode().choices.size(), 33u);
    const auto& digitalFilter = TagItems::itemPentaxDigitalFilter01().choices;
    EXPECT_EQ(digitalFilter.size(), 25u);
    EXPECT_EQ(TagItems::itemPentaxDigitalFilter20().choices, digitalFilter);
}

TEST(OlympusPentaxStreams, ToolDefinedListsKeepTheirStatedForm) {
    const auto& cameraTypes = TagItems::itemOlympusCameraType().choices;
    ASSERT_EQ(cameraTypes.size(), 295u);
    EXPECT_EQ(cameraTypes.front(), "D4028");
    EXPECT_EQ(cameraTypes.back(), "SX876");
    EXPECT_TRUE(std::is_sorted(cameraTypes.begin(), cameraTypes.end()));
    const auto codes = [](const std::vector<std::string>& list, const char* prefix, std::size_t digits) {
        return std::count_if(list.begin(), list.end(),
                             [&](const std::string& code) { return isCode(code, prefix, digits); });
    };
    // Together these two forms cover 229 of the 295 codes; the other 66 have some other form, like
    // the final "SX876". The literals are signed because std::count_if returns a signed count.
    EXPECT_EQ(codes(cameraTypes, "D", 4), 186);
    EXPECT_EQ(codes(cameraTypes, "S", 4), 43);
    EXPECT_EQ(codes(TagItems::itemOlympusModel().choices, "SG", 3), 9);

    const auto& olympusLenses = TagItems::itemOlympusLensType().choices;
    ASSERT_EQ(olympusLenses.size(), 134u);
    EXPECT_EQ(olympusLenses.front(), "0 00 00");
    EXPECT_EQ(olympusLenses.back(), "24 01 10");
    // Lens codes are compared as lists of numbers, first part first, because as text "10" would
    // sort before "2".
    std::vector<std::vector<int>> groups;
    for (const auto& lens : olympusLenses)
        groups.push_back(numbersIn(lens));
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end()));

    const auto& pentaxLenses = TagItems::itemPentaxLensType().choices;
    ASSERT_EQ(pentaxLenses.size(), 305u);
    EXPECT_EQ(pentaxLenses.front(), "0 0");
    EXPECT_EQ(pentaxLenses.back(), "31 1");
    EXPECT_EQ(std::count_if(pentaxLenses.begin(), pentaxLenses.end(),
                            [](const std::string& lens) { return lens.find('.') != lens.npos; }),
              45);
    // std::find compares each std::string with the characters of the literal, not with its
    // address, and the streamed lens names the value that is absent.
    for (const char* lens : {"3 23.1", "3 255.9", "8 255.6"})
        EXPECT_NE(std::find(pentaxLenses.begin(), pentaxLenses.end(), lens), pentaxLenses.end()) << lens;

    const auto& modelIDs = TagItems::itemPentaxPentaxModelID().choices;
    ASSERT_EQ(modelIDs.size(), 141u);
    EXPECT_EQ(modelIDs.front(), "13");
    EXPECT_EQ(modelIDs[1], "76070");
    EXPECT_EQ(modelIDs.back(), "78480");

    const auto& pictureModes = TagItems::itemPentaxPictureMode().choices;
    ASSERT_EQ(pictureModes.size(), 126u);
    EXPECT_EQ(pictureModes.front(), "0");
    EXPECT_EQ(pictureModes.back(), "9 0");
    // Unlike the Olympus lens codes, this list is in plain text order, so multi-digit numbers
    // starting with 1 would come before "2".
    EXPECT_TRUE(std::is_sorted(pictureModes.begin(), pictureModes.end()));
}

} // namespace catalogue
