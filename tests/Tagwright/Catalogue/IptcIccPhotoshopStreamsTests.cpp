// The IPTC, ICC_Profile, FotoStation, PhotoMechanic, MIE, Photoshop and Meta streams of the catalogue.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/FotoStationAll.hpp"
#include "Kit/Generated/StreamAll/ICC_ProfileAll.hpp"
#include "Kit/Generated/StreamAll/IPTCAll.hpp"
#include "Kit/Generated/StreamAll/MIEAll.hpp"
#include "Kit/Generated/StreamAll/MetaAll.hpp"
#include "Kit/Generated/StreamAll/PhotoMechanicAll.hpp"
#include "Kit/Generated/StreamAll/PhotoshopAll.hpp"
#include "Kit/Generated/StreamItems/FotoStationItems.hpp"
#include "Kit/Generated/StreamItems/ICC_ProfileItems.hpp"
#include "Kit/Generated/StreamItems/IPTCItems.hpp"
#include "Kit/Generated/StreamItems/MIEItems.hpp"
#include "Kit/Generated/StreamItems/MetaItems.hpp"
#include "Kit/Generated/StreamItems/PhotoMechanicItems.hpp"
#include "Kit/Generated/StreamItems/PhotoshopItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace catalogue;

namespace {

// Each row sets the counts expected from one array, and the type counts add up to items:
// FotoStation has 10 int32s + 2 string = 12. ICC_Profile has three rows on the same array: AToB0
// to CXF (50 items, positions 0 to 49), CalibrationDateTime to WCSProfiles (141), and the whole
// (191), so a new key there changes its part and the whole. A field left out is not a claim of
// zero: the IPTC row has 18 items with choices yet gives no choiceTexts. Designators must stay in
// the order in which Totals declares its members.
const Totals kTotals[] = {
    {.stream = "IPTC", .array = TagItems::allStreamsIPTC, .items = 116,
     .types = {{"string", 59}, {"int16u", 17}, {"int8u", 11}, {"digits", 9}, {"digitsdate", 6}, {"digitstime", 5},
               {"int32u", 5}, {"country3166a3", 2}, {"longstring", 1}, {"imagedata", 1}},
     .lists = 17, .writable = 110, .flattened = 0, .binary = 8, .unsafe = 2, .withChoices = 18, .countVariable = 0},
    {.stream = "ICC_Profile", .array = TagItems::allStreamsICC_Profile, .items = 50,
     .types = {{"string", 49}, {"int32u", 1}}, .lists = 0, .writable = 0, .flattened = 0, .binary = 4, .unsafe = 0,
     .withChoices = 0, .countZero = 50, .firstKey = "AToB0", .lastKey = "CXF"},
    {.stream = "ICC_Profile", .array = TagItems::allStreamsICC_Profile, .items = 141,
     .types = {{"string", 117}, {"int32u", 7}, {"int16u", 5}, {"fixed32u", 5}, {"fixed32s", 4}, {"datetime", 1},
               {"int8u", 1}, {"int16s", 1}},
     .lists = 0, .writable = 1, .flattened = 0, .binary = 8, .unsafe = 1, .withChoices = 14, .choiceTexts = 897,
     .countZero = 115, .countVariable = 0, .countFixed = 26, .firstKey = "CalibrationDateTime",
     .lastKey = "WCSProfiles"},
    {.stream = "ICC_Profile", .array = TagItems::allStreamsICC_Profile, .items = 191},
    {.stream = "FotoStation", .array = TagItems::allStreamsFotoStation, .items = 12,
     .types = {{"int32s", 10}, {"string", 2}}, .lists = 0, .writable = 12, .flattened = 0, .binary = 0, .unsafe = 0,
     .withChoices = 0, .countZero = 12},
    {.stream = "PhotoMechanic", .array = TagItems::allStreamsPhotoMechanic, .items = 19, .types = {{"int32s", 19}},
     .lists = 0, .writable = 19, .flattened = 0, .binary = 0, .unsafe = 0, .withChoices = 3, .choiceTexts = 15,
     .countZero = 19},
    {.stream = "MIE", .array = TagItems::allStreamsMIE, .items = 127,
     .types = {{"string", 74}, {"rational64s", 16}, {"rational64u", 15}, {"int16u", 8}, {"int8u", 5}, {"int8s", 5},
               {"int32u", 3}, {"rational32u", 1}},
     .lists = 3, .writable = 126, .flattened = 0, .binary = 7, .unsafe = 0, .withChoices = 3, .choiceTexts = 6,
     .countZero = 125, .countFixed = 2},
    {.stream = "Photoshop", .array = TagItems::allStreamsPhotoshop, .items = 107,
     .types = {{"string", 64}, {"int16u", 13}, {"int32u", 11}, {"int8u", 10}, {"int16s", 3}, {"var_ustr32", 3},
               {"float", 2}, {"double", 1}},
     .lists = 11, .writable = 12, .flattened = 0, .binary = 2, .unsafe = 3, .withChoices = 13, .countZero = 105,
     .countFixed = 2},
    {.stream = "Meta", .array = TagItems::allStreamsMeta, .items = 50, .types = {{"string", 49}, {"int16u", 1}},
     .lists = 0, .writable = 2, .flattened = 0, .binary = 6, .unsafe = 0, .withChoices = 0, .countZero = 50},
};

// A row holds the accessor function itself, then stream, key, index, type, count, flags and
// choices. Flags agree with kTotals: ICC_Profile is "WBU" and is the one writable and one unsafe
// item in its part. Choices agree too: PhotoMechanic's Rotation, Tagged and ColorClass have 4 + 2
// + 9 = 15 texts. A number after the choices is the full count when only some are listed, as with
// 274 for DeviceManufacturer. An underscore in an accessor name may be a hyphen in the key
// (Writer_Editor is "Writer-Editor") or a real underscore (SBA_RGBShifts).
const Item kItems[] = {
    {TagItems::itemIPTCIPTC, "IPTC", "IPTC", 0, "string", 0, "WBU"},
    {TagItems::itemIPTCARMIdentifier, "IPTC", "ARMIdentifier", 82, "int16u", 0, "W"},
    {TagItems::itemIPTCWriter_Editor, "IPTC", "Writer-Editor", 46, "string", 32, "LW"},
    {TagItems::itemIPTCActionAdvised, "IPTC", "ActionAdvised", 20, "digits", 2, "W", {"01", "02", "03", "04", ""}},
    {TagItems::itemIPTCEditorialUpdate, "IPTC", "EditorialUpdate", 6, "digits", 2, "W", {"01"}},
    {TagItems::itemIPTCColorRepresentation, "IPTC", "ColorRepresentation", 91, "int16u", 0, "W",
     {"0", "256", "768", "769", "770", "771", "772", "773", "1024", "1025", "1026", "1027", "1028", "1029"}},
    {TagItems::itemIPTCSubFile, "IPTC", "SubFile", 110, "string", 0, "LB"},
    {TagItems::itemIPTCSizeMode, "IPTC", "SizeMode", 112, "int8u", 0, "", {"0", "1"}},
    {TagItems::itemIPTCContentLocationCode, "IPTC", "ContentLocationCode", 13, "country3166a3", 3, "LW"},
    {TagItems::itemIPTCCountry_PrimaryLocationCode, "IPTC", "Country-PrimaryLocationCode", 36, "country3166a3", 3, "W"},
    {TagItems::itemIPTCObjectCycle, "IPTC", "ObjectCycle", 30, "string", 1, "W", {"a", "b", "p"}},
    {TagItems::itemIPTCKeywords, "IPTC", "Keywords", 12, "string", 64, "LW"},
    {TagItems::itemIPTCObjectPreviewData, "IPTC", "ObjectPreviewData", 62, "imagedata", 256000, "WB"},
    {TagItems::itemIPTCCaption_Abstract, "IPTC", "Caption-Abstract", 44, "longstring", 2000, "W"},

    {TagItems::itemICC_ProfileAToB0, "ICC_Profile", "AToB0", 30, "string", 0, ""},
    {TagItems::itemICC_ProfileAToB3, "ICC_Profile", "AToB3", 33, "string", 0, ""},
    {TagItems::itemICC_ProfileBToA3, "ICC_Profile", "BToA3", 38, "string", 0, ""},
    {TagItems::itemICC_ProfileBToD0, "ICC_Profile", "BToD0", 39, "string", 0, "B"},
    {TagItems::itemICC_ProfileCMMFlags, "ICC_Profile", "CMMFlags", 22, "int32u", 0, ""},
    {TagItems::itemICC_ProfileBlueMatrixColumn, "ICC_Profile", "BlueMatrixColumn", 83, "string", 0, ""},
    {TagItems::itemICC_ProfileBlueTRC, "ICC_Profile", "BlueTRC", 82, "string", 0, ""},
    {TagItems::itemICC_ProfileICC_Profile, "ICC_Profile", "ICC_Profile", 0, "string", 0, "WBU"},
    {TagItems::itemICC_ProfileCalibrationDateTime, "ICC_Profile", "CalibrationDateTime", 95, "string", 0, ""},
    {TagItems::itemICC_ProfileWCSProfiles, "ICC_Profile", "WCSProfiles", 57, "string", 0, ""},
    {TagItems::itemICC_ProfileDeviceManufacturer, "ICC_Profile", "DeviceManufacturer", 23, "string", 4, "",
     {"", "4d2p", "AAMA", "ACER", "ACLT", "ACTI"}, 274},
    {TagItems::itemICC_ProfilePerceptualRenderingIntentGamut, "ICC_Profile", "PerceptualRenderingIntentGamut", 163,
     "string", 0, "", {"prmg"}},
    {TagItems::itemICC_ProfileSaturationRenderingIntentGamut, "ICC_Profile", "SaturationRenderingIntentGamut", 164,
     "string", 0, "", {"prmg"}},
    {TagItems::itemICC_ProfileMeasurementIlluminant, "ICC_Profile", "MeasurementIlluminant", 183, "int32u", 0, "",
     {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {TagItems::itemICC_ProfileViewingCondIlluminantType, "ICC_Profile", "ViewingCondIlluminantType", 190, "int32u", 0,
     "", {"1", "2", "3", "4", "5", "6", "7", "8"}},
    {TagItems::itemICC_ProfileProfileClass, "ICC_Profile", "ProfileClass", 16, "string", 4, "",
     {"abst", "cenc", "link", "mid ", "mlnk", "mntr", "mvis", "nkpf", "nmcl", "prtr", "scnr", "spac"}},
    {TagItems::itemICC_ProfileProfileID, "ICC_Profile", "ProfileID", 29, "int8u", 16, ""},
    {TagItems::itemICC_ProfileProfileDateTime, "ICC_Profile", "ProfileDateTime", 19, "datetime", 6, ""},
    {TagItems::itemICC_ProfileColorant1Name, "ICC_Profile", "Colorant1Name", 8, "string", 32, ""},
    {TagItems::itemICC_ProfilePostScript2CRD2, "ICC_Profile", "PostScript2CRD2", 152, "string", 0, ""},
    {TagItems::itemICC_ProfilePostScript2CRD3, "ICC_Profile", "PostScript2CRD3", 153, "string", 0, "B"},
    {TagItems::itemICC_ProfileTechnology, "ICC_Profile", "Technology", 175, "string", 0, "",
     {"AMD ", "CRT ", "KPCD", "PMD ", "dcam", "dcpj"}, 26},

    {TagItems::itemFotoStationThumbnailImage, "FotoStation", "ThumbnailImage", 0, "string", 0, "W"},
    {TagItems::itemFotoStationPreviewImage, "FotoStation", "PreviewImage", 1, "string", 0, "W"},
    {TagItems::itemFotoStationRotation, "FotoStation", "Rotation", 6, "int32s", 0, "W"},
    {TagItems::itemFotoStationCropRotation, "FotoStation", "CropRotation", 11, "int32s", 0, "W"},
    {TagItems::itemPhotoMechanicRawCropLeft, "PhotoMechanic", "RawCropLeft", 0, "int32s", 0, "W"},
    {TagItems::itemPhotoMechanicRotation, "PhotoMechanic", "Rotation", 7, "int32s", 0, "W", {"0", "1", "2", "3"}},
    {TagItems::itemPhotoMechanicTagged, "PhotoMechanic", "Tagged", 12, "int32s", 0, "W", {"0", "1"}},
    {TagItems::itemPhotoMechanicColorClass, "PhotoMechanic", "ColorClass", 13, "int32s", 0, "W",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8"}},
    {TagItems::itemPhotoMechanicRating, "PhotoMechanic", "Rating", 14, "int32s", 0, "W"},
    {TagItems::itemPhotoMechanicPreviewCropBottom, "PhotoMechanic", "PreviewCropBottom", 18, "int32s", 0, "W"},

    {TagItems::itemMIEAddress, "MIE", "Address", 70, "string", 0, "W"},
    {TagItems::itemMIEUTMZone, "MIE", "UTMZone", 122, "int8s", 0, "W"},
    {TagItems::itemMIEDuration, "MIE", "Duration", 4, "rational64u", 0, ""},
    {TagItems::itemMIEColorBalance, "MIE", "ColorBalance", 9, "rational64u", 3, "W"},
    {TagItems::itemMIESensorSize, "MIE", "SensorSize", 28, "rational64u", 2, "W"},
    {TagItems::itemMIEKeywords, "MIE", "Keywords", 38, "string", 0, "LW"},
    {TagItems::itemMIEThumbnailImage, "MIE", "ThumbnailImage", 118, "string", 0, "WB"},
    {TagItems::itemMIEThumbnailImageSize, "MIE", "ThumbnailImageSize", 117, "int16u", 0, "W"},
    {TagItems::itemMIEFlashFired, "MIE", "FlashFired", 51, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemMIEGPSDifferential, "MIE", "GPSDifferential", 62, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemMIEGPSMeasureMode, "MIE", "GPSMeasureMode", 67, "int8u", 0, "W", {"2", "3"}},

    {TagItems::itemPhotoshopNumChannels, "Photoshop", "NumChannels", 0, "int16u", 0, ""},
    {TagItems::itemPhotoshopAlphaChannelsNames, "Photoshop", "AlphaChannelsNames", 24, "string", 0, ""},
    {TagItems::itemPhotoshopYResolution, "Photoshop", "YResolution", 100, "int32u", 0, "W"},
    {TagItems::itemPhotoshopLayerRectangles, "Photoshop", "LayerRectangles", 13, "int32u", 4, "L"},
    {TagItems::itemPhotoshopPrintPosition, "Photoshop", "PrintPosition", 96, "float", 2, ""},
    {TagItems::itemPhotoshopPixelAspectRatio, "Photoshop", "PixelAspectRatio", 95, "double", 0, ""},
    {TagItems::itemPhotoshopReaderName, "Photoshop", "ReaderName", 106, "var_ustr32", 0, ""},
    {TagItems::itemPhotoshopIPTCDigest, "Photoshop", "IPTCDigest", 68, "string", 0, "WU"},
    {TagItems::itemPhotoshopPhotoshopThumbnail, "Photoshop", "PhotoshopThumbnail", 51, "string", 0, "WU"},
    {TagItems::itemPhotoshopURL, "Photoshop", "URL", 50, "string", 0, "W"},
    {TagItems::itemPhotoshopExifInfo2, "Photoshop", "ExifInfo2", 67, "string", 0, "B"},
    {TagItems::itemPhotoshopLayerBlendModes, "Photoshop", "LayerBlendModes", 9, "string", 0, "L",
     {"colr", "dark", "diff", "diss", "div ", "dkCl", "fdiv", "fsub", "hLit", "hMix", "hue ", "idiv", "lLit", "lbrn",
      "lddg", "lgCl", "lite", "lum ", "mul ", "norm", "over", "pLit", "pass", "sLit", "sat ", "scrn", "smud", "vLit"}},
    {TagItems::itemPhotoshopLayerVisible, "Photoshop", "LayerVisible", 14, "int8u", 0, "L", {"0", "2"}},
    {TagItems::itemPhotoshopColorMode, "Photoshop", "ColorMode", 4, "int16u", 0, "",
     {"0", "1", "2", "3", "4", "7", "8", "9"}},
    {TagItems::itemPhotoshopPhotoshopFormat, "Photoshop", "PhotoshopFormat", 7, "int16s", 0, "", {"0", "1", "257"}},
    {TagItems::itemPhotoshopLayerSections, "Photoshop", "LayerSections", 16, "int32u", 0, "L", {"0", "1", "2", "3"}},
    {TagItems::itemPhotoshopHasRealMergedData, "Photoshop", "HasRealMergedData", 104, "int8u", 0, "", {"0", "1"}},

    {TagItems::itemMetaBinaryXML, "Meta", "BinaryXML", 41, "string", 0, "B"},
    {TagItems::itemMetaWatermarkType, "Meta", "WatermarkType", 5, "string", 0, ""},
    {TagItems::itemMetaBordersVersion, "Meta", "BordersVersion", 0, "string", 0, ""},
    {TagItems::itemMetaUUID_Unknown, "Meta", "UUID-Unknown", 49, "string", 0, ""},
    {TagItems::itemMetaLumoraSize, "Meta", "LumoraSize", 43, "int16u", 0, ""},
    {TagItems::itemMetaCameraOwner, "Meta", "CameraOwner", 9, "string", 0, "W"},
    {TagItems::itemMetaSerialNumber, "Meta", "SerialNumber", 10, "string", 0, "W"},
    {TagItems::itemMetaUserAdjSBA_RGBShifts, "Meta", "UserAdjSBA_RGBShifts", 24, "string", 0, "B"},
    {TagItems::itemMetaSBA_RGBShifts, "Meta", "SBA_RGBShifts", 20, "string", 0, ""},
};

// A row gives the leading keys, the last key, groups of keys in rising order, and zero-based
// positions. Keys sort by character code, so capitals precede lower case: CXF is at 49,
// CalibrationDateTime at 50. A group states relative order, not adjacency: BRDFBToD3,
// BRDFColorimetricParam0 and BRDFDToB0 sit at 16, 17 and 21. Position is not the item's index:
// FotoStation's ThumbnailImage has index 0 but position 10. FotoStation needs no groups, because
// its leading keys already name all twelve items.
const Order kOrders[] = {
    {"IPTC", TagItems::allStreamsIPTC, {"ARMIdentifier", "ARMVersion", "ActionAdvised"}, "Writer-Editor",
     {{"ICC_Profile", "IPTC", "IPTCBitsPerSample"}, {"IPTCPixelWidth", "ImageOrientation"}, {"By-line", "By-lineTitle"},
      {"Sub-location", "SubFile"}}},
    {"ICC_Profile", TagItems::allStreamsICC_Profile, {"AToB0"}, "WCSProfiles",
     {{"BRDFBToD3", "BRDFColorimetricParam0", "BRDFDToB0"}, {"BlueMatrixColumn", "BlueTRC"},
      {"GreenTRC", "ICC_Profile", "Luminance"}, {"MToA0", "MToS3", "MakeAndModel"},
      {"PS2CRDVMSize", "PS2RenderingIntent", "PerceptualRenderingIntentGamut"}},
     {{"BToD3", 44}, {"BlueMatrixColumn", 45}, {"CXF", 49}, {"CalibrationDateTime", 50}, {"BRDFBToD3", 16},
      {"BRDFColorimetricParam0", 17}, {"BRDFDToB0", 21}, {"ICC_Profile", 112}}},
    {"MIE", TagItems::allStreamsMIE, {"Address"}, "UTMZone",
     {{"FNumber", "FirmwareVersion"}, {"ISO", "ISOSetting", "ImageNumber"}, {"MD5Digest", "MIEVersion", "Make"},
      {"URL", "UTMEasting"}},
     {{"RelatedAudioFileType", 94}, {"RelatedVideoFile", 95}}},
    {"Photoshop", TagItems::allStreamsPhotoshop, {"AlphaChannelsNames"}, "YResolution",
     {{"BW_HalftoningInfo", "BW_TransferFunc", "BackgroundColor"}, {"DisplayInfo", "DisplayedUnitsX"},
      {"EPSOptions", "EffectiveBW"}, {"HDRToningInfo", "HasRealMergedData"}, {"IPTCDigest", "ImageHeight"},
      {"LayerVisible", "LayersGroupInfo"}, {"PStringCaption", "PathSelectionState"},
      {"URL", "URL_List", "UnicodeAlphaNames"}, {"ColorSamplersResource", "ColorSamplersResource2"},
      {"PrintInfo", "PrintInfo2"}, {"Photoshop2ColorTable", "Photoshop2Info", "PhotoshopBGRThumbnail"}},
     {{"NumChannels", 63}}},
    {"Meta", TagItems::allStreamsMeta, {"BinaryXML"}, "WatermarkType",
     {{"IPMPControl", "ImagePrintStatus"}, {"MetaVersion", "MetadataNumber"},
      {"SBAInputImageColorspace", "SBA_RGBShifts", "SerialNumber"}, {"UUID-Unknown", "UserAdjSBA_RGBShifts"}},
     {{"BordersVersion", 5}, {"UUID-Unknown", 46}}},
    {"FotoStation", TagItems::allStreamsFotoStation,
     {"ColorPlanes", "CropBottom", "CropLeft", "CropRight", "CropRotation", "CropTop", "OriginalImageHeight",
      "OriginalImageWidth", "PreviewImage", "Rotation", "ThumbnailImage", "XYResolution"},
     "XYResolution", {}, {{"ThumbnailImage", 10}}},
    {"PhotoMechanic", TagItems::allStreamsPhotoMechanic, {"ColorClass", "ConstrainedCropHeight"}, "Tagged",
     {{"ConstrainedCropWidth", "CropBottom"}, {"Rating", "RawCropBottom"}}, {{"RawCropLeft", 14}}},
};

} // namespace

// The sizes repeat the whole-array item counts in kTotals, so adding or removing a catalogue item
// means changing the number both here and there, plus any position in kOrders that comes after it.
TEST(IptcIccPhotoshopStreams, ArraysAreWellFormed) {
    expectWellFormed("IPTC", TagItems::allStreamsIPTC, 116);
    // This is the full array, hence 191, the sum of the 50 and 141 items that kTotals describes
    // separately for its two parts.
    expectWellFormed("ICC_Profile", TagItems::allStreamsICC_Profile, 191);
    expectWellFormed("FotoStation", TagItems::allStreamsFotoStation, 12);
    expectWellFormed("PhotoMechanic", TagItems::allStreamsPhotoMechanic, 19);
    expectWellFormed("MIE", TagItems::allStreamsMIE, 127);
    expectWellFormed("Photoshop", TagItems::allStreamsPhotoshop, 107);
    expectWellFormed("Meta", TagItems::allStreamsMeta, 50);
}

// Counts catch a change to an item that kItems does not name: a type switched from string to
// int16u moves two type counts even though the size checked above stays the same.
TEST(IptcIccPhotoshopStreams, TotalsPerStream) {
    // Three of the rows visit the ICC_Profile array, so one wrong item there can fail both its
    // part and, if the number of items changed, the whole.
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// The rows are a selection from each stream, not a full listing, and lean towards unusual items:
// fixed counts, rare types, flag combinations and choice lists. Both MIE items with a fixed count
// are here, for example, ColorBalance with 3 and SensorSize with 2, which accounts for countFixed
// = 2 in kTotals.
TEST(IptcIccPhotoshopStreams, NamedItems) {
    // Choice texts are compared as text, so leading zeros and trailing blanks in a row matter:
    // "01" is not "1", and "div " needs its fourth character.
    for (const auto& item : kItems)
        expectItem(item);
}

// Order needs its own test because neither the totals nor the named items say where a key stands
// in its array. A switch to case-insensitive sorting would leave both unchanged, yet it would put
// BlueMatrixColumn, now at 45, ahead of BRDFBToD3, now at 16.
TEST(IptcIccPhotoshopStreams, ArrayOrder) {
    for (const auto& order : kOrders)
        expectOrder(order);
}

// Three ICC_Profile items take their choices from the same set of signatures. The test ties the
// other two to DeviceManufacturer first, then examines that one list in detail.
TEST(IptcIccPhotoshopStreams, ManufacturerSignaturesAreOneSharedListOfDistinctCodes) {
    const auto& signatures = TagItems::itemICC_ProfileDeviceManufacturer().choices;
    // Once these two comparisons hold, whatever is found about signatures below is true of
    // ProfileCMMType and ProfileCreator as well, so the later checks need not be repeated for
    // them.
    EXPECT_EQ(TagItems::itemICC_ProfileProfileCMMType().choices, signatures);
    EXPECT_EQ(TagItems::itemICC_ProfileProfileCreator().choices, signatures);
    // A wrong size ends the test here, since the counts that follow are exact and would only add
    // further failures. The same 274 stands in the DeviceManufacturer row of kItems and has to
    // change with it.
    ASSERT_EQ(signatures.size(), 274u);
    // A set drops repeats, so it keeps all 274 entries only if no two codes are equal. The
    // comparison is case-sensitive, which lets "MITS", "MITs" and "Mits" count as three.
    EXPECT_EQ(std::set<std::string>(signatures.begin(), signatures.end()).size(), 274u);
    std::size_t fourCharacters = 0, endInBlank = 0;
    for (const auto& code : signatures) {
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        fourCharacters += code.size() == 4;
        // The length test must come first: it short-circuits, so back() is never called on an
        // empty string, where its behaviour is undefined. A code padded with two blanks, such as
        // "DS  ", still adds only 1.
        endInBlank += code.size() == 4 && code.back() == ' ';
    }
    // One fewer than the list size, so exactly one entry has some other length. Trimming blanks
    // anywhere on the way into the catalogue would lower this number, as "ADI " would shrink to
    // three characters.
    EXPECT_EQ(fourCharacters, 273u);
    // These 55 are among the 273 above, because only four-character codes are counted. The blank
    // belongs to the code and is not layout.
    EXPECT_EQ(endInBlank, 55u);
    // The samples are codes that a clean-up step would damage: some differ only in case, such as
    // "SDP ", "Sdp " and "sdp ", some end in blanks, and some contain an ampersand or a hyphen.
    // The lookup compares text exactly, and the missing code is printed on failure.
    for (const char* code : {"ADI ", "DS  ", "ds  ", "SDP ", "Sdp ", "sdp ", "MITS", "MITs", "Mits", "APPL", "appl",
                             "AT&T", "C-IT", "DL&C"})
        EXPECT_NE(std::find(signatures.begin(), signatures.end(), code), signatures.end()) << code;
}

// Both streams have an item with the key "Rotation", so a key identifies an item only together
// with its stream. Code that looked items up by key alone would confuse the two.
TEST(IptcIccPhotoshopStreams, KeysSharedByFotoStationAndPhotoMechanicAreDistinctItems) {
    // The items differ in more than their stream: in kItems the PhotoMechanic one has the choices
    // "0" to "3", while the FotoStation one lists none.
    EXPECT_FALSE(TagItems::itemFotoStationRotation() == TagItems::itemPhotoMechanicRotation());
    // Each index counts within its own stream, so these values match the Rotation rows in kItems
    // and must be changed together with them.
    EXPECT_EQ(TagItems::itemFotoStationRotation().index, 6);
    EXPECT_EQ(TagItems::itemPhotoMechanicRotation().index, 7);
}
