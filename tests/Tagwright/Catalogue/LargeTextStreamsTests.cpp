// The Qualcomm, MXF and DICOM streams of the catalogue: large streams of read-only text tags.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/DICOMAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MXFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/QualcommAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/DICOMItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MXFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QualcommItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

// Each row pairs a function that returns a stream's array with the counts expected of it. The
// function is named but not called, so the table itself builds no array. The counts of a row must
// agree with each other: the twelve MXF type counts add up to 1297, and countZero 1296 plus
// countFixed 1 gives 1297 again. DICOM takes two rows over one array, bounded by firstKey and
// lastKey, so its figures are split: 1557 + 1556 = 3113 items and 4 + 1 = 5 binary ones.
// Designated initialisers have to follow the order in which the struct declares its fields.
constexpr Totals kLargeTextTotals[] = {
    {.stream = "Qualcomm",
     .array = TagItems::allStreamsQualcomm,
     .items = 1188,
     .types = {{"string", 1188}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 1188},
    {.stream = "MXF",
     .array = TagItems::allStreamsMXF,
     .items = 1297,
     .types = {{"string", 992},
               {"int32u", 93},
               {"float", 53},
               {"int8u", 48},
               {"int16u", 48},
               {"int32s", 20},
               {"int64u", 16},
               {"rational64s", 10},
               {"int16s", 8},
               {"int8s", 4},
               {"int64s", 4},
               {"double", 1}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 5,
     .countZero = 1296,
     .countFixed = 1},
    {.stream = "DICOM",
     .array = TagItems::allStreamsDICOM,
     .items = 1557,
     .types = {{"string", 1557}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 4,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 1557,
     .firstKey = "ACoordOfBottomRightCorner",
     .lastKey = "NumberOfReferences"},
    {.stream = "DICOM",
     .array = TagItems::allStreamsDICOM,
     .items = 1556,
     .types = {{"string", 1556}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 1,
     .choiceTexts = 2,
     .countZero = 1556,
     .firstKey = "NumberOfRotations",
     .lastKey = "ZoomFactor"},
};

// A row holds the item's function, stream, key, index, type, count, flags and, where there are
// some, its choices. The index is not the place in the array: HJREnable has index 0, yet the
// Qualcomm array opens with AECAggressiveness, whose index is 6. Indices start at 0, so the
// highest one is the stream size less one, as with 1187 for YhiYloCorK2 and 3112 for
// EndOfSequence. A hyphen in a key becomes an underscore in the function name (Ad-ID,
// itemMXFAd_ID), but HJR_NReductionFlat has a real underscore, so take the spelling from the key
// string.
constexpr Item kLargeTextItems[] = {
    {TagItems::itemQualcommHJREnable, "Qualcomm", "HJREnable", 0, "string", 0, ""},
    {TagItems::itemQualcommAECAggressiveness, "Qualcomm", "AECAggressiveness", 6, "string", 0, ""},
    {TagItems::itemQualcommYhiYloCorK2, "Qualcomm", "YhiYloCorK2", 1187, "string", 0, ""},
    {TagItems::itemQualcommAFTracePositions01, "Qualcomm", "AFTracePositions01", 58, "string", 0, ""},
    {TagItems::itemQualcommHJR_NReductionFlat, "Qualcomm", "HJR_NReductionFlat", 2, "string", 0, ""},
    {TagItems::itemQualcommAECOdoorIdx, "Qualcomm", "AECOdoorIdx", 17, "string", 0, ""},
    {TagItems::itemQualcommAntiBadingPixelClk, "Qualcomm", "AntiBadingPixelClk", 175, "string", 0, ""},
    {TagItems::itemQualcommAntibandingEnable, "Qualcomm", "AntibandingEnable", 177, "string", 0, ""},
    {TagItems::itemQualcommAFEnable, "Qualcomm", "AFEnable", 31, "string", 0, ""},
    {TagItems::itemQualcommR2ACx, "Qualcomm", "R2ACx", 516, "string", 0, ""},
    {TagItems::itemMXFMXFVersion, "MXF", "MXFVersion", 0, "int16u", 2, ""},
    {TagItems::itemMXFAlphaTransparency, "MXF", "AlphaTransparency", 549, "int8u", 0, "", {"0", "1"}},
    {TagItems::itemMXFByteOrder, "MXF", "ByteOrder", 109, "string", 0, "", {"II", "MM"}},
    {TagItems::itemMXFChannelStatusMode,
     "MXF",
     "ChannelStatusMode",
     961,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5"}},
    {TagItems::itemMXFCodedContentScanningKind,
     "MXF",
     "CodedContentScanningKind",
     943,
     "string",
     0,
     "",
     {"0", "1", "2", "3"}},
    {TagItems::itemMXFComponentDataDefinition,
     "MXF",
     "ComponentDataDefinition",
     522,
     "string",
     0,
     "",
     {"060e2b34.0401.0101.01030201.01000000", "060e2b34.0401.0101.01030201.02000000",
      "060e2b34.0401.0101.01030201.03000000", "060e2b34.0401.0101.01030201.10000000",
      "060e2b34.0401.0101.01030202.01000000", "060e2b34.0401.0101.01030202.02000000",
      "060e2b34.0401.0101.01030202.03000000"}},
    {TagItems::itemMXFImageHeight, "MXF", "ImageHeight", 180, "int32u", 0, ""},
    {TagItems::itemMXFImageWidth, "MXF", "ImageWidth", 181, "int32u", 0, ""},
    {TagItems::itemMXFAAFManufacturerID, "MXF", "AAFManufacturerID", 460, "string", 0, ""},
    {TagItems::itemMXFAd_ID, "MXF", "Ad-ID", 1217, "string", 0, ""},
    {TagItems::itemMXFSignal_to_NoiseRatio, "MXF", "Signal-to-NoiseRatio", 208, "float", 0, ""},
    {TagItems::itemMXFWork_in_ProgressFlag, "MXF", "Work-in-ProgressFlag", 244, "string", 0, ""},
    {TagItems::itemMXFFooterPosition, "MXF", "FooterPosition", 1, "int64u", 0, ""},
    {TagItems::itemMXFCryptographicFrameworkLabel, "MXF", "CryptographicFrameworkLabel", 1296, "string", 0, ""},
    {TagItems::itemMXFYsiz, "MXF", "Ysiz", 1194, "int32u", 0, ""},
    {TagItems::itemDICOMFileMetaInfoGroupLength, "DICOM", "FileMetaInfoGroupLength", 0, "string", 0, ""},
    {TagItems::itemDICOMEndOfSequence, "DICOM", "EndOfSequence", 3112, "string", 0, ""},
    {TagItems::itemDICOMACoordOfBottomRightCorner, "DICOM", "ACoordOfBottomRightCorner", 1261, "string", 0, ""},
    {TagItems::itemDICOMNumberOfReferences, "DICOM", "NumberOfReferences", 28, "string", 0, ""},
    {TagItems::itemDICOMNumberOfRotations, "DICOM", "NumberOfRotations", 1955, "string", 0, ""},
    {TagItems::itemDICOMZoomFactor, "DICOM", "ZoomFactor", 1285, "string", 0, ""},
    {TagItems::itemDICOMDB_Dt, "DICOM", "DB-Dt", 451, "string", 0, ""},
    {TagItems::itemDICOMLargeRedPaletteColorTableData, "DICOM", "LargeRedPaletteColorTableData", 1372, "string", 0,
     "B"},
    {TagItems::itemDICOMDataSetTrailingPadding, "DICOM", "DataSetTrailingPadding", 3109, "string", 0, "B"},
    {TagItems::itemDICOMAccessionNumber, "DICOM", "AccessionNumber", 58, "string", 0, ""},
    {TagItems::itemDICOMMRFOV_GeometrySequence, "DICOM", "MRFOV-GeometrySequence", 710, "string", 0, ""},
    {TagItems::itemDICOMPixelData, "DICOM", "PixelData", 3103, "string", 0, "B"},
    {TagItems::itemDICOMPixelRepresentation, "DICOM", "PixelRepresentation", 1313, "string", 0, "", {"0", "1"}},
    {TagItems::itemDICOMTransferSyntaxUID, "DICOM", "TransferSyntaxUID", 4, "string", 0, ""},
    {TagItems::itemDICOMStartOfItem, "DICOM", "StartOfItem", 3110, "string", 0, ""},
    {TagItems::itemDICOMVariableNextDataGroup, "DICOM", "VariableNextDataGroup", 3104, "string", 0, ""},
    {TagItems::itemDICOMX_RayChain, "DICOM", "X-RayChain", 1790, "string", 0, ""},
    {TagItems::itemDICOMVOI_LUTFunction, "DICOM", "VOI_LUTFunction", 1357, "string", 0, ""},
    {TagItems::itemDICOMPatientName, "DICOM", "PatientName", 201, "string", 0, ""},
    {TagItems::itemDICOMRows, "DICOM", "Rows", 1280, "string", 0, ""},
};

// A row gives the opening keys of the array, its last key, short runs of keys in array order, and
// then single keys with their zero-based positions. The order is by character code, not by
// dictionary: a hyphen sorts before digits and letters, capitals before the underscore, and the
// underscore before small letters. Hence VOIType, VOI_LUTFunction, ValueOfBackProjectionButton,
// and SlopInt10-17 before SlopInt6-9, because '1' is less than '6'. Positions 1556 and 1557 mark
// the seam between the two DICOM rows of kLargeTextTotals, so a key added ahead of them shifts
// both.
constexpr Order kLargeTextOrders[] = {
    {"Qualcomm",
     TagItems::allStreamsQualcomm,
     {"AECAggressiveness"},
     "YhiYloCorK2",
     {{"AntiBadingPixelClk", "AntiBadingPixelClkPerLine", "AntibandingEnable"},
      {"AFREnable", "AFRSlower4Trigger", "AFResetLensAfterSnap"},
      {"HJRTextureThreshold", "HJR_NReductionFlat"}}},
    {"MXF",
     TagItems::allStreamsMXF,
     {"AAFManufacturerID"},
     "Ysiz",
     {{"Ad-ID", "AddressLine"},
      {"LUID", "LanguageName"},
      {"E-mailAddress", "EPGProgramSynopsis"},
      {"Sub-descriptors", "SubDescriptor", "SubDescriptors"},
      {"ANCWrappingType", "Abstract"},
      {"XTsiz", "Xsiz"}},
     {{"MXFVersion", 669}}},
    {"DICOM",
     TagItems::allStreamsDICOM,
     {"ACoordOfBottomRightCorner", "ACoordOfTopRightCorner", "AbsoluteChannelDisplayScale"},
     "ZoomFactor",
     {{"ZoomCenter", "ZoomFactor"},
      {"AcquisitionDate", "AcquisitionDateTime"},
      {"WorklistLabel", "X-RayChain", "XA-XRFFrameCharacteristicsSequence", "XFocusCenter"},
      {"SlopInt10-17", "SlopInt6-9"},
      {"VOIType", "VOI_LUTFunction", "ValueOfBackProjectionButton"},
      {"DASXmPattern", "DB-Dt", "DCTLabel"},
      {"FillerOrderNum-ImagingServiceReq", "FillerOrderNumber-Procedure"},
      {"OverlayType", "OverlaysBlue"},
      {"PVCRejection", "PageNumberVector"},
      {"TMLinePositionY1Retired", "TableAngle"},
      {"ZTrackingMaximumError", "ZonalMap"},
      {"CTXRayDetailsSequence", "CalciumScoringMassFactorDevice"}},
     {{"X-RayChain", 3081}, {"NumberOfReferences", 1556}, {"NumberOfRotations", 1557}}},
};

// These are the sizes of whole arrays, so DICOM stands here once with 3113, the sum of its two
// rows in kLargeTextTotals. Change the two tables together when a stream grows or shrinks.
constexpr Stream kLargeTextStreams[] = {
    {"Qualcomm", TagItems::allStreamsQualcomm, 1188},
    {"MXF", TagItems::allStreamsMXF, 1297},
    {"DICOM", TagItems::allStreamsDICOM, 3113},
};

} // namespace

TEST(LargeTextStreams, ArraysAreWellFormed) {
    expectWellFormed(kLargeTextStreams);
}

TEST(LargeTextStreams, Totals) {
    expectTotals(kLargeTextTotals);
}

// Looks at single items through their own functions, which the array tests do not name, so a wrong
// index, type or flag shows up beside the key it belongs to.
TEST(LargeTextStreams, NamedItems) {
    expectItems(kLargeTextItems);
}

TEST(LargeTextStreams, ArrayOrder) {
    expectOrders(kLargeTextOrders);
}

// Streams follow each other in character-code order too: after the shared 'M', 'P' comes before
// 'X', and both capitals come before the 'a' of Matroska.
TEST(LargeTextStreams, MxfRunsBetweenMpfAndMatroska) {
    // Held once by reference so that the begin and end iterators in the lambda belong to the same
    // container.
    const auto& all = TagItem::allCases();
    // Gives the position of the first item of a stream. For a stream with no items find_if returns
    // end, so the result is the size of the whole list, not -1.
    const auto first = [&](const char* stream) {
        return std::find_if(all.begin(), all.end(),
                            [&](const TagItem& item) { return item.name.stream.rawValue == stream; }) -
               all.begin();
    };
    // The strict comparison also fails if MPF has no items, since its position would then be the
    // list size, which no position exceeds.
    EXPECT_LT(first("MPF"), first("MXF"));
    EXPECT_LT(first("MXF"), first("Matroska"));
    // Starting positions are subtracted, so this pins how many items lie from the first MXF one up
    // to the first Matroska one. 1297 is the full MXF size, which leaves no room for another
    // stream between them.
    EXPECT_EQ(first("Matroska") - first("MXF"), 1297);
}

// Checks three facts that the tables hold only as numbers or samples: the exact choices of one
// item, how many MXF keys have a hyphen, and which DICOM items are binary.
TEST(LargeTextStreams, ChoicesOfMxfAndDicom) {
    const auto& labels = TagItems::itemMXFComponentDataDefinition().choices;
    // Vector equality compares length, order and text, so an added, missing or swapped label
    // fails. The same seven labels stand in kLargeTextItems and must be changed along with these.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"060e2b34.0401.0101.01030201.01000000", "060e2b34.0401.0101.01030201.02000000",
                                        "060e2b34.0401.0101.01030201.03000000", "060e2b34.0401.0101.01030201.10000000",
                                        "060e2b34.0401.0101.01030202.01000000", "060e2b34.0401.0101.01030202.02000000",
                                        "060e2b34.0401.0101.01030202.03000000"}));
    std::size_t hyphenated = 0;
    // The comparison binds tighter than +=, so each key adds 1 or 0. Keys are counted, not
    // hyphens: Signal-to-NoiseRatio has two and still adds 1.
    for (const auto& item : TagItems::allStreamsMXF())
        hyphenated += item.name.key.rawValue.find('-') != std::string::npos;
    EXPECT_EQ(hyphenated, 38u);
    std::vector<std::string> binary;
    // Names are gathered in array order, which is key order. By index
    // LargeRedPaletteColorTableData (1372) would come before DataSetTrailingPadding (3109), but
    // here it comes after it.
    for (const auto& item : TagItems::allStreamsDICOM())
        if (item.isBinary)
            binary.push_back(item.name.key.rawValue);
    // The first four names sort before NumberOfRotations and PixelData after it, which gives the
    // binary counts 4 and 1 of the two DICOM rows in kLargeTextTotals.
    EXPECT_EQ(binary, (std::vector<std::string>{"DataSetTrailingPadding", "LargeBluePaletteColorTableData",
                                                "LargeGreenPaletteColorTableData", "LargeRedPaletteColorTableData",
                                                "PixelData"}));
}

} // namespace catalogue
