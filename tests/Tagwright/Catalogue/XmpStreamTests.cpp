// The XMP stream of the catalogue, slice by slice of its key order.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/XMPAll.hpp"
#include "Kit/Generated/StreamItems/XMPItems.hpp"

#include <gtest/gtest.h>

#include <cctype>

using namespace catalogue;

namespace {

// Checks the single XMP array of 2608 items, cut into slices so that a changed count points to a
// narrow range of keys. Each slice runs from firstKey to lastKey inclusive, and the first twelve
// rows cover the array without gap or overlap: 211 + 194 + 189 + 165 + 266 + 279 = 1304, and the
// other six make another 1304. The last two rows state those halves again, leaving one end open
// each. Adding a key therefore changes its slice, its half, the full size in ArrayIsWellFormed and
// the later positions in kOrder. Within a slice the type counts add up to items.
const Totals kTotals[] = {
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 211,
     .types = {{"string", 111}, {"real", 44}, {"integer", 28}, {"boolean", 11}, {"lang-alt", 8}, {"rational", 7},
               {"date", 2}},
     .lists = 97, .writable = 210, .flattened = 108, .binary = 0, .unsafe = 2, .withChoices = 5, .countZero = 211,
     .firstKey = "About", .lastKey = "Category"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 194,
     .types = {{"real", 89}, {"string", 61}, {"integer", 35}, {"boolean", 9}},
     .lists = 57, .writable = 194, .flattened = 160, .binary = 0, .unsafe = 0, .withChoices = 5, .countZero = 194,
     .firstKey = "CellGlobalID", .lastKey = "ColorantYellow"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 189,
     .types = {{"string", 101}, {"real", 22}, {"integer", 20}, {"lang-alt", 14}, {"rational", 11}, {"date", 11},
               {"boolean", 4}, {"float", 4}, {"longstring", 1}, {"country3166a3", 1}},
     .lists = 47, .writable = 188, .flattened = 93, .binary = 1, .unsafe = 0, .withChoices = 10, .countZero = 189,
     .firstKey = "Comments", .lastKey = "DateTimeOriginal"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 165,
     .types = {{"string", 94}, {"integer", 23}, {"real", 15}, {"boolean", 10}, {"date", 10}, {"rational", 9},
               {"lang-alt", 3}, {"longstring", 1}},
     .lists = 17, .writable = 165, .flattened = 73, .binary = 0, .unsafe = 0, .withChoices = 6, .countZero = 165,
     .firstKey = "DefaultAutoGray", .lastKey = "FlashFunction"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 266,
     .types = {{"real", 98}, {"string", 96}, {"integer", 32}, {"boolean", 23}, {"rational", 12}, {"float", 2},
               {"lang-alt", 2}, {"date", 1}},
     .lists = 62, .writable = 264, .flattened = 173, .binary = 0, .unsafe = 0, .withChoices = 17, .countZero = 266,
     .firstKey = "FlashManufacturer", .lastKey = "HistoryAction"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 279,
     .types = {{"string", 202}, {"integer", 25}, {"real", 20}, {"date", 11}, {"lang-alt", 10}, {"boolean", 5},
               {"rational", 4}, {"float", 2}},
     .lists = 120, .writable = 279, .flattened = 149, .binary = 0, .unsafe = 0, .withChoices = 15, .countZero = 278,
     .countFixed = 1, .firstKey = "HistoryChanged", .lastKey = "LookParametersToneCurvePV2012Green"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 206,
     .types = {{"string", 111}, {"real", 60}, {"integer", 19}, {"boolean", 10}, {"date", 5}, {"lang-alt", 1}},
     .lists = 55, .writable = 206, .flattened = 183, .binary = 0, .unsafe = 0, .withChoices = 2, .countZero = 206,
     .firstKey = "LookParametersToneCurvePV2012Red", .lastKey = "MaskGroupBasedCorrMaskRangeLumMin"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 217,
     .types = {{"string", 116}, {"real", 52}, {"integer", 22}, {"date", 11}, {"lang-alt", 9}, {"boolean", 4},
               {"rational", 3}},
     .lists = 48, .writable = 217, .flattened = 140, .binary = 0, .unsafe = 0, .withChoices = 9, .countZero = 217,
     .firstKey = "MaskGroupBasedCorrMaskRangeLumRange", .lastKey = "PaintCorrectionMaskFlipped"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 211,
     .types = {{"real", 90}, {"string", 76}, {"integer", 30}, {"boolean", 8}, {"lang-alt", 5}, {"date", 1},
               {"rational", 1}},
     .lists = 67, .writable = 211, .flattened = 151, .binary = 0, .unsafe = 0, .withChoices = 7, .countZero = 211,
     .firstKey = "PaintCorrectionMaskFlow", .lastKey = "Pressure"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 219,
     .types = {{"string", 148}, {"real", 39}, {"integer", 8}, {"boolean", 8}, {"date", 6}, {"lang-alt", 6},
               {"rational", 4}},
     .lists = 70, .writable = 219, .flattened = 172, .binary = 1, .unsafe = 0, .withChoices = 10, .countZero = 219,
     .firstKey = "PrimaryChromaticities", .lastKey = "RetouchAreaMaskMasksValue"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 226,
     .types = {{"string", 108}, {"integer", 51}, {"real", 41}, {"boolean", 13}, {"lang-alt", 6}, {"date", 3},
               {"rational", 3}, {"float", 1}},
     .lists = 57, .writable = 226, .flattened = 86, .binary = 1, .unsafe = 0, .withChoices = 15, .countZero = 226,
     .firstKey = "RetouchAreaMaskMasksVersion", .lastKey = "SwatchColorantSwatchName"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 225,
     .types = {{"string", 148}, {"integer", 31}, {"real", 20}, {"rational", 7}, {"lang-alt", 7}, {"date", 5},
               {"boolean", 5}, {"longstring", 1}, {"float", 1}},
     .lists = 61, .writable = 223, .flattened = 111, .binary = 1, .unsafe = 2, .withChoices = 16, .countZero = 225,
     .firstKey = "SwatchColorantTint", .lastKey = "Yield"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 1304, .lastKey = "LookParametersToneCurvePV2012Green"},
    {.stream = "XMP", .array = TagItems::allStreamsXMP, .items = 1304, .firstKey = "LookParametersToneCurvePV2012Red"},
};

// The flag letters tie in with the slice totals. The six rows without W, namely AppName, Comments,
// GPSLatitudeRef, GPSLongitudeRef, Trim and XMPToolkit, account for every non-writable item: 1 in
// the first slice, 1 in the third, 2 in the fifth and 2 in the last. The four rows with U and the
// four with B likewise match the unsafe and binary sums. Location is the only row with a value
// count, 1, and explains the single countFixed in its slice. Near-identical keys such as
// GPSLongitude and GPSLongtitude are separate items with their own index and type, so spellings
// must stay exactly as stored.
const Item kItems[] = {
    {TagItems::itemXMPAbout, "XMP", "About", 335, "string", 0, "WU", {}},
    {TagItems::itemXMPCategory, "XMP", "Category", 2054, "string", 0, "W", {}},
    {TagItems::itemXMPAbsoluteAltitude, "XMP", "AbsoluteAltitude", 0, "real", 0, "W", {}},
    {TagItems::itemXMPCameraMove, "XMP", "CameraMove", 2289, "string", 0, "W", {}},
    {TagItems::itemXMPCalibratedFocalLength, "XMP", "CalibratedFocalLength", 1, "real", 0, "W", {}},
    {TagItems::itemXMPCamReverse, "XMP", "CamReverse", 4, "string", 0, "W", {}},
    {TagItems::itemXMPAppName, "XMP", "AppName", 340, "string", 0, "", {}},
    {TagItems::itemXMPArtworkCircaDateCreated, "XMP", "ArtworkCircaDateCreated", 1829, "string", 0, "LWFU", {}},
    {TagItems::itemXMPAudioChannelType, "XMP", "AudioChannelType", 2277, "string", 0, "W", {"5.1", "7.1", "16 Channel", "Mono", "Other", "Stereo"}},
    {TagItems::itemXMPAltTimecodeTimeFormat, "XMP", "AltTimecodeTimeFormat", 2274, "string", 0, "WF", {"23976Timecode", "24Timecode", "25Timecode", "2997DropTimecode", "2997NonDropTimecode", "30Timecode", "50Timecode", "5994DropTimecode", "5994NonDropTimecode", "60Timecode"}},
    {TagItems::itemXMPAdultContentWarning, "XMP", "AdultContentWarning", 342, "string", 0, "LW", {"CW-AWR", "CW-NRQ", "CW-UNK"}},
    {TagItems::itemXMPCellGlobalID, "XMP", "CellGlobalID", 714, "string", 0, "W", {}},
    {TagItems::itemXMPColorantYellow, "XMP", "ColorantYellow", 2575, "real", 0, "LWF", {}},
    {TagItems::itemXMPCollectionName, "XMP", "CollectionName", 264, "string", 0, "LWF", {}},
    {TagItems::itemXMPChannelA_lang, "XMP", "ChannelA-lang", 2113, "string", 0, "LWF", {}},
    {TagItems::itemXMPColorSpace, "XMP", "ColorSpace", 1671, "integer", 0, "W", {"1", "2", "65535"}},
    {TagItems::itemXMPColorMode, "XMP", "ColorMode", 2056, "integer", 0, "W", {"0", "1", "2", "3", "4", "7", "8", "9"}},
    {TagItems::itemXMPColorantMode, "XMP", "ColorantMode", 2570, "string", 0, "LWF", {"CMYK", "LAB", "RGB"}},
    {TagItems::itemXMPChildFontFiles, "XMP", "ChildFontFiles", 2576, "string", 0, "LWF", {}},
    {TagItems::itemXMPCircGradBasedCorrMaskDabs, "XMP", "CircGradBasedCorrMaskDabs", 759, "string", 0, "WF", {}},
    {TagItems::itemXMPCircGradBasedCorrMaskMasksDabs, "XMP", "CircGradBasedCorrMaskMasksDabs", 777, "string", 0, "LWF", {}},
    {TagItems::itemXMPComments, "XMP", "Comments", 630, "string", 0, "", {}},
    {TagItems::itemXMPDateTimeOriginal, "XMP", "DateTimeOriginal", 1676, "date", 0, "W", {}},
    {TagItems::itemXMPDateIdentified, "XMP", "DateIdentified", 87, "date", 0, "WF", {}},
    {TagItems::itemXMPCreditLineReq, "XMP", "CreditLineReq", 2555, "boolean", 0, "W", {}},
    {TagItems::itemXMPCreditLineRequired, "XMP", "CreditLineRequired", 348, "string", 0, "W", {"CR-CAI", "CR-CCA", "CR-COI", "CR-NRQ"}},
    {TagItems::itemXMPDPP, "XMP", "DPP", 666, "lang-alt", 0, "WB", {}},
    {TagItems::itemXMPCompression, "XMP", "Compression", 2236, "integer", 0, "W", {"1", "2", "3", "4", "5", "6"}, 49},
    {TagItems::itemXMPComplianceProfile, "XMP", "ComplianceProfile", 2119, "string", 0, "W", {"three"}},
    {TagItems::itemXMPDateRecieved, "XMP", "DateRecieved", 2124, "date", 0, "W", {}},
    {TagItems::itemXMPCustom10, "XMP", "Custom10", 350, "lang-alt", 0, "LW", {}},
    {TagItems::itemXMPCreator, "XMP", "Creator", 1643, "string", 0, "LW", {}},
    {TagItems::itemXMPDefaultAutoGray, "XMP", "DefaultAutoGray", 905, "boolean", 0, "W", {}},
    {TagItems::itemXMPFlashFunction, "XMP", "FlashFunction", 1689, "boolean", 0, "WF", {"False", "True"}},
    {TagItems::itemXMPDewarpData, "XMP", "DewarpData", 5, "string", 0, "W", {}},
    {TagItems::itemXMPDocumentID, "XMP", "DocumentID", 2428, "string", 0, "W", {}},
    {TagItems::itemXMPDerivedFromMaskMarkers, "XMP", "DerivedFromMaskMarkers", 2418, "string", 0, "WF", {"All", "None"}},
    {TagItems::itemXMPDescription, "XMP", "Description", 917, "longstring", 0, "W", {}},
    {TagItems::itemXMPEvent, "XMP", "Event", 530, "string", 0, "LW", {}},
    {TagItems::itemXMPEventID, "XMP", "EventID", 32, "string", 0, "LWF", {}},
    {TagItems::itemXMPFlashManufacturer, "XMP", "FlashManufacturer", 319, "string", 0, "W", {}},
    {TagItems::itemXMPGPSLatitudeRef, "XMP", "GPSLatitudeRef", 331, "string", 0, "", {"0", "1"}},
    {TagItems::itemXMPGPSLongitudeRef, "XMP", "GPSLongitudeRef", 332, "string", 0, "", {"2", "3"}},
    {TagItems::itemXMPGPSLongtitude, "XMP", "GPSLongtitude", 19, "real", 0, "W", {}},
    {TagItems::itemXMPGPSLongitude, "XMP", "GPSLongitude", 18, "string", 0, "W", {}},
    {TagItems::itemXMPHasCorrectionA_lang, "XMP", "HasCorrectionA-lang", 2132, "string", 0, "WF", {}},
    {TagItems::itemXMPHistoryAction, "XMP", "HistoryAction", 2429, "string", 0, "LWF", {}},
    {TagItems::itemXMPFlashMode, "XMP", "FlashMode", 1690, "integer", 0, "WF", {"0", "1", "2", "3"}},
    {TagItems::itemXMPHistoryChanged, "XMP", "HistoryChanged", 2430, "string", 0, "LWF", {}},
    {TagItems::itemXMPKillDateA_platform, "XMP", "KillDateA-platform", 2147, "string", 0, "WF", {}},
    {TagItems::itemXMPKeyword, "XMP", "Keyword", 2146, "string", 0, "LW", {}},
    {TagItems::itemXMPKeywords, "XMP", "Keywords", 668, "string", 0, "LW", {}},
    {TagItems::itemXMPLocation, "XMP", "Location", 627, "string", 1, "W", {}},
    {TagItems::itemXMPLicensorTelephoneType1, "XMP", "LicensorTelephoneType1", 397, "string", 0, "LWF", {"cell", "fax", "home", "pager", "work"}},
    {TagItems::itemXMPLicensorTelephoneType2, "XMP", "LicensorTelephoneType2", 398, "string", 0, "LWF", {"cell", "fax", "home", "pager", "work"}},
    {TagItems::itemXMPLightSource, "XMP", "LightSource", 1721, "string", 0, "W", {"0", "1", "2", "3", "4", "9"}, 22},
    {TagItems::itemXMPLicenseType, "XMP", "LicenseType", 1653, "string", 0, "W", {"adware", "commercial", "demo", "freeware", "open source", "public domain", "shareware", "unknown"}},
    {TagItems::itemXMPKey, "XMP", "Key", 2312, "string", 0, "W", {"A", "A#", "B", "C", "C#", "D"}, 12},
    {TagItems::itemXMPLookParametersToneCurvePV2012Red, "XMP", "LookParametersToneCurvePV2012Red", 1121, "string", 0, "LWF", {}},
    {TagItems::itemXMPMaskGroupBasedCorrMaskRangeLumMin, "XMP", "MaskGroupBasedCorrMaskRangeLumMin", 1155, "real", 0, "LWF", {}},
    {TagItems::itemXMPManagedFromMaskMarkers, "XMP", "ManagedFromMaskMarkers", 2473, "string", 0, "WF", {"All", "None"}},
    {TagItems::itemXMPManifestReferenceMaskMarkers, "XMP", "ManifestReferenceMaskMarkers", 2504, "string", 0, "LWF", {"All", "None"}},
    {TagItems::itemXMPMaskGroupBasedCorrMaskRangeAreaModelsColorSampleInfo, "XMP", "MaskGroupBasedCorrMaskRangeAreaModelsColorSampleInfo", 1146, "string", 0, "LWF", {}},
    {TagItems::itemXMPOffSaleDateA_platform, "XMP", "OffSaleDateA-platform", 2154, "string", 0, "LWF", {}},
    {TagItems::itemXMPMediaSummaryCode, "XMP", "MediaSummaryCode", 403, "string", 0, "W", {"1IAA", "1IAB", "1IAC", "1IAD", "1IAE", "1UNA"}, 2143},
    {TagItems::itemXMPMeteringMode, "XMP", "MeteringMode", 1724, "integer", 0, "W", {"1", "2", "3", "4", "5", "6", "255"}},
    {TagItems::itemXMPOrientation, "XMP", "Orientation", 2088, "string", 0, "W", {"1", "2", "3", "4", "5", "6", "7", "8", "horizontal", "vertical"}},
    {TagItems::itemXMPMaterialSampleID, "XMP", "MaterialSampleID", 118, "string", 0, "WF", {}},
    {TagItems::itemXMPNPages, "XMP", "NPages", 2589, "integer", 0, "W", {}},
    {TagItems::itemXMPPaintCorrectionMaskFlipped, "XMP", "PaintCorrectionMaskFlipped", 1304, "boolean", 0, "WF", {}},
    {TagItems::itemXMPPaintCorrectionMaskFlow, "XMP", "PaintCorrectionMaskFlow", 1305, "real", 0, "WF", {}},
    {TagItems::itemXMPPressure, "XMP", "Pressure", 1769, "rational", 0, "W", {}},
    {TagItems::itemXMPPermits, "XMP", "Permits", 709, "string", 0, "LW", {"cc:DerivativeWorks", "cc:Distribution", "cc:Reproduction", "cc:Sharing"}},
    {TagItems::itemXMPPhotometricInterpretation, "XMP", "PhotometricInterpretation", 2238, "integer", 0, "W", {"0", "1", "2", "3", "4", "5"}, 17},
    {TagItems::itemXMPPerspectiveUpright, "XMP", "PerspectiveUpright", 1427, "integer", 0, "W", {"0", "1", "2", "3", "4", "5"}},
    {TagItems::itemXMPRPP, "XMP", "RPP", 674, "lang-alt", 0, "WB", {}},
    {TagItems::itemXMPPublicationDateA_platform, "XMP", "PublicationDateA-platform", 2169, "string", 0, "LWF", {}},
    {TagItems::itemXMPResampleParamsQuality, "XMP", "ResampleParamsQuality", 2340, "string", 0, "WF", {"High", "Low", "Medium"}},
    {TagItems::itemXMPRegionType, "XMP", "RegionType", 293, "string", 0, "LWF", {"BarCode", "Face", "Focus", "Pet"}},
    {TagItems::itemXMPResolutionUnit, "XMP", "ResolutionUnit", 2242, "integer", 0, "W", {"1", "2", "3"}},
    {TagItems::itemXMPRelativeAltitude, "XMP", "RelativeAltitude", 22, "real", 0, "W", {}},
    {TagItems::itemXMPRenditionParams, "XMP", "RenditionParams", 2541, "string", 0, "W", {}},
    {TagItems::itemXMPRetouchAreaMaskMasksValue, "XMP", "RetouchAreaMaskMasksValue", 1502, "real", 0, "WF", {}},
    {TagItems::itemXMPRetouchAreaMaskMasksVersion, "XMP", "RetouchAreaMaskMasksVersion", 1515, "integer", 0, "WF", {}},
    {TagItems::itemXMPSwatchColorantSwatchName, "XMP", "SwatchColorantSwatchName", 2602, "string", 0, "LWF", {}},
    {TagItems::itemXMPRtkFlag, "XMP", "RtkFlag", 23, "string", 0, "W", {}},
    {TagItems::itemXMPSceneType, "XMP", "SceneType", 1734, "integer", 0, "W", {"1"}},
    {TagItems::itemXMPSnapshots, "XMP", "Snapshots", 675, "string", 0, "LWB", {}},
    {TagItems::itemXMPSwatchColorantTint, "XMP", "SwatchColorantTint", 2603, "integer", 0, "LWF", {}},
    {TagItems::itemXMPURLA_platform, "XMP", "URLA-platform", 2192, "string", 0, "LWF", {}},
    {TagItems::itemXMPUprightFourSegments_0, "XMP", "UprightFourSegments_0", 1609, "string", 0, "W", {}},
    {TagItems::itemXMPUprightFourSegmentsCount, "XMP", "UprightFourSegmentsCount", 1613, "integer", 0, "W", {}},
    {TagItems::itemXMPXMP, "XMP", "XMP", 263, "string", 0, "WBU", {}},
    {TagItems::itemXMPTrim, "XMP", "Trim", 339, "string", 0, "", {}},
    {TagItems::itemXMPXMPToolkit, "XMP", "XMPToolkit", 2251, "string", 0, "U", {}},
    {TagItems::itemXMPSwatchGroupType, "XMP", "SwatchGroupType", 2607, "integer", 0, "LWF", {}},
    {TagItems::itemXMPYield, "XMP", "Yield", 2218, "string", 0, "W", {}},
    {TagItems::itemXMPTagged, "XMP", "Tagged", 426, "boolean", 0, "W", {"False", "True"}},
    {TagItems::itemXMPTimeSignature, "XMP", "TimeSignature", 2361, "string", 0, "W", {"12/8", "2/4", "3/4", "4/4", "5/4", "6/8", "7/4", "9/8", "other"}},
    {TagItems::itemXMPVideoPixelDepth, "XMP", "VideoPixelDepth", 2404, "string", 0, "W", {"16Int", "24Int", "32Float", "32Int", "8Int", "Other"}},
    {TagItems::itemXMPWhiteBalance, "XMP", "WhiteBalance", 1628, "string", 0, "W", {"0", "1", "As Shot", "Auto", "Cloudy", "Custom"}, 11},
    {TagItems::itemXMPYCbCrSubSampling, "XMP", "YCbCrSubSampling", 2249, "integer", 0, "LW", {"1 1", "1 2", "1 4", "2 1", "2 2", "2 4", "4 1", "4 2"}},
    {TagItems::itemXMPCity, "XMP", "City", 2055, "string", 0, "W", {}},
};

// The runs are chosen where byte order surprises. Capitals sort before small letters, so DPP
// precedes DataOnScreenRegionD; digits compare one by one, so Custom10 stands between Custom1 and
// Custom2; an underscore follows the capitals, so UprightFourSegmentsCount precedes
// UprightFourSegments_0. Other runs straddle slice borders of kTotals, such as ColorantYellow
// followed by Comments. The closing pairs are zero-based positions: the first half ends at 1303,
// the second starts at 1304, and City at 361 lies in the second slice, which covers 211 to 404.
const Order kOrder = {
    "XMP",
    TagItems::allStreamsXMP,
    {"About"},
    "Yield",
    {{"AbsPeakAudioFilePath", "AbsoluteAltitude"},
     {"AltTapeName", "AltTextAccessibility", "AltTimecodeTimeFormat", "AlternateTitleA-lang"},
     {"CCVAvgLuminanceNits", "CFAPatternColumns", "CRC32", "CalibratedFocalLength"},
     {"ArtworkSourceInvURL", "ArtworkSourceInventoryNo"},
     {"CollectionName", "CollectionURI", "Collections"},
     {"ColorSpace", "ColorTemperature", "ColorantA"},
     {"CircGradBasedCorrWhites2012", "CircaDateCreated"},
     {"CircGradBasedCorrMaskMaskVersion", "CircGradBasedCorrMaskMasksAlpha"},
     {"ColorantB", "ColorantBlack", "ColorantBlue"},
     {"Clarity", "Clarity2012"},
     {"CircGradBasedCorrWhat", "CircGradBasedCorrWhites2012"},
     {"CellGlobalID", "CellR", "CellTowerID"},
     {"ChannelA-lang", "ChannelChannel"},
     {"ColorantYellow", "Comments"},
     {"CompImageValues", "CompatibleVersion"},
     {"CropY", "CroppedAreaImageHeightPixels"},
     {"DPP", "DataOnScreenRegionD"},
     {"Custom1", "Custom10", "Custom2"},
     {"DateTimeOriginal", "DefaultAutoGray"},
     {"DerivedFromManageTo", "DerivedFromManageUI", "DerivedFromManager", "DerivedFromManagerVariant"},
     {"EIssn", "EarliestAgeOrLowestStage"},
     {"FFID", "FNumber", "FaceBalanceOrigI"},
     {"Exposure", "Exposure2012", "ExposureCompensation"},
     {"FlashFunction", "FlashManufacturer"},
     {"FlashReturn", "FlashpixVersion"},
     {"GPSVersionID", "GainControl"},
     {"HistoryAction", "HistoryChanged"},
     {"ISOSpeedLatitudezzz", "ISSN", "IdentificationID"},
     {"IngredientsManageTo", "IngredientsManageUI", "IngredientsManager"},
     {"LicenseType", "LicenseeID"},
     {"LensID", "LensInfo"},
     {"Key", "Keyword", "Keywords"},
     {"Lens", "LensCorrectionSettings"},
     {"LookParametersToneCurvePV2012", "LookParametersToneCurvePV2012Blue"},
     {"ManageTo", "ManageUI", "ManagedFromAlternatePaths"},
     {"ManifestReferenceManageTo", "ManifestReferenceManager"},
     {"MaskGroupBasedCorrMaskMaskSubType", "MaskGroupBasedCorrMaskMaskVersion", "MaskGroupBasedCorrMaskMasksAlpha"},
     {"MaskGroupBasedCorrMaskRangeAreaModelsColorSampleInfo", "MaskGroupBasedCorrMaskRangeAreaModelsComponents"},
     {"MaskGroupBasedCorrMaskRangeLumMin", "MaskGroupBasedCorrMaskRangeLumRange",
      "MaskGroupBasedCorrMaskRangeLuminanceDepthSampleInfo"},
     {"NPages", "Name"},
     {"OECFValues", "OS", "Object"},
     {"PDFVersion", "PLUSVersion", "PMVersion", "PageCount"},
     {"OffSaleDateA-platform", "OffSaleDateDate"},
     {"OnSaleDateDate", "OnSaleDayA-platform"},
     {"MaskGroupBasedCorrMaskTop", "MaskGroupBasedCorrMaskValue", "MaskGroupBasedCorrMaskVersion"},
     {"PaintCorrectionMaskFlipped", "PaintCorrectionMaskFlow"},
     {"PaintCorrectionMaskMaskVersion", "PaintCorrectionMaskMasksAlpha"},
     {"PaintCorrectionMaskRangeLumRange", "PaintCorrectionMaskRangeLuminanceDepthSampleInfo"},
     {"ParametricShadowSplit", "ParametricShadows"},
     {"PersonInImageName", "Personality"},
     {"PlaneBoundary", "PlaneBoundaryVertexCount"},
     {"Pressure", "PrimaryChromaticities"},
     {"RPP", "RangeMaskMapInfoLabMax"},
     {"ProjectRefType", "ProjectionType"},
     {"RenditionOfManageTo", "RenditionOfManageUI", "RenditionOfManager"},
     {"RetouchAreaMaskMaskVersion", "RetouchAreaMaskMasksAlpha"},
     {"Reference6", "ReferenceBlackWhite"},
     {"RetouchAreaMaskMasksValue", "RetouchAreaMaskMasksVersion"},
     {"SDRWhites", "SamplePageRange"},
     {"ShadowTint", "Shadows", "Shadows2012"},
     {"SnapshotWidthPixels", "Snapshots"},
     {"StartTimeScale", "StartTimecodeTimeFormat"},
     {"StartTimecodeValue", "StartingPage"},
     {"SubVersionReference", "Subject"},
     {"SupplementTitle", "SupplementalCategories"},
     {"RetouchAreaMaskRangeLumRange", "RetouchAreaMaskRangeLuminanceDepthSampleInfo"},
     {"Season", "SeasonIdentifier"},
     {"SwatchColorantB", "SwatchColorantBlack"},
     {"Reuse", "ReuseAllowed"},
     {"SwatchColorantSwatchName", "SwatchColorantTint"},
     {"UprightFourSegmentsCount", "UprightFourSegments_0", "UprightFourSegments_3"},
     {"UprightTransformCount", "UprightTransform_0", "UprightTransform_5"},
     {"TIFFHandling", "Tagged"},
     {"URLA-platform", "URLUrl", "UUID", "Units"},
     {"UsePanoramaViewer", "UserComment"},
     {"XMP", "XMPToolkit", "XResolution", "YCbCrCoefficients", "YCbCrPositioning", "YCbCrSubSampling", "YResolution",
      "Yield"}},
    {{"About", 0},
     {"LookParametersToneCurvePV2012Green", 1303},
     {"LookParametersToneCurvePV2012Red", 1304},
     {"City", 361},
     {"Yield", 2607}},
};

// Takes its text by value, so the stored key stays untouched while the copy is changed in place.
// It serves only to compare keys without regard to case.
std::string lowered(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, and plain char may be signed. Characters without a lower-case form, such as
    // digits, hyphens and underscores, come back unchanged.
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// The expected size equals the twelve slices of kTotals added up, and it is one more than the
// position 2607 that kOrder gives for Yield.
TEST(XmpStream, ArrayIsWellFormed) { expectWellFormed("XMP", TagItems::allStreamsXMP, 2608); }

// Goes through the slices one at a time, and the two half-array rows at the end go the same way as
// the rest. All rows share the stream name and array, so only the key bounds tell them apart.
TEST(XmpStream, TotalsPerSlice) {
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// Reaches each item through its own function, so it checks content and stored index but says
// nothing about where the item stands in the array; ArrayOrder does that.
TEST(XmpStream, NamedItems) {
    for (const auto& item : kItems)
        expectItem(item);
}

// Together with the slice bounds this fixes the key order: a key that moves to another slice also
// upsets the totals, while a swap inside a slice can only show up in a run or position here.
TEST(XmpStream, ArrayOrder) { expectOrder(kOrder); }

// The index stored in an item and its place in the key-sorted array are two different numberings,
// and this stream has no item where they happen to agree. City, for example, has index 2055 but
// stands at 361, and Yield has 2218 but stands at 2607. Code that used one number for the other
// would therefore pick the wrong item for every key. Ordering the array by index would fail here
// at once, as AbsoluteAltitude with index 0 would move to the front.
TEST(XmpStream, NoIndexEqualsItsPosition) { EXPECT_TRUE(keysAtTheirIndex(TagItems::allStreamsXMP()).empty()); }

// Shows that the array order cannot be replaced by a case-insensitive sort. A lookup that relies
// on sorted keys has to compare raw bytes, or it would miss keys at the places counted here.
TEST(XmpStream, ByteOrderIsNeitherCaseBlindNorNumeric) {
    const auto& items = TagItems::allStreamsXMP();
    std::size_t caseBlindReversals = 0;
    // Starts at 1 because each key is compared with the one before it. The comparison yields a
    // bool that adds 1 or 0, and being strict it does not count keys that differ only in case.
    // Going from DPP to DataOnScreenRegionD is a reversal, since "dpp" sorts after
    // "dataonscreenregiond"; going from FlashReturn to FlashpixVersion is one too, since
    // "flashreturn" sorts after "flashpixversion".
    for (std::size_t i = 1; i < items.size(); ++i)
        caseBlindReversals += lowered(items[i - 1].name.key.rawValue) > lowered(items[i].name.key.rawValue);
    // An exact count, so a new key can change it even when the array is still in correct byte
    // order. An empty array would give 0 and fail as well.
    EXPECT_EQ(caseBlindReversals, 76u);
}

// Item functions cannot have a hyphen in their names, so itemXMPURLA_platform stands for the key
// URLA-platform, while itemXMPUprightFourSegments_0 stands for a key that really has an
// underscore. The function name alone does not tell which one the key uses, so the two kinds are
// counted from the keys themselves.
TEST(XmpStream, HyphenAndUnderscoreKeysKeepTheirSpelling) {
    std::size_t hyphens = 0, underscores = 0;
    for (const auto& item : TagItems::allStreamsXMP()) {
        // Adds at most 1 per key, however many hyphens it holds, so the result is a number of keys
        // and not of characters.
        hyphens += item.name.key.rawValue.find('-') != std::string::npos;
        // Tested apart from the hyphen, so a key with both characters would be counted in both
        // sums.
        underscores += item.name.key.rawValue.find('_') != std::string::npos;
    }
    // A key whose hyphen was turned into an underscore to match its function name would make this
    // 11 and the count below 11 as well, so both checks would fail together.
    EXPECT_EQ(hyphens, 12u);
    EXPECT_EQ(underscores, 10u);
}
