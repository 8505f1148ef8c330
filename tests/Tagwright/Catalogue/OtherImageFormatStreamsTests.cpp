// The catalogue streams of the other image formats: DjVu, PostScript, SVG, FlashPix, raw and HDR formats.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/DjVuAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/FITSAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/FlashPixAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/GIMPAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/ISOAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/LytroAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MIFFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/OpenEXRAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PICTAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PSPAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PhotoCDAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PostScriptAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RAFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RadianceAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RawzorAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RedAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/SVGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/SigmaRawAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/StimAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/DjVuItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FITSItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FlashPixItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/GIMPItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ISOItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/LytroItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MIFFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/OpenEXRItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PICTItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PSPItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PhotoCDItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PostScriptItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RAFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RadianceItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RawzorItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RedItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SVGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SigmaRawItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/StimItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

// Lists the size expected of each of the nineteen arrays. The same numbers appear again as items
// in kOtherImageFormatTotals, where FlashPix's 198 is split into two halves of 99. When a stream
// gains or loses an item, both tables have to change, and so may the indexes and positions in the
// two tables after them.
constexpr Stream kOtherImageFormatStreams[] = {
    {"DjVu", TagItems::allStreamsDjVu, 40},
    {"PostScript", TagItems::allStreamsPostScript, 24},
    {"SVG", TagItems::allStreamsSVG, 5},
    {"FlashPix", TagItems::allStreamsFlashPix, 198},
    {"SigmaRaw", TagItems::allStreamsSigmaRaw, 61},
    {"Lytro", TagItems::allStreamsLytro, 24},
    {"Rawzor", TagItems::allStreamsRawzor, 5},
    {"RAF", TagItems::allStreamsRAF, 31},
    {"Red", TagItems::allStreamsRed, 43},
    {"MIFF", TagItems::allStreamsMIFF, 29},
    {"GIMP", TagItems::allStreamsGIMP, 11},
    {"PSP", TagItems::allStreamsPSP, 17},
    {"PICT", TagItems::allStreamsPICT, 21},
    {"OpenEXR", TagItems::allStreamsOpenEXR, 41},
    {"Radiance", TagItems::allStreamsRadiance, 11},
    {"FITS", TagItems::allStreamsFITS, 14},
    {"PhotoCD", TagItems::allStreamsPhotoCD, 27},
    {"ISO", TagItems::allStreamsISO, 22},
    {"Stim", TagItems::allStreamsStim, 28},
};

// There is one row per stream except for FlashPix, which is cut into 0 to 98 and 99 to 197. In
// each half the type counts add up to 99. Some totals can be traced to rows of
// kOtherImageFormatItems. Red's three fixed counts are FrameRate with 3, OriginalFileName with 32
// and RedcodeVersion with 1, so a count of 1 is fixed as well. Lytro's two binary items are
// JSONMetadata and EmbeddedImage, and JSONMetadata is also its one list. Changing the count or
// flags of such an item means changing the total too.
constexpr Totals kOtherImageFormatTotals[] = {
    {.stream = "DjVu",
     .array = TagItems::allStreamsDjVu,
     .items = 40,
     .lists = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0},
    {.stream = "PostScript",
     .array = TagItems::allStreamsPostScript,
     .items = 24,
     .lists = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0},
    {.stream = "SVG",
     .array = TagItems::allStreamsSVG,
     .items = 5,
     .lists = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0},
    {.stream = "FlashPix",
     .array = TagItems::allStreamsFlashPix,
     .items = 99,
     .types = {{"string", 86}, {"int32u", 10}, {"int16u", 2}, {"int32s", 1}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 12,
     .countZero = 99,
     .firstIndex = 0,
     .lastIndex = 98},
    {.stream = "FlashPix",
     .array = TagItems::allStreamsFlashPix,
     .items = 99,
     .types = {{"string", 88}, {"int16u", 7}, {"int32u", 4}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 7,
     .unsafe = 0,
     .withChoices = 18,
     .countZero = 99,
     .firstIndex = 99,
     .lastIndex = 197},
    {.stream = "SigmaRaw",
     .array = TagItems::allStreamsSigmaRaw,
     .items = 61,
     .lists = 0,
     .binary = 2,
     .countFixed = 2},
    {.stream = "Lytro",
     .array = TagItems::allStreamsLytro,
     .items = 24,
     .types = {{"string", 24}},
     .lists = 1,
     .binary = 2,
     .withChoices = 1},
    {.stream = "Rawzor",
     .array = TagItems::allStreamsRawzor,
     .items = 5,
     .types = {{"string", 5}},
     .lists = 0,
     .binary = 0},
    {.stream = "RAF",
     .array = TagItems::allStreamsRAF,
     .items = 31,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0},
    {.stream = "Red",
     .array = TagItems::allStreamsRed,
     .items = 43,
     .types = {{"string", 40}, {"int32s", 2}, {"float", 1}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countFixed = 3},
    {.stream = "MIFF",
     .array = TagItems::allStreamsMIFF,
     .items = 29,
     .types = {{"string", 29}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 29},
    {.stream = "GIMP", .array = TagItems::allStreamsGIMP, .items = 11, .withChoices = 4},
    {.stream = "PSP", .array = TagItems::allStreamsPSP, .items = 17, .withChoices = 3},
    {.stream = "PICT", .array = TagItems::allStreamsPICT, .items = 21, .withChoices = 0, .countFixed = 8},
    {.stream = "OpenEXR",
     .array = TagItems::allStreamsOpenEXR,
     .items = 41,
     .types = {{"string", 41}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 4,
     .countZero = 41},
    {.stream = "Radiance",
     .array = TagItems::allStreamsRadiance,
     .items = 11,
     .types = {{"string", 11}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 1,
     .countZero = 11},
    {.stream = "FITS",
     .array = TagItems::allStreamsFITS,
     .items = 14,
     .types = {{"string", 14}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 14},
    {.stream = "PhotoCD",
     .array = TagItems::allStreamsPhotoCD,
     .items = 27,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0},
    {.stream = "ISO",
     .array = TagItems::allStreamsISO,
     .items = 22,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0},
    {.stream = "Stim",
     .array = TagItems::allStreamsStim,
     .items = 28,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0},
};

// Accessor names join stream and key, which doubles a word in itemDjVuDjVuVersion and
// itemSVGSVGVersion; the keys are just DjVuVersion and SVGVersion. A hyphen in a key becomes an
// underscore in the accessor, as in Storage-StreamPathname, so the key text is the exact form.
// Choices are given in stored order, and a number after them is the length of a longer list, such
// as 152 for CodePage. Keys that look alike are separate items: ImageBoardID and ImagerBoardID
// have indexes 47 and 48, and RAF has both GRB and GRGB levels.
constexpr Item kOtherImageFormatItems[] = {
    {TagItems::itemDjVuDjVuVersion, "DjVu", "DjVuVersion", 3, "int8u", 2, ""},
    {TagItems::itemDjVuURL, "DjVu", "URL", 37, "string", 0, ""},
    {TagItems::itemDjVuEPrint, "DjVu", "EPrint", 23, "string", 0, ""},
    {TagItems::itemDjVuEdition, "DjVu", "Edition", 22, "string", 0, ""},
    {TagItems::itemDjVuOrientation, "DjVu", "Orientation", 6, "int8u", 0, "", {"1", "2", "5", "6"}},
    {TagItems::itemDjVuSubfileType,
     "DjVu",
     "SubfileType",
     0,
     "string",
     4,
     "",
     {"BM44", "DJVI", "DJVM", "DJVU", "PM44", "THUM"}},
    {TagItems::itemDjVuImageWidth, "DjVu", "ImageWidth", 1, "int16u", 0, ""},
    {TagItems::itemDjVuKey, "DjVu", "Key", 27, "string", 0, ""},
    {TagItems::itemPostScriptFor, "PostScript", "For", 14, "string", 0, "W"},
    {TagItems::itemPostScriptAIRulerUnits,
     "PostScript",
     "AIRulerUnits",
     4,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "6"}},
    {TagItems::itemPostScriptAIColorModel, "PostScript", "AIColorModel", 7, "string", 0, "", {"1", "2"}},
    {TagItems::itemPostScriptAITargetResolution, "PostScript", "AITargetResolution", 5, "string", 0, ""},
    {TagItems::itemPostScriptTIFFPreview, "PostScript", "TIFFPreview", 21, "string", 0, "B"},
    {TagItems::itemPostScriptCreateDate, "PostScript", "CreateDate", 11, "string", 0, "W"},
    {TagItems::itemPostScriptModifyDate, "PostScript", "ModifyDate", 17, "string", 0, "W"},
    {TagItems::itemSVGID, "SVG", "ID", 1, "string", 0, ""},
    {TagItems::itemSVGImageHeight, "SVG", "ImageHeight", 0, "string", 0, ""},
    {TagItems::itemSVGImageWidth, "SVG", "ImageWidth", 4, "string", 0, ""},
    {TagItems::itemSVGSVGVersion, "SVG", "SVGVersion", 3, "string", 0, ""},
    {TagItems::itemFlashPixCompObjUserTypeLen, "FlashPix", "CompObjUserTypeLen", 0, "int32u", 0, ""},
    {TagItems::itemFlashPixCompObjUserType, "FlashPix", "CompObjUserType", 1, "string", 0, ""},
    {TagItems::itemFlashPixStorage_StreamPathname, "FlashPix", "Storage-StreamPathname", 52, "string", 0, ""},
    {TagItems::itemFlashPixSubimageICC_Profile, "FlashPix", "SubimageICC_Profile", 77, "string", 0, ""},
    {TagItems::itemFlashPixFlashPixStreamPathname, "FlashPix", "FlashPixStreamPathname", 53, "string", 0, ""},
    {TagItems::itemFlashPixJPEGTables, "FlashPix", "JPEGTables", 78, "string", 0, "B"},
    {TagItems::itemFlashPixModifyDate, "FlashPix", "ModifyDate", 3, "int32s", 0, ""},
    {TagItems::itemFlashPixCreateDate, "FlashPix", "CreateDate", 2, "int32u", 0, ""},
    {TagItems::itemFlashPixDecimationMethod, "FlashPix", "DecimationMethod", 75, "string", 0, "", {"0", "8"}},
    {TagItems::itemFlashPixSubimageNumericalFormat,
     "FlashPix",
     "SubimageNumericalFormat",
     74,
     "string",
     0,
     "",
     {"17", "18", "19"}},
    {TagItems::itemFlashPixScaleCrop, "FlashPix", "ScaleCrop", 34, "string", 0, "", {"0", "1"}},
    {TagItems::itemFlashPixOpto_ElectricConvFactor, "FlashPix", "Opto-ElectricConvFactor", 128, "string", 0, ""},
    {TagItems::itemFlashPixTable0, "FlashPix", "Table0", 148, "string", 0, "B"},
    {TagItems::itemFlashPixWord97, "FlashPix", "Word97", 197, "int16u", 0, "", {"0", "1"}},
    {TagItems::itemFlashPixWords, "FlashPix", "Words", 7, "int32u", 0, ""},
    {TagItems::itemFlashPixCodePage,
     "FlashPix",
     "CodePage",
     165,
     "string",
     0,
     "",
     {"37", "437", "500", "708", "709", "710"},
     152},
    {TagItems::itemFlashPixPreviewImageWidth, "FlashPix", "PreviewImageWidth", 158, "int16u", 0, ""},
    {TagItems::itemFlashPixPreviewImageHeight, "FlashPix", "PreviewImageHeight", 159, "int16u", 0, ""},
    {TagItems::itemFlashPixFlash, "FlashPix", "Flash", 113, "string", 0, "", {"1", "2"}},
    {TagItems::itemSigmaRawFileVersion, "SigmaRaw", "FileVersion", 0, "int32u", 0, ""},
    {TagItems::itemSigmaRawAFArea, "SigmaRaw", "AFArea", 21, "string", 0, ""},
    {TagItems::itemSigmaRawX3FillLight, "SigmaRaw", "X3FillLight", 17, "float", 0, ""},
    {TagItems::itemSigmaRawFirmwareVersion, "SigmaRaw", "FirmwareVersion", 38, "string", 0, ""},
    {TagItems::itemSigmaRawLensType,
     "SigmaRaw",
     "LensType",
     53,
     "string",
     0,
     "",
     {"16", "16.1", "16.2", "22", "259", "260"},
     217},
    {TagItems::itemSigmaRawUnused, "SigmaRaw", "Unused", 7, "float", 0, ""},
    {TagItems::itemSigmaRawWhiteBalance, "SigmaRaw", "WhiteBalance", 5, "string", 32, ""},
    {TagItems::itemSigmaRawPreviewImage, "SigmaRaw", "PreviewImage", 18, "string", 0, "B"},
    {TagItems::itemSigmaRawImageBoardID, "SigmaRaw", "ImageBoardID", 47, "string", 0, ""},
    {TagItems::itemSigmaRawImagerBoardID, "SigmaRaw", "ImagerBoardID", 48, "string", 0, ""},
    {TagItems::itemLytroFirmwareVersion, "Lytro", "FirmwareVersion", 0, "string", 0, ""},
    {TagItems::itemLytroOrientation, "Lytro", "Orientation", 21, "string", 0, "", {"1"}},
    {TagItems::itemLytroJSONMetadata, "Lytro", "JSONMetadata", 22, "string", 0, "LB"},
    {TagItems::itemLytroEmbeddedImage, "Lytro", "EmbeddedImage", 18, "string", 0, "B"},
    {TagItems::itemRawzorRawzorCreatorVersion, "Rawzor", "RawzorCreatorVersion", 3, "string", 0, ""},
    {TagItems::itemRAFRawImageFullWidth, "RAF", "RawImageFullWidth", 0, "string", 0, ""},
    {TagItems::itemRAFBitsPerSample, "RAF", "BitsPerSample", 2, "string", 0, ""},
    {TagItems::itemRAFWB_GRBLevelsStandard, "RAF", "WB_GRBLevelsStandard", 7, "string", 0, ""},
    {TagItems::itemRAFWB_GRGBLevelsLivingRoomWarmWhiteFluor, "RAF", "WB_GRGBLevelsLivingRoomWarmWhiteFluor", 26,
     "int16u", 4, ""},
    {TagItems::itemRAFRawImageFullSize, "RAF", "RawImageFullSize", 12, "int16u", 2, ""},
    {TagItems::itemRAFWB_GRGBLevels, "RAF", "WB_GRGBLevels", 28, "int16u", 4, ""},
    {TagItems::itemRAFFujiLayout, "RAF", "FujiLayout", 17, "int8u", 0, ""},
    {TagItems::itemRAFXTransLayout, "RAF", "XTransLayout", 18, "int8u", 36, ""},
    {TagItems::itemRedStartEdgeCode, "Red", "StartEdgeCode", 0, "string", 0, ""},
    {TagItems::itemRedOtherDate1, "Red", "OtherDate1", 2, "string", 0, ""},
    {TagItems::itemRedImageWidth, "Red", "ImageWidth", 40, "int32s", 0, ""},
    {TagItems::itemRedFrameRate, "Red", "FrameRate", 42, "float", 3, ""},
    {TagItems::itemRedOriginalFrameRate, "Red", "OriginalFrameRate", 33, "string", 0, ""},
    {TagItems::itemRedOriginalFileName, "Red", "OriginalFileName", 21, "string", 32, ""},
    {TagItems::itemRedRedcodeVersion, "Red", "RedcodeVersion", 39, "string", 1, ""},
    {TagItems::itemMIFFID, "MIFF", "ID", 13, "string", 0, ""},
    {TagItems::itemMIFFColors, "MIFF", "Colors", 4, "string", 0, ""},
    {TagItems::itemMIFFColorSpace, "MIFF", "ColorSpace", 5, "string", 0, ""},
    {TagItems::itemMIFFImageWidth, "MIFF", "ImageWidth", 6, "string", 0, ""},
    {TagItems::itemMIFFImageHeight, "MIFF", "ImageHeight", 24, "string", 0, ""},
    {TagItems::itemMIFFCompression, "MIFF", "Compression", 7, "string", 0, ""},
    {TagItems::itemMIFFUnits, "MIFF", "Units", 27, "string", 0, ""},
    {TagItems::itemGIMPXCFVersion, "GIMP", "XCFVersion", 0, "string", 5, "", {"file", "v001", "v002"}},
    {TagItems::itemGIMPCompression, "GIMP", "Compression", 4, "int8u", 0, "", {"0", "1", "2", "3"}},
    {TagItems::itemGIMPUnits, "GIMP", "Units", 6, "int32u", 0, "", {"1", "2", "3", "4"}},
    {TagItems::itemGIMPImageWidth, "GIMP", "ImageWidth", 1, "int32u", 0, ""},
    {TagItems::itemPSPCompression, "PSP", "Compression", 12, "int16u", 0, "", {"0", "1", "2", "3"}},
    {TagItems::itemPSPCreatorAppID, "PSP", "CreatorAppID", 6, "int32u", 0, "", {"0", "1"}},
    {TagItems::itemPSPCreateDate, "PSP", "CreateDate", 1, "int32u", 0, ""},
    {TagItems::itemPSPCreatorAppVersion, "PSP", "CreatorAppVersion", 7, "int8u", 4, ""},
    {TagItems::itemPSPTitle, "PSP", "Title", 0, "string", 0, ""},
    {TagItems::itemPICTReserved, "PICT", "Reserved", 17, "int32s", 254, ""},
    {TagItems::itemPICTSpExtra, "PICT", "SpExtra", 4, "fixed32s", 0, ""},
    {TagItems::itemPICTHeaderOp, "PICT", "HeaderOp", 20, "int16u", 12, ""},
    {TagItems::itemPICTVersion, "PICT", "Version", 19, "int16u", 0, ""},
    {TagItems::itemOpenEXRFlags, "OpenEXR", "Flags", 0, "string", 0, "", {"512", "1024", "2048", "4096"}},
    {TagItems::itemOpenEXREXRVersion, "OpenEXR", "EXRVersion", 1, "string", 0, ""},
    {TagItems::itemOpenEXRAdoptedNeutral, "OpenEXR", "AdoptedNeutral", 2, "string", 0, ""},
    {TagItems::itemOpenEXRPixelAspectRatio, "OpenEXR", "PixelAspectRatio", 26, "string", 0, ""},
    {TagItems::itemOpenEXRCompression,
     "OpenEXR",
     "Compression",
     10,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemOpenEXRType, "OpenEXR", "Type", 33, "string", 0, ""},
    {TagItems::itemOpenEXRTimeZone, "OpenEXR", "TimeZone", 34, "string", 0, ""},
    {TagItems::itemRadiancePixelAspectRatio, "Radiance", "PixelAspectRatio", 7, "string", 0, ""},
    {TagItems::itemRadianceComment, "Radiance", "Comment", 1, "string", 0, ""},
    {TagItems::itemRadianceOrientation,
     "Radiance",
     "Orientation",
     2,
     "string",
     0,
     "",
     {"+X +Y", "+X -Y", "+Y +X", "+Y -X", "-X +Y", "-X -Y", "-Y +X", "-Y -X"}},
    {TagItems::itemFITSComment, "FITS", "Comment", 2, "string", 0, ""},
    {TagItems::itemFITSObservationDate, "FITS", "ObservationDate", 5, "string", 0, ""},
    {TagItems::itemFITSObject, "FITS", "Object", 8, "string", 0, ""},
    {TagItems::itemPhotoCDSpecificationVersion, "PhotoCD", "SpecificationVersion", 0, "int8u", 2, ""},
    {TagItems::itemPhotoCDAuthoringSoftwareRelease, "PhotoCD", "AuthoringSoftwareRelease", 1, "int8u", 2, ""},
    {TagItems::itemPhotoCDCopyrightFileName, "PhotoCD", "CopyrightFileName", 22, "string", 12, ""},
    {TagItems::itemPhotoCDSceneBalanceAlgorithmFilmID,
     "PhotoCD",
     "SceneBalanceAlgorithmFilmID",
     20,
     "int16u",
     0,
     "",
     {"1", "2", "3", "7", "9", "16"},
     219},
    {TagItems::itemPhotoCDCharacterEscapeSequence, "PhotoCD", "CharacterEscapeSequence", 15, "string", 32, "B"},
    {TagItems::itemPhotoCDHasSBA, "PhotoCD", "HasSBA", 17, "string", 3, ""},
    {TagItems::itemPhotoCDCopyrightStatus, "PhotoCD", "CopyrightStatus", 21, "int8u", 0, "", {"1", "255"}},
    {TagItems::itemISOBootSystem, "ISO", "BootSystem", 0, "string", 32, ""},
    {TagItems::itemISOCopyrightFileName, "ISO", "CopyrightFileName", 15, "string", 38, ""},
    {TagItems::itemISOVolumeSetName, "ISO", "VolumeSetName", 11, "string", 128, ""},
    {TagItems::itemISORootDirectoryCreateDate, "ISO", "RootDirectoryCreateDate", 10, "string", 7, ""},
    {TagItems::itemStimCropXCommonOffset, "Stim", "CropXCommonOffset", 0, "int16u", 0, "", {"0", "1"}},
    {TagItems::itemStimCropXOffset2, "Stim", "CropXOffset2", 4, "int32s", 0, ""},
    {TagItems::itemStimStimVersion, "Stim", "StimVersion", 10, "string", 0, ""},
    {TagItems::itemStimImageRotation, "Stim", "ImageRotation", 13, "string", 0, "", {"1"}},
    {TagItems::itemStimApplicationData, "Stim", "ApplicationData", 11, "string", 0, "B"},
    {TagItems::itemStimConvergenceBaseImage, "Stim", "ConvergenceBaseImage", 19, "string", 0, "", {"0", "1", "255"}},
    {TagItems::itemStimCropXSize, "Stim", "CropXSize", 15, "string", 0, ""},
};

// A run states relative order, not adjacency. FlashPix has CompObjUserType before
// CompObjUserTypeLen in one run and CompObjUserType before Company in another, and both keys
// cannot come directly after it. Positions count from zero: X3FillLight at 60 is the last of
// SigmaRaw's 61 items, although its index is 17, and FileVersion has index 0 but position 17.
// Capitals come before small letters, so ColorSpace at 4 precedes Colors at 5 in MIFF. Rawzor, PSP
// and Radiance have no row here and are covered by the other tables.
constexpr Order kOtherImageFormatOrders[] = {
    {"DjVu", TagItems::allStreamsDjVu, {}, "", {{"EPrint", "Edition"}, {"Key", "Keywords"}}},
    {"SVG", TagItems::allStreamsSVG, {"ID", "ImageHeight"}, ""},
    {"PostScript",
     TagItems::allStreamsPostScript,
     {},
     "",
     {},
     {{"AIColorModel", 1}, {"AITargetResolution", 7}, {"Author", 8}}},
    {"FlashPix",
     TagItems::allStreamsFlashPix,
     {},
     "Words",
     {{"CompObjUserType", "CompObjUserTypeLen"},
      {"CharCountWithSpaces", "Characters"},
      {"CompObjUserType", "Company"},
      {"MMClips", "Make", "Manager"},
      {"MaxJPEGTableIndex", "MaximumImageIndex"},
      {"CFAPattern", "CachedImageHeight"},
      {"FNumber", "FileSource"},
      {"ISO", "Identification"},
      {"NumChannels", "NumberOfResolutions"},
      {"ScanOperatorID", "ScanSoftware", "ScanSoftwareRevisionDate", "ScannerMake"},
      {"TransformModifyDate", "TransformNodeID", "TransformTitle", "TransformedImageTitle"},
      {"Table0", "Table1", "TableOffsets"},
      {"Word97", "Words"},
      {"OperationClassID", "OperationID", "OperationNumber"},
      {"PreviewImageHeight", "PreviewImageWidth"}}},
    {"SigmaRaw",
     TagItems::allStreamsSigmaRaw,
     {"AFArea"},
     "X3FillLight",
     {{"FNumber", "FileVersion", "FirmwareVersion"},
      {"ISO", "ImageBoardID", "ImageHeight", "ImageWidth", "ImagerBoardID"},
      {"AFArea", "AFInFocus", "ApertureDisplayed"},
      {"FlashTTLMode", "FlashType"},
      {"FocalLength", "FocalLengthIn35mmFormat"},
      {"Focus", "FocusMode"}},
     {{"FileVersion", 17}, {"X3FillLight", 60}}},
    {"Lytro", TagItems::allStreamsLytro, {}, "", {{"FNumber", "FirmwareVersion"}, {"ISO", "ImageLimitExposureBias"}}},
    {"RAF",
     TagItems::allStreamsRAF,
     {"BitsPerSample"},
     "",
     {{"WB_GRBLevels", "WB_GRBLevelsAuto", "WB_GRBLevelsStandard", "WB_GRGBLevels"}},
     {{"RawImageCropTopLeft", 7},
      {"RawImageCroppedSize", 8},
      {"RawImageFullWidth", 11},
      {"WB_GRBLevels", 17},
      {"WB_GRBLevelsAuto", 18},
      {"WB_GRBLevelsStandard", 19},
      {"WB_GRGBLevels", 20},
      {"WB_GRGBLevelsDayWhiteFluor", 23},
      {"WB_GRGBLevelsDaylight", 24},
      {"WB_GRGBLevelsDaylightFluor", 25}}},
    {"Red",
     TagItems::allStreamsRed,
     {},
     "",
     {},
     {{"FNumber", 8},
      {"Filter", 9},
      {"FirmwareVersion", 10},
      {"ISO", 14},
      {"ImageHeight", 15},
      {"ImageWidth", 16},
      {"OtherDate1", 23},
      {"OtherDate2", 24},
      {"OtherDate3", 25},
      {"RGBCurves", 26},
      {"RedcodeVersion", 27},
      {"StartEdgeCode", 33}}},
    {"MIFF", TagItems::allStreamsMIFF, {}, "", {}, {{"ColorSpace", 4}, {"Colors", 5}}},
    {"GIMP", TagItems::allStreamsGIMP, {}, "", {}, {{"XCFVersion", 8}}},
    {"PICT", TagItems::allStreamsPICT, {}, "VersionOp", {{"Version", "VersionOp"}}},
    {"OpenEXR",
     TagItems::allStreamsOpenEXR,
     {"AdoptedNeutral"},
     "",
     {{"TimeZone", "Type"}},
     {{"EXRVersion", 10}, {"EnvironmentMap", 11}, {"ExposureTime", 12}, {"Flags", 13}}},
    {"FITS",
     TagItems::allStreamsFITS,
     {},
     "",
     {{"Object", "ObservationDate", "ObservationDateEnd", "ObservationTime", "ObservationTimeEnd", "Observer"}}},
    {"PhotoCD", TagItems::allStreamsPhotoCD, {"AuthoringSoftwareRelease"}, "SpecificationVersion"},
    {"ISO", TagItems::allStreamsISO, {"AbstractFileName", "BibligraphicFileName", "BootIdentifier", "BootSystem"}, ""},
    {"Stim",
     TagItems::allStreamsStim,
     {},
     "",
     {{"CropXOffset", "CropXOffset2", "CropXSize", "CropXViewpointNumber", "CropXViewpointNumber2"}},
     {{"CropXCommonOffset", 6}}},
};

} // namespace

// Covers all nineteen arrays in one call. The later tests look at chosen items and totals, while
// this is where each array is tied to its full size.
TEST(OtherImageFormatStreams, ArraysAreWellFormed) {
    expectWellFormed(kOtherImageFormatStreams);
}

// Both FlashPix rows name the same accessor and differ in their index range, so a change to one
// FlashPix item should touch the numbers of one half only.
TEST(OtherImageFormatStreams, TotalsPerStream) {
    expectTotals(kOtherImageFormatTotals);
}

// Each of the nineteen streams has at least one row, though for Rawzor it is a single one. For
// FlashPix the rows include both ends of the index range, 0 and 197.
TEST(OtherImageFormatStreams, NamedItems) {
    expectItems(kOtherImageFormatItems);
}

// Order is checked by key. An item whose index changes while its key stays the same keeps its
// place here and shows up in the named items instead.
TEST(OtherImageFormatStreams, ArrayOrder) {
    expectOrders(kOtherImageFormatOrders);
}

// Choice lists do not share one order. Code pages, SigmaRaw lens types and PhotoCD films go by
// numeric value, while the drive and metering modes checked at the end go by text. Each pair is
// picked from places where a wrong sort could show, so one sorting rule applied to all the lists
// would fail here.
TEST(OtherImageFormatStreams, NumericChoicesKeepNumericOrder) {
    const auto& codePages = TagItems::itemFlashPixCodePage().choices;
    // The size must be right before the last five entries are copied, because end() - 5 is valid
    // only for a list of at least five.
    ASSERT_EQ(codePages.size(), 152u);
    EXPECT_EQ(std::vector<std::string>(codePages.end() - 5, codePages.end()),
              (std::vector<std::string>{"57009", "57010", "57011", "65000", "65001"}));
    // True only when both values are in the list and the first match of a comes ahead of the first
    // match of b. A missing value gives false, so each use below also proves that its two values
    // are present. The list is passed as an argument, which lets one lambda serve the different
    // items.
    auto before = [](const std::vector<std::string>& list, const char* a, const char* b) {
        auto first = std::find(list.begin(), list.end(), a), second = std::find(list.begin(), list.end(), b);
        return first != list.end() && second != list.end() && first < second;
    };
    // Text order would put "1026" first, since 1 comes before 9, so this holds only for a list
    // sorted by value.
    EXPECT_TRUE(before(codePages, "950", "1026"));
    // The same test one digit longer: as text, "10000" would precede "1361" because 0 comes before
    // 3 in the second place.
    EXPECT_TRUE(before(codePages, "1361", "10000"));
    const auto& lenses = TagItems::itemSigmaRawLensType().choices;
    // The change from three to four digits is where text and numeric order part, as "1024" would
    // come first in a text sort.
    EXPECT_TRUE(before(lenses, "848", "1024"));
    // Fractional values take their place among the whole ones: 16.2 comes after 16 and before 22,
    // not in a separate group at the end.
    EXPECT_TRUE(before(lenses, "16.2", "22"));
    const auto& films = TagItems::itemPhotoCDSceneBalanceAlgorithmFilmID().choices;
    // Calling back() on an empty vector is undefined, so an empty list has to end the test here.
    // The full length, 219, is checked through the item table.
    ASSERT_FALSE(films.empty());
    EXPECT_EQ(films.back(), "578");
    // Checks the step from two to three digits, where a text sort would put "101" ahead of "99".
    EXPECT_TRUE(before(films, "99", "101"));
    // This list is in text order, the reverse of the cases above: "10S" precedes "2S" because 1
    // comes before 2. Sorting by the leading number would put 2S first and fail.
    EXPECT_TRUE(before(TagItems::itemSigmaRawDriveMode().choices, "10S", "2S"));
    // Digits have lower character codes than letters, so the numeric mode precedes the lettered
    // one.
    EXPECT_TRUE(before(TagItems::itemSigmaRawMeteringMode().choices, "8", "A"));
}

TEST(OtherImageFormatStreams, KeysSharedBetweenStreamsAreSeparateItems) {
    // SigmaRaw and Lytro number their items independently, so the same key has index 38 in one and
    // 0 in the other.
    EXPECT_EQ(TagItems::itemSigmaRawFirmwareVersion().index, 38);
    EXPECT_EQ(TagItems::itemLytroFirmwareVersion().index, 0);
    // In the item table these two agree on key, type, count, flags and having no choices listed;
    // stream and index differ, with 26 for OpenEXR and 7 for Radiance. The check therefore shows
    // that equality takes in more than the key and the value's form. Writing it as EXPECT_FALSE
    // around == asks only for the items' equality operator.
    EXPECT_FALSE(TagItems::itemOpenEXRPixelAspectRatio() == TagItems::itemRadiancePixelAspectRatio());
    // Here the shared key differs in its fixed count, 12 for PhotoCD and 38 for ISO, so a length
    // taken from one stream must not be applied to the other.
    EXPECT_EQ(TagItems::itemPhotoCDCopyrightFileName().count, 12);
    EXPECT_EQ(TagItems::itemISOCopyrightFileName().count, 38);
}

// Checks the whole lens list, where the numeric-choices test above compares only two pairs from
// it. The steps narrow down a failure: first the size, then the last five values, then the
// fractional ones, and at the end the order of all neighbours.
TEST(OtherImageFormatStreams, SigmaRawLensTypesStandInNumericOrder) {
    const auto& lenses = TagItems::itemSigmaRawLensType().choices;
    // Guards the end() - 5 below and matches the 217 given for this item in the table of named
    // items.
    ASSERT_EQ(lenses.size(), 217u);
    EXPECT_EQ(std::vector<std::string>(lenses.end() - 5, lenses.end()),
              (std::vector<std::string>{"24620", "32773", "32777", "35072", "41216"}));
    // Collects the texts that contain a dot, in the order in which they are stored. Whole numbers
    // such as "16" are left out, so the result depends only on the fractional entries and their
    // order.
    std::vector<std::string> fractions;
    for (const auto& lens : lenses)
        if (lens.find('.') != std::string::npos)
            fractions.push_back(lens);
    // Comparing with the full list of thirteen proves that none is missing, added or moved. It
    // also fixes the spelling, since the comparison is by text and "16.10" would not equal "16.1".
    EXPECT_EQ(fractions, (std::vector<std::string>{"16.1", "16.2", "297.1", "297.2", "305.1", "305.2", "305.3", "325.1",
                                                   "325.2", "325.3", "338.1", "338.2", "338.3"}));
    // The comparator turns both texts into numbers, because the default string order would reject
    // "848" before "1024". With it, 16, 16.1, 16.2 and 22 rise as they should. std::is_sorted
    // looks for a neighbour that is less than the one before it, so equal values would pass. Each
    // text must start with a number, as std::stod throws on anything else.
    EXPECT_TRUE(std::is_sorted(lenses.begin(), lenses.end(),
                               [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); }));
}

} // namespace catalogue
