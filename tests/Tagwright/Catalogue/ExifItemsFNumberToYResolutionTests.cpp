// The EXIF items from FNumber to YResolution in byte order of the key.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/EXIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <tuple>

namespace catalogue {

namespace {

// Expected totals for the 395 items from FNumber to YResolution. The figures have to agree with
// each other too: the type counts add up to 395 (227 + 50 + 35 + 35 + 13 + 8 + 6 + 6 + 4 + 3 + 2 +
// 2 and four single ones), and so do the count classes, 333 + 17 + 45. An item that changes type
// or count class therefore moves two figures of its group, and a new item moves the item total and
// one figure in each group. firstKey and lastKey repeat the bounds that fNumberToYResolution
// compares with.
constexpr Totals kSlice = {
    .stream = "EXIF",
    .array = TagItems::allStreamsEXIF,
    .items = 395,
    .types = {{"string", 227},
              {"int16u", 50},
              {"rational64u", 35},
              {"int32u", 35},
              {"int8u", 13},
              {"rational64s", 8},
              {"float", 6},
              {"double", 6},
              {"int16s", 4},
              {"imagedata", 3},
              {"longstring", 2},
              {"datetime", 2},
              {"partialdate", 1},
              {"partialtime", 1},
              {"int32s", 1},
              {"speed", 1}},
    .lists = 0,
    .writable = 253,
    .flattened = 0,
    .binary = 28,
    .unsafe = 84,
    .withChoices = 72,
    .countZero = 333,
    .countVariable = 17,
    .countFixed = 45,
    .firstKey = "FNumber",
    .lastKey = "YResolution",
};

// A sample of the slice, with its first and last key in the leading rows. The flag letters W, B
// and U stand for writable, binary and unsafe: IPTC-NAA has all three and is in both key lists
// below, while Opto-ElectricConvFactor has B alone and is just in kBinaryKeys. The number after
// the key is not the place in the array, since YResolution ends the array but carries 36.
// SampleFormat holds the same six texts four times over, so repeats in a choice list are real data
// and must stay. A hyphen in a key turns into an underscore in the accessor's name.
constexpr Item kFNumberToYResolutionItems[] = {
    {TagItems::itemEXIFFNumber, "EXIF", "FNumber", 152, "rational64u", 0, "W"},
    {TagItems::itemEXIFYResolution, "EXIF", "YResolution", 36, "rational64u", 0, "W"},
    {TagItems::itemEXIFIPTC_NAA, "EXIF", "IPTC-NAA", 168, "int32u", 0, "WBU"},
    {TagItems::itemEXIFOpto_ElectricConvFactor, "EXIF", "Opto-ElectricConvFactor", 206, "string", 0, "B"},
    {TagItems::itemEXIFTIFF_EPStandardID, "EXIF", "TIFF-EPStandardID", 248, "string", 0, ""},
    {TagItems::itemEXIFFileSource,
     "EXIF",
     "FileSource",
     290,
     "string",
     0,
     "W",
     {"1", "2", "3", "\\x03\\x00\\x00\\x00"}},
    {TagItems::itemEXIFSampleFormat, "EXIF", "SampleFormat", 74, "string", 0, "", {"1", "2", "3", "4", "5", "6",
                                                                                   "1", "2", "3", "4", "5", "6",
                                                                                   "1", "2", "3", "4", "5", "6",
                                                                                   "1", "2", "3", "4", "5", "6"}},
    {TagItems::itemEXIFYCbCrSubSampling,
     "EXIF",
     "YCbCrSubSampling",
     102,
     "int16u",
     2,
     "WU",
     {"1 1", "1 2", "1 4", "2 1", "2 2", "2 4", "4 1", "4 2"}},
    {TagItems::itemEXIFSubfileType,
     "EXIF",
     "SubfileType",
     7,
     "int32u",
     0,
     "WU",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "16", "65537", "65540", "4294967295"}},
    {TagItems::itemEXIFSceneType, "EXIF", "SceneType", 291, "string", 0, "W", {"1"}},
    {TagItems::itemEXIFT6Options, "EXIF", "T6Options", 46, "string", 0, "", {"2"}},
    {TagItems::itemEXIFJpgFromRaw, "EXIF", "JpgFromRaw", 0, "imagedata", 0, "W"},
    {TagItems::itemEXIFJpgFromRaw2, "EXIF", "JpgFromRaw2", 536, "string", 0, ""},
    {TagItems::itemEXIFOtherImage, "EXIF", "OtherImage", 1, "string", 0, "W"},
    {TagItems::itemEXIFGPSStatus, "EXIF", "GPSStatus", 484, "string", 2, "W", {"A", "V"}},
    {TagItems::itemEXIFGPSLatitude, "EXIF", "GPSLatitude", 477, "rational64u", 1, "W"},
    {TagItems::itemEXIFGPSLatitudeRef, "EXIF", "GPSLatitudeRef", 476, "string", 2, "W", {"N", "S"}},
    {TagItems::itemEXIFGPSDestLongitude, "EXIF", "GPSDestLongitude", 497, "rational64u", 1, "W"},
    {TagItems::itemEXIFTransferFunction, "EXIF", "TransferFunction", 50, "int16u", 768, "WBU"},
    {TagItems::itemEXIFPreviewImage, "EXIF", "PreviewImage", 2, "string", 0, "W"},
    {TagItems::itemEXIFThumbnailImage, "EXIF", "ThumbnailImage", 3, "string", 0, "W"},
    {TagItems::itemEXIFMaskSubArea, "EXIF", "MaskSubArea", 460, "string", 4, ""},
    {TagItems::itemEXIFInteropVersion, "EXIF", "InteropVersion", 5, "string", 0, "U"},
    {TagItems::itemEXIFPreviewImageLength, "EXIF", "PreviewImageLength", 31, "int32u", 0, ""},
    {TagItems::itemEXIFGPSDateStamp, "EXIF", "GPSDateStamp", 504, "partialdate", 1, "W"},
    {TagItems::itemEXIFGPSTimeStamp, "EXIF", "GPSTimeStamp", 482, "partialtime", 1, "W"},
    {TagItems::itemEXIFShutterSpeedValue, "EXIF", "ShutterSpeedValue", 227, "speed", 0, "W"},
    {TagItems::itemEXIFImageDescription, "EXIF", "ImageDescription", 19, "longstring", 0, "W"},
    {TagItems::itemEXIFUserComment, "EXIF", "UserComment", 261, "longstring", 0, "W"},
    {TagItems::itemEXIFModifyDate, "EXIF", "ModifyDate", 52, "datetime", 0, "W"},
    {TagItems::itemEXIFFlash, "EXIF", "Flash", 235, "int16u", 0, "W", {"0",  "1",  "5",  "7",  "8",  "9",  "13",
                                                                       "15", "16", "20", "24", "25", "29", "31",
                                                                       "32", "48", "65", "69", "71", "73", "77",
                                                                       "79", "80", "88", "89", "93", "95"}},
    {TagItems::itemEXIFOrientation,
     "EXIF",
     "Orientation",
     26,
     "int16u",
     0,
     "W",
     {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {TagItems::itemEXIFLightSource, "EXIF", "LightSource", 234, "int16u", 0, "W", {"0",  "1",  "2",  "3",  "4",  "9",
                                                                                   "10", "11", "12", "13", "14", "15",
                                                                                   "16", "17", "18", "19", "20", "21",
                                                                                   "22", "23", "24", "255"}},
    {TagItems::itemEXIFVignettingCorrParams, "EXIF", "VignettingCorrParams", 116, "int16s", 17, "WU"},
};

// Picks the slice by comparing keys, both bounds included, and returns copies in the order of the
// array. The comparison goes by bytes, where capitals come before small letters: FillOrder is
// inside because 'i' sorts after the 'N' of FNumber, although a comparison that ignores case would
// leave it out. The key lists below depend on the kept order.
std::vector<TagItem> fNumberToYResolution() {
    std::vector<TagItem> items;
    // Items are chosen by key and not by index, so an item added ahead of FNumber leaves this
    // result unchanged. TheSliceEndsTheArray is the test that ties the slice to fixed positions.
    for (const auto& item : TagItems::allStreamsEXIF())
        if (item.name.key.rawValue >= "FNumber" && item.name.key.rawValue <= "YResolution")
            items.push_back(item);
    return items;
}

// The 28 keys of the slice whose item is binary, the same figure as kSlice.binary. Ten of them,
// from IPTC-NAA to TransferFunction, are in kUnsafeKeys as well. The list is compared element by
// element, so a new key has to go in at its byte-order place: MSPropertySetStorage stands before
// MakerNoteDJIInfo because 'S' sorts before 'a'.
const std::vector<std::string> kBinaryKeys = {"GeoTiffAsciiParams",
                                              "GrayResponseCurve",
                                              "HasselbladRawImage",
                                              "IPTC-NAA",
                                              "ImageSourceData",
                                              "JPEGTables",
                                              "LinearizationTable",
                                              "MSDocumentTextPosition",
                                              "MSPropertySetStorage",
                                              "MakerNoteDJIInfo",
                                              "MakerNoteKodak12",
                                              "MakerNoteLeica10",
                                              "MakerNoteOlympus3",
                                              "MakerNotePanasonic3",
                                              "MakerNoteReconyx3",
                                              "MakerNoteRicohPentax",
                                              "OpcodeList1",
                                              "OpcodeList2",
                                              "OpcodeList3",
                                              "Opto-ElectricConvFactor",
                                              "OriginalRawFileData",
                                              "Padding",
                                              "PrintIM",
                                              "ProfileGainTableMap",
                                              "TransferFunction",
                                              "WangAnnotation",
                                              "WangTag1",
                                              "WangTag3"};

// The 84 keys of the slice whose item is unsafe. Byte order puts RGBTables ahead of
// RawDataUniqueID and WB_RGGBLevels ahead of WhiteLevel. InteropVersion is the one entry that is
// not writable; the other 83 are the 73 plus 10 writable and unsafe items counted in
// WritabilityBinaryAndUnsafeCombine.
const std::vector<std::string> kUnsafeKeys = {"FillOrder",
                                              "ForwardMatrix1",
                                              "ForwardMatrix2",
                                              "ForwardMatrix3",
                                              "IPTC-NAA",
                                              "IlluminantData1",
                                              "IlluminantData2",
                                              "IlluminantData3",
                                              "ImageHeight",
                                              "ImageSourceData",
                                              "ImageWidth",
                                              "InteropIndex",
                                              "InteropVersion",
                                              "LinearResponseLimit",
                                              "LinearizationTable",
                                              "MaskedAreas",
                                              "NewRawImageDigest",
                                              "NoiseProfile",
                                              "NoiseReductionApplied",
                                              "NoiseReductionParams",
                                              "OffsetSchema",
                                              "OldSubfileType",
                                              "OpcodeList1",
                                              "OpcodeList2",
                                              "OpcodeList3",
                                              "OriginalBestQualitySize",
                                              "OriginalDefaultCropSize",
                                              "OriginalDefaultFinalSize",
                                              "OriginalRawFileData",
                                              "OriginalRawFileDigest",
                                              "OriginalRawFileName",
                                              "Padding",
                                              "PhotometricInterpretation",
                                              "PlanarConfiguration",
                                              "Predictor",
                                              "PreviewApplicationName",
                                              "PreviewApplicationVersion",
                                              "PreviewColorSpace",
                                              "PreviewDateTime",
                                              "PreviewSettingsDigest",
                                              "PreviewSettingsName",
                                              "ProfileCalibrationSig",
                                              "ProfileCopyright",
                                              "ProfileEmbedPolicy",
                                              "ProfileGainTableMap",
                                              "ProfileHueSatMapData1",
                                              "ProfileHueSatMapData2",
                                              "ProfileHueSatMapData3",
                                              "ProfileHueSatMapDims",
                                              "ProfileHueSatMapEncoding",
                                              "ProfileLookTableData",
                                              "ProfileLookTableDims",
                                              "ProfileLookTableEncoding",
                                              "ProfileName",
                                              "ProfileToneCurve",
                                              "RGBTables",
                                              "RawDataUniqueID",
                                              "RawFormat",
                                              "RawImageDigest",
                                              "RawToPreviewGain",
                                              "ReductionMatrix1",
                                              "ReductionMatrix2",
                                              "ReductionMatrix3",
                                              "RelatedImageFileFormat",
                                              "RelatedImageHeight",
                                              "RelatedImageWidth",
                                              "RowsPerStrip",
                                              "SamplesPerPixel",
                                              "ShadowScale",
                                              "SonyCropSize",
                                              "SonyCropTopLeft",
                                              "SonyRawImageSize",
                                              "SubfileType",
                                              "Thresholding",
                                              "TileLength",
                                              "TileWidth",
                                              "TransferFunction",
                                              "VignettingCorrParams",
                                              "VignettingCorrection",
                                              "WB_RGGBLevels",
                                              "WhiteLevel",
                                              "YCbCrCoefficients",
                                              "YCbCrPositioning",
                                              "YCbCrSubSampling"};

// The 17 keys whose count is -1, the value that marks a variable count. Numbered relatives need
// not agree: ForwardMatrix1 and ForwardMatrix2 are here but ForwardMatrix3 is not, although all
// three are in kUnsafeKeys. The same holds for ReductionMatrix and ProfileHueSatMapData.
const std::vector<std::string> kVariableCountKeys = {"ForwardMatrix1",
                                                     "ForwardMatrix2",
                                                     "ISO",
                                                     "LinearizationTable",
                                                     "MaskedAreas",
                                                     "NoiseProfile",
                                                     "ProfileHueSatMapData1",
                                                     "ProfileHueSatMapData2",
                                                     "ProfileLookTableData",
                                                     "ProfileToneCurve",
                                                     "ReductionMatrix1",
                                                     "ReductionMatrix2",
                                                     "SubjectArea",
                                                     "TStop",
                                                     "TimeCodes",
                                                     "TimeZoneOffset",
                                                     "WhiteLevel"};

// Returns the keys of the slice items that pass the test, in array order, and an empty list when
// none does. The parameter is a plain function pointer, so a lambda given to it must not capture
// anything.
std::vector<std::string> keysWhere(bool (*test)(const TagItem&)) {
    std::vector<std::string> keys;
    // The vector returned by the call lives until the loop ends, so the references to its items
    // stay valid throughout the body.
    for (const auto& item : fNumberToYResolution())
        if (test(item))
            keys.push_back(item.name.key.rawValue);
    return keys;
}

} // namespace

// Checks the slice as a whole. It can show that a total moved but not which item moved it; the key
// lists in FlagsAndCountsStandOnTheStatedItems narrow that down.
TEST(ExifItemsFNumberToYResolution, Totals) {
    expectTotals(kSlice);
}

// Counts how often each mix of the three flags occurs. Separate totals would not notice two items
// exchanging a flag, whereas the mixes would shift.
TEST(ExifItemsFNumberToYResolution, WritabilityBinaryAndUnsafeCombine) {
    // The tuple is ordered writable, binary, unsafe, and the rows of the expected map must keep
    // that order. A mix seen for the first time starts at zero through operator[], so mixes that
    // do not occur get no entry at all.
    std::map<std::tuple<bool, bool, bool>, std::size_t> combinations;
    for (const auto& item : fNumberToYResolution())
        ++combinations[{item.isWritable, item.isBinary, item.isUnsafe}];
    // Seven of the eight possible mixes are listed. The eighth, binary and unsafe but not
    // writable, has to stay absent, because a single such item would add a key and make the maps
    // differ. The rows add up to the totals in kSlice: writable 161 + 73 + 10 + 9 = 253, binary 10
    // + 9 + 9 = 28, unsafe 73 + 10 + 1 = 84.
    const std::map<std::tuple<bool, bool, bool>, std::size_t> expected = {
        {{true, false, false}, 161}, {{false, false, false}, 132}, {{true, false, true}, 73}, {{true, true, true}, 10},
        {{true, true, false}, 9},    {{false, true, false}, 9},    {{false, false, true}, 1}};
    EXPECT_EQ(combinations, expected);
}

// Ties the slice to positions in the full EXIF array, which the filter by key does not do by
// itself.
TEST(ExifItemsFNumberToYResolution, TheSliceEndsTheArray) {
    const auto& items = TagItems::allStreamsEXIF();
    // This is an ASSERT because the next line reads a fixed index; with a shorter array the test
    // stops here and does not read past the end.
    ASSERT_EQ(items.size(), 537u);
    // The slice is the last 395 of 537 items, so it starts at index 142. Both numbers must be
    // updated when the array grows, and 395 also when the new key falls inside the slice.
    EXPECT_EQ(items[537 - 395].name.key.rawValue, "FNumber");
    EXPECT_EQ(items.back().name.key.rawValue, "YResolution");
}

// Checks the sampled rows field by field, which the totals and key lists cannot do for types,
// choice texts and the like.
TEST(ExifItemsFNumberToYResolution, NamedItems) {
    expectItems(kFNumberToYResolutionItems);
}

// The fourth choice of FileSource is text that spells out escapes, not the four bytes those
// escapes would stand for. This test keeps the two forms apart.
TEST(ExifItemsFNumberToYResolution, FileSourceKeepsItsBackslashes) {
    const auto& choices = TagItems::itemEXIFFileSource().choices;
    ASSERT_EQ(choices.size(), 4u);
    // Four groups such as \x03, at four characters each, give 16. Had the escapes been turned into
    // bytes, the length would be 4 at most.
    EXPECT_EQ(choices[3].size(), 16u);
    // Real zero bytes would be found here, and they could cut the text short wherever it is
    // handled as a C string.
    EXPECT_EQ(choices[3].find('\0'), std::string::npos);
    EXPECT_EQ(std::count(choices[3].begin(), choices[3].end(), '\\'), 4);
}

// Names the items behind the flag and count totals. If one item loses a flag while another gains
// it, the totals stay equal but the key lists no longer match.
TEST(ExifItemsFNumberToYResolution, FlagsAndCountsStandOnTheStatedItems) {
    EXPECT_EQ(keysWhere([](const TagItem& item) { return item.isBinary; }), kBinaryKeys);
    EXPECT_EQ(keysWhere([](const TagItem& item) { return item.isUnsafe; }), kUnsafeKeys);
    // A count of 0 is a class of its own, with 333 items, and must not be mixed up with -1.
    EXPECT_EQ(keysWhere([](const TagItem& item) { return item.count == -1; }), kVariableCountKeys);
    std::map<std::int64_t, std::size_t> byCount;
    for (const auto& item : fNumberToYResolution())
        ++byCount[item.count];
    // The full spread of counts. The fixed ones, 6 + 22 + 4 + 4 + 2 + 5 + 1 + 1, make the 45 of
    // kSlice.countFixed, while -1 and 0 give its 17 and 333. The single items with 17 and 768 are
    // VignettingCorrParams and TransferFunction from the item table.
    const std::map<std::int64_t, std::size_t> expected = {{-1, 17}, {0, 333}, {1, 6},  {2, 22}, {3, 4},
                                                          {4, 4},   {6, 2},   {16, 5}, {17, 1}, {768, 1}};
    EXPECT_EQ(byCount, expected);
}

} // namespace catalogue
