// The maker-note streams of consumer cameras and phones: Apple, Samsung, Ricoh, Casio, Sanyo, GE, HP, JVC,
// KyoceraRaw, Motorola and Nintendo.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/AppleAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/CasioAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/GEAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/HPAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/JVCAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/KyoceraRawAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MotorolaAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/NintendoAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RicohAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/SamsungAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/SanyoAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/AppleItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/CasioItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/GEItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/HPItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/JVCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/KyoceraRawItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MotorolaItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/NintendoItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RicohItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SamsungItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/SanyoItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace catalogue {

namespace {

// Compares the generated tag tables of eleven maker-note streams with facts written out in
// constant tables. Each row holds a stream or item function uncalled, next to the values expected
// of what it returns, and most tests just pass one whole table to the matching helper from
// StreamFacts.hpp. The last test instead calls item functions itself and looks into their choice
// lists. The same facts recur across tables, so a change to one tag can touch its stream's size,
// its totals or layout, its own row and the array order. The tests write no shared state, so they
// can run in any order.
constexpr Totals kConsumerMakerTotals[] = {
    {.stream = "Apple",
     .array = TagItems::allStreamsApple,
     .items = 37,
     .types = {{"int32s", 16}, {"string", 15}, {"rational64s", 6}},
     .lists = 0,
     .writable = 28,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 5,
     .countFixed = 2},
    {.stream = "Samsung", .array = TagItems::allStreamsSamsung, .items = 123, .withChoices = 13},
    {.stream = "GE", .array = TagItems::allStreamsGE, .items = 3, .writable = 3},
    {.stream = "HP", .array = TagItems::allStreamsHP, .items = 9, .writable = 0, .binary = 0, .countFixed = 2},
    {.stream = "JVC",
     .array = TagItems::allStreamsJVC,
     .items = 3,
     .types = {{"string", 3}},
     .writable = 0,
     .withChoices = 1},
    {.stream = "KyoceraRaw",
     .array = TagItems::allStreamsKyoceraRaw,
     .items = 11,
     .types = {{"int32u", 6}, {"string", 5}},
     .writable = 0,
     .withChoices = 1,
     .countFixed = 6},
    {.stream = "Motorola",
     .array = TagItems::allStreamsMotorola,
     .items = 6,
     .types = {{"string", 6}},
     .writable = 6,
     .withChoices = 0,
     .countZero = 6},
    {.stream = "Nintendo", .array = TagItems::allStreamsNintendo, .items = 5, .writable = 5},
};

// Each row gives the stream, its array function and three index maps: value types, counts and
// flags. The numbers are item indexes, not array positions, and ranges include both ends. The
// fallback clause, such as "every other index", takes whatever the map leaves unnamed, so a new
// item lands there unless it is listed. Samsung's writable exceptions 0-7, 12, 24-72 and 122 make
// 8 + 1 + 49 + 1 = 59 items, which leaves 64 of its 123 writable.
constexpr Layout kConsumerMakerLayouts[] = {
    {"Samsung", TagItems::allStreamsSamsung,
     "int32u: 2, 3, 11, 14, 15, 52-55, 73, 74, 80, 84, 91, 94-100, 107-112; float: 8; rational64u: 9; "
     "rational64s: 10, 16-18, 81; int16u: 19-23, 75, 76, 83, 88, 92, 93, 115-118; int32s: 101-106, "
     "113, 114, 119-121; string: every other index",
     "64: 1; 32: 6, 7, 12; 8: 13, 91, 114, 119-121; 2: 75, 107, 108; 11: 95; 4: 96-99, 101, 105, 106; "
     "9: 102-104; 23: 109-112; 12: 113; 22: 115; 15: 116-118; 0: every other item",
     "isWritable: every item except 0-7, 12, 24-72, 122; isList: none; isFlatten: none; isBinary: 56, "
     "57, 59, 61, 64, 66, 69, 70, 72; isUnsafe: 95"},
    {"Ricoh", TagItems::allStreamsRicoh,
     "string: 0-2, 13, 14, 26-29, 64-72, 75-77; int8u: 3, 17, 21, 24; int32s: 20, 22, 23, 25, 41; "
     "rational64s: 37, 38, 73; int32u: 44, 52-55, 57, 58, 60-63; rational64u: 59, 74; "
     "int16u: every other index",
     "2: 4, 73; 4: 5-12; 12: 13, 14; 7: 17; 16: 28, 29, 64-67; 20: 68, 69; 0: every other item",
     "isWritable: every item except 0-2, 70-72, 77; isList: none; isFlatten: none; isBinary: 1; "
     "isUnsafe: none"},
    {"Casio", TagItems::allStreamsCasio,
     "string: 0, 26, 32-35, 42, 47, 50; int8u: 1, 13, 30, 31, 46, 64; int32u: 19, 21, 37, 38; "
     "rational64u: 41; int16u: every other index",
     "2: 2, 36, 43, 57; 4: 3-12, 44; 18: 26; 20: 32; 7: 33; 9: 34, 35; 3: 46, 64; 0: every other item",
     "isWritable: every item except 0, 30-35, 44; isList: none; isFlatten: none; isBinary: none; "
     "isUnsafe: none"},
    {"Sanyo", TagItems::allStreamsSanyo,
     "int32u: 0, 1, 4, 8, 9, 11, 13, 37-40; string: 2, 3, 10, 12, 17-19, 36; float: 5, 6; "
     "rational64u: 16, 33; int16u: every other index",
     "4: 1; 24: 2; 8: 3; 32: 10; 3: 13; 0: every other item",
     "isWritable: every item except 2-10, 37-40; isList: none; isFlatten: none; isBinary: 36; "
     "isUnsafe: none"},
};

// A row holds the item function, stream, key, index, value type, count, flags and, where the item
// has them, its choices. The flag letters match the layout table: W is writable, B binary and U
// unsafe, so "WU" on index 95 agrees with Samsung's "isUnsafe: 95". A number after the choices is
// the full length of a list of which just the first entries are written: MCCData shows six of 226.
// Without that number the list is complete, as with the 13 entries of PictureWizardMode. Rows need
// not follow index order.
constexpr Item kConsumerMakerItems[] = {
    {TagItems::itemAppleAEAverage, "Apple", "AEAverage", 4, "int32s", 0, "W"},
    {TagItems::itemAppleSignalToNoiseRatioType, "Apple", "SignalToNoiseRatioType", 21, "int32s", 0, "W"},
    {TagItems::itemAppleAccelerationVector, "Apple", "AccelerationVector", 6, "rational64s", 3, "W"},
    {TagItems::itemAppleImageCaptureReqestID, "Apple", "ImageCaptureReqestID", 18, "string", 0, "W"},
    {TagItems::itemAppleRunTimeFlags, "Apple", "RunTimeFlags", 34, "string", 0, "", {"1", "2", "4", "8", "16"}},
    {TagItems::itemAppleHDRImageType, "Apple", "HDRImageType", 7, "int32s", 0, "W", {"3", "4"}},
    {TagItems::itemAppleFocusDistanceRange, "Apple", "FocusDistanceRange", 9, "rational64s", 2, "W"},
    {TagItems::itemAppleHDRGain, "Apple", "HDRGain", 24, "rational64s", 0, "W"},
    {TagItems::itemAppleAEMatrix, "Apple", "AEMatrix", 1, "string", 0, ""},
    {TagItems::itemAppleBurstUUID, "Apple", "BurstUUID", 8, "string", 0, "W"},
    {TagItems::itemAppleAEStable, "Apple", "AEStable", 2, "int32s", 0, "W", {"0", "1"}},
    {TagItems::itemSamsungBeautyColorLevel, "Samsung", "BeautyColorLevel", 24, "string", 0, ""},
    {TagItems::itemSamsungZoomStrength, "Samsung", "ZoomStrength", 51, "string", 0, ""},
    {TagItems::itemSamsungUniqueID, "Samsung", "UniqueID", 0, "string", 0, ""},
    {TagItems::itemSamsungThumbnailImage, "Samsung", "ThumbnailImage", 122, "string", 0, ""},
    {TagItems::itemSamsungSamsung_Type2_0xa055, "Samsung", "Samsung_Type2_0xa055", 119, "int32s", 8, "W"},
    {TagItems::itemSamsungSamsungModelID,
     "Samsung",
     "SamsungModelID",
     74,
     "int32u",
     0,
     "W",
     {"16781340", "16781862", "16781875", "16781876", "16782092", "16782119"},
     42},
    {TagItems::itemSamsungSegHeight, "Samsung", "SegHeight", 46, "string", 0, ""},
    {TagItems::itemSamsungPictureWizardMode,
     "Samsung",
     "PictureWizardMode",
     19,
     "int16u",
     0,
     "W",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "255"}},
    {TagItems::itemSamsungDeviceType,
     "Samsung",
     "DeviceType",
     73,
     "int32u",
     0,
     "W",
     {"4096", "8192", "12288", "73728", "3145728"}},
    {TagItems::itemSamsungSmartAlbumColor,
     "Samsung",
     "SmartAlbumColor",
     75,
     "int16u",
     2,
     "W",
     {"0", "0 0", "1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemSamsungEncryptionKey, "Samsung", "EncryptionKey", 95, "int32u", 11, "WU"},
    {TagItems::itemSamsungMCCData,
     "Samsung",
     "MCCData",
     68,
     "string",
     0,
     "",
     {"202", "204", "206", "208", "212", "213"},
     226},
    {TagItems::itemSamsungEmbeddedImage, "Samsung", "EmbeddedImage", 56, "string", 0, "B"},
    {TagItems::itemSamsungRawDataByteOrder, "Samsung", "RawDataByteOrder", 79, "string", 0, "W", {"0", "1"}},
    {TagItems::itemSamsungFNumber, "Samsung", "FNumber", 9, "rational64u", 0, "W"},
    {TagItems::itemSamsungExposureTime, "Samsung", "ExposureTime", 8, "float", 0, "W"},
    {TagItems::itemRicohRicohImageWidth, "Ricoh", "RicohImageWidth", 15, "int16u", 0, "W"},
    {TagItems::itemRicohRicohImageHeight, "Ricoh", "RicohImageHeight", 16, "int16u", 0, "W"},
    {TagItems::itemRicohThumbnailImage, "Ricoh", "ThumbnailImage", 1, "string", 0, "B"},
    {TagItems::itemRicohWhiteBalance,
     "Ricoh",
     "WhiteBalance",
     23,
     "int32s",
     0,
     "W",
     {"0", "1", "10", "11", "12", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {TagItems::itemRicohISOSetting,
     "Ricoh",
     "ISOSetting",
     24,
     "int8u",
     0,
     "W",
     {"0", "1", "2", "4", "6", "7", "8", "9", "10", "11"}},
    {TagItems::itemRicohManualFlashOutput,
     "Ricoh",
     "ManualFlashOutput",
     38,
     "rational64s",
     0,
     "W",
     {"-288", "-240", "-216", "-192", "-168", "-144", "-120", "-96", "-72", "-48", "-24", "0"}},
    {TagItems::itemRicohContrast, "Ricoh", "Contrast", 44, "int32u", 0, "W", {"2147483647"}},
    {TagItems::itemRicohRicohModel, "Ricoh", "RicohModel", 76, "string", 0, "W"},
    {TagItems::itemRicohRicohMake, "Ricoh", "RicohMake", 77, "string", 0, ""},
    {TagItems::itemRicohRicohDate, "Ricoh", "RicohDate", 17, "int8u", 7, "W"},
    {TagItems::itemRicohFace1Position, "Ricoh", "Face1Position", 5, "int16u", 4, "W"},
    {TagItems::itemRicohRicohRDC2, "Ricoh", "RicohRDC2", 0, "string", 0, ""},
    {TagItems::itemRicohAFAreaMode, "Ricoh", "AFAreaMode", 56, "int16u", 0, "W", {"0", "2"}},
    {TagItems::itemRicohWideAdapter, "Ricoh", "WideAdapter", 47, "int16u", 0, "W", {"0", "2"}},
    {TagItems::itemCasioAFMode, "Casio", "AFMode", 53, "int16u", 0, "W", {"0", "1", "2", "3", "4", "5"}},
    {TagItems::itemCasioWhiteBalanceBias, "Casio", "WhiteBalanceBias", 43, "int16u", 2, "W"},
    {TagItems::itemCasioSoftware, "Casio", "Software", 0, "string", 0, ""},
    {TagItems::itemCasioFace10Position, "Casio", "Face10Position", 12, "int16u", 4, "W"},
    {TagItems::itemCasioBestShotMode,
     "Casio",
     "BestShotMode",
     51,
     "int16u",
     0,
     "W",
     {"0", "1", "10", "11", "12", "13"},
     45},
    {TagItems::itemCasioFlashIntensity,
     "Casio",
     "FlashIntensity",
     18,
     "int16u",
     0,
     "W",
     {"1", "11", "12", "13", "14", "15", "2", "3"}},
    {TagItems::itemCasioImageStabilization,
     "Casio",
     "ImageStabilization",
     58,
     "int16u",
     0,
     "W",
     {"0", "1", "2", "3", "0 0", "0 1", "0 3", "2 1", "2 3", "16 0", "18 0", "20 0"}},
    {TagItems::itemCasioSpecialEffectMode,
     "Casio",
     "SpecialEffectMode",
     46,
     "int8u",
     3,
     "W",
     {"0 0 0", "1 0 0", "2 0 0", "3 0 0"}},
    {TagItems::itemCasioCasioQuality, "Casio", "CasioQuality", 30, "int8u", 0, "", {"1", "2", "3", "4"}},
    {TagItems::itemCasioQuality, "Casio", "Quality", 15, "int16u", 0, "W", {"1", "2", "3"}},
    {TagItems::itemCasioAFPointPosition, "Casio", "AFPointPosition", 44, "int16u", 4, ""},
    {TagItems::itemCasioPreviewImage, "Casio", "PreviewImage", 42, "string", 0, "W"},
    {TagItems::itemCasioFocalLength, "Casio", "FocalLength", 41, "rational64u", 0, "W"},
    {TagItems::itemSanyoCameraID, "Sanyo", "CameraID", 19, "string", 0, "W"},
    {TagItems::itemSanyoWideRange, "Sanyo", "WideRange", 21, "int16u", 0, "W", {"0", "1"}},
    {TagItems::itemSanyoSanyoQuality,
     "Sanyo",
     "SanyoQuality",
     14,
     "int16u",
     0,
     "W",
     {"0", "1", "2", "3", "4", "5"},
     24},
    {TagItems::itemSanyoDataDump, "Sanyo", "DataDump", 36, "string", 0, "WB"},
    {TagItems::itemSanyoMake, "Sanyo", "Make", 2, "string", 24, ""},
    {TagItems::itemSanyoModel, "Sanyo", "Model", 3, "string", 8, ""},
    {TagItems::itemSanyoSoftware, "Sanyo", "Software", 10, "string", 32, ""},
    {TagItems::itemSanyoSoftwareVersion, "Sanyo", "SoftwareVersion", 17, "string", 0, "W"},
    {TagItems::itemSanyoSpecialMode, "Sanyo", "SpecialMode", 13, "int32u", 3, "W"},
    {TagItems::itemSanyoFacePosition, "Sanyo", "FacePosition", 1, "int32u", 4, "W"},
    {TagItems::itemSanyoSanyoThumbnail, "Sanyo", "SanyoThumbnail", 12, "string", 0, "W"},
    {TagItems::itemGEGEMake, "GE", "GEMake", 2, "string", 0, "W"},
    {TagItems::itemGEGEModel, "GE", "GEModel", 1, "string", 0, "W"},
    {TagItems::itemGEMacro, "GE", "Macro", 0, "int16u", 0, "W", {"0", "1"}},
    {TagItems::itemHPCameraDateTime, "HP", "CameraDateTime", 6, "string", 20, ""},
    {TagItems::itemHPExposureTime, "HP", "ExposureTime", 5, "int32u", 0, ""},
    {TagItems::itemHPFNumber, "HP", "FNumber", 8, "int16u", 0, ""},
    {TagItems::itemHPFirmwareVersion, "HP", "FirmwareVersion", 1, "string", 0, ""},
    {TagItems::itemHPISO, "HP", "ISO", 7, "int16u", 0, ""},
    {TagItems::itemHPLensShading, "HP", "LensShading", 2, "string", 0, ""},
    {TagItems::itemHPMaxAperture, "HP", "MaxAperture", 4, "int16u", 0, ""},
    {TagItems::itemHPPreviewImage, "HP", "PreviewImage", 3, "string", 0, ""},
    {TagItems::itemHPSerialNumber, "HP", "SerialNumber", 0, "string", 26, ""},
    {TagItems::itemJVCCPUVersions, "JVC", "CPUVersions", 0, "string", 0, ""},
    {TagItems::itemJVCMakerNoteVersion, "JVC", "MakerNoteVersion", 2, "string", 0, ""},
    {TagItems::itemJVCQuality, "JVC", "Quality", 1, "string", 0, "", {"0", "1", "2", "FINE", "STD", "STND"}},
    {TagItems::itemKyoceraRawDateTimeOriginal, "KyoceraRaw", "DateTimeOriginal", 3, "string", 20, ""},
    {TagItems::itemKyoceraRawExposureTime, "KyoceraRaw", "ExposureTime", 5, "int32u", 0, ""},
    {TagItems::itemKyoceraRawFNumber, "KyoceraRaw", "FNumber", 7, "int32u", 0, ""},
    {TagItems::itemKyoceraRawFirmwareVersion, "KyoceraRaw", "FirmwareVersion", 0, "string", 10, ""},
    {TagItems::itemKyoceraRawFocalLength, "KyoceraRaw", "FocalLength", 9, "int32u", 0, ""},
    {TagItems::itemKyoceraRawISO,
     "KyoceraRaw",
     "ISO",
     4,
     "int32u",
     0,
     "",
     {"7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19"}},
    {TagItems::itemKyoceraRawLens, "KyoceraRaw", "Lens", 10, "string", 32, ""},
    {TagItems::itemKyoceraRawMake, "KyoceraRaw", "Make", 2, "string", 7, ""},
    {TagItems::itemKyoceraRawMaxAperture, "KyoceraRaw", "MaxAperture", 8, "int32u", 0, ""},
    {TagItems::itemKyoceraRawModel, "KyoceraRaw", "Model", 1, "string", 12, ""},
    {TagItems::itemKyoceraRawWB_RGGBLevels, "KyoceraRaw", "WB_RGGBLevels", 6, "int32u", 4, ""},
    {TagItems::itemMotorolaBuildNumber, "Motorola", "BuildNumber", 0, "string", 0, "W"},
    {TagItems::itemMotorolaCustomRendered, "Motorola", "CustomRendered", 2, "string", 0, "W"},
    {TagItems::itemMotorolaDriveMode, "Motorola", "DriveMode", 3, "string", 0, "W"},
    {TagItems::itemMotorolaManufactureDate, "Motorola", "ManufactureDate", 5, "string", 0, "W"},
    {TagItems::itemMotorolaSensor, "Motorola", "Sensor", 4, "string", 0, "W"},
    {TagItems::itemMotorolaSerialNumber, "Motorola", "SerialNumber", 1, "string", 0, "W"},
    {TagItems::itemNintendoCategory, "Nintendo", "Category", 4, "int16u", 0, "W", {"0", "4096", "8192", "16384"}},
    {TagItems::itemNintendoInternalSerialNumber, "Nintendo", "InternalSerialNumber", 2, "string", 4, "W"},
    {TagItems::itemNintendoModelID, "Nintendo", "ModelID", 0, "string", 4, "W"},
    {TagItems::itemNintendoParallax, "Nintendo", "Parallax", 3, "float", 0, "W"},
    {TagItems::itemNintendoTimeStamp, "Nintendo", "TimeStamp", 1, "int32u", 0, "W"},
};

// A row names the keys that open the array, the key that closes it, runs of keys that stand side
// by side, and single keys with their zero-based array position. The expected order is by
// character code, not alphabetical: "Face10Position" at 18 precedes "Face1Position" at 19 because
// '0' sorts before 'P', and "SamsungModelID" at 84 precedes "Samsung_Type2_0xa055" at 85 because
// 'M' sorts before '_'. For GE, HP, JVC and KyoceraRaw the opening keys are the entire array, so
// their last key appears twice in the row.
constexpr Order kConsumerMakerOrders[] = {
    {"Apple",
     TagItems::allStreamsApple,
     {"AEAverage", "AEMatrix", "AEStable"},
     "SignalToNoiseRatioType",
     {{"SignalToNoiseRatio", "SignalToNoiseRatioType"}},
     {{"AccelerationVector", 7}}},
    {"Samsung",
     TagItems::allStreamsSamsung,
     {"BeautyColorLevel"},
     "ZoomStrength",
     {},
     {{"UniqueID", 110},
      {"ThumbnailImage", 101},
      {"SamsungModelID", 84},
      {"Samsung_Type2_0xa055", 85},
      {"SegHeight", 88},
      {"EncryptionKey", 40}}},
    {"Ricoh",
     TagItems::allStreamsRicoh,
     {"AFAreaMode"},
     "WideAdapter",
     {{"AFStatus", "Accelerometer"}},
     {{"RicohRDC2", 64}}},
    {"Casio",
     TagItems::allStreamsCasio,
     {"AFMode"},
     "WhiteBalanceBias",
     {{"Enhancement", "Face10Position"}},
     {{"Software", 60}, {"Face10Position", 18}, {"Face1Position", 19}}},
    {"Sanyo", TagItems::allStreamsSanyo, {"CameraID"}, "WideRange", {{"FNumber", "FacePosition"}}, {{"FNumber", 7}}},
    {"GE", TagItems::allStreamsGE, {"GEMake", "GEModel", "Macro"}, "Macro"},
    {"HP",
     TagItems::allStreamsHP,
     {"CameraDateTime", "ExposureTime", "FNumber", "FirmwareVersion", "ISO", "LensShading", "MaxAperture",
      "PreviewImage", "SerialNumber"},
     "SerialNumber"},
    {"JVC", TagItems::allStreamsJVC, {"CPUVersions", "MakerNoteVersion", "Quality"}, "Quality"},
    {"KyoceraRaw",
     TagItems::allStreamsKyoceraRaw,
     {"DateTimeOriginal", "ExposureTime", "FNumber", "FirmwareVersion", "FocalLength", "ISO", "Lens", "Make",
      "MaxAperture", "Model", "WB_RGGBLevels"},
     "WB_RGGBLevels"},
};

// This table gives the size of all eleven streams, 383 items together. For the eight streams that
// also have a totals row the size is written twice and both must change together. For Ricoh, Casio
// and Sanyo it has to agree with the layout indexes instead: Ricoh's 78 items run from 0 to 77,
// and Sanyo's 41 end at the 40 in "37-40".
constexpr Stream kConsumerMakerStreams[] = {
    {"Apple", TagItems::allStreamsApple, 37},
    {"Samsung", TagItems::allStreamsSamsung, 123},
    {"Ricoh", TagItems::allStreamsRicoh, 78},
    {"Casio", TagItems::allStreamsCasio, 67},
    {"Sanyo", TagItems::allStreamsSanyo, 41},
    {"GE", TagItems::allStreamsGE, 3},
    {"HP", TagItems::allStreamsHP, 9},
    {"JVC", TagItems::allStreamsJVC, 3},
    {"KyoceraRaw", TagItems::allStreamsKyoceraRaw, 11},
    {"Motorola", TagItems::allStreamsMotorola, 6},
    {"Nintendo", TagItems::allStreamsNintendo, 5},
};

} // namespace

// Takes the whole table in one call, so a new stream is covered as soon as it has a row with its
// name, array function and item count. A wrong count here points to an added or dropped item
// before the finer tables are consulted.
TEST(ConsumerMakerStreams, ArraysAreWellFormed) {
    expectWellFormed(kConsumerMakerStreams);
}

// Rows use designated initializers, so a new field must follow the order in which Totals declares
// them. The figures can be cross-checked by adding up: Apple's types give 16 + 15 + 6 = 37, its
// item count. KyoceraRaw's countFixed of 6 matches its item rows with a nonzero count, namely 20,
// 10, 32, 7, 12 and 4. Samsung states little more than its size here because the layout table
// spells out its types, counts and flags index by index.
TEST(ConsumerMakerStreams, Totals) {
    expectTotals(kConsumerMakerTotals);
}

// To read an index, look it up in all three maps. Samsung index 75 is listed under int16u, has
// count 2 and is missing from the writable exceptions, which agrees with the SmartAlbumColor row.
// Index 56 is named in neither the type map nor the count map, so it is a string with count 0; it
// falls within the exceptions 24-72 and is listed as binary, which agrees with EmbeddedImage and
// its "B".
TEST(ConsumerMakerStreams, TypesCountsAndFlagsByIndex) {
    expectLayouts(kConsumerMakerLayouts);
}

// GE, HP, JVC, KyoceraRaw, Motorola and Nintendo have a row for every item, so adding a tag to one
// of them calls for a row here too. The five larger streams are sampled. For Samsung, Ricoh, Casio
// and Sanyo a sampled row repeats what the layout map says about the same index, so both need the
// same edit.
TEST(ConsumerMakerStreams, NamedItems) {
    expectItems(kConsumerMakerItems);
}

// Array position and item index are separate numbers: Apple's AccelerationVector has index 6 but
// stands at position 7. Inserting a key moves each key that sorts after it by one place, so the
// numbered positions need updating even when those items did not change. Motorola and Nintendo
// have no row in this table.
TEST(ConsumerMakerStreams, ArrayOrder) {
    expectOrders(kConsumerMakerOrders);
}

// Choices are compared in the order the item stores them, and that order differs from tag to tag.
// Some lists run by number and others by text, so sorting them by one common rule would break the
// checks below. The long lists are probed at chosen places rather than written out in full.
TEST(ConsumerMakerStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& mcc = TagItems::itemSamsungMCCData().choices;
    // The size check is fatal on purpose of the iterator arithmetic that follows: with fewer than
    // five entries, begin() + 5 would step past the end of the list.
    ASSERT_EQ(mcc.size(), 226u);
    EXPECT_EQ(std::vector<std::string>(mcc.begin(), mcc.begin() + 5),
              (std::vector<std::string>{"202", "204", "206", "208", "212"}));
    // The tail is checked as well as the head, since the item row covers just the first six codes.
    // "901" is last and, by the tally below, the one code that begins with 9.
    EXPECT_EQ(std::vector<std::string>(mcc.end() - 3, mcc.end()), (std::vector<std::string>{"748", "750", "901"}));
    // Tallying codes by first digit covers all 226 entries without listing them. A missing digit
    // starts from zero, because operator[] on the map creates its counter on first use, and
    // front() relies on no code being empty.
    std::map<char, std::size_t> byFirstDigit;
    for (const auto& code : mcc)
        ++byFirstDigit[code.front()];
    // The expected tallies add up to the size checked above: 53 + 30 + 43 + 24 + 55 + 20 + 1 =
    // 226. Map equality also compares the set of keys, so a single code beginning with 0, 1 or 8
    // fails the test although no such digit is named here.
    EXPECT_EQ(byFirstDigit, (std::map<char, std::size_t>{
                                {'2', 53}, {'3', 30}, {'4', 43}, {'5', 24}, {'6', 55}, {'7', 20}, {'9', 1}}));
    // This list is in numeric order, with "10" at position 10 and "255" closing it. In text order
    // "10" would come right after "1", at position 2, and "255" would follow "2" at position 5, so
    // the two probes tell the orders apart.
    const auto& wizard = TagItems::itemSamsungPictureWizardMode().choices;
    ASSERT_EQ(wizard.size(), 13u);
    EXPECT_EQ(wizard[10], "10");
    EXPECT_EQ(wizard[12], "255");
    // Here the order is by text. The probes fit the numbers 0 to 44 sorted as strings: "0" and "1"
    // take positions 0 and 1, "10" to "19" take 2 to 11, and so "2" is at 12. In the same way "44"
    // reaches 39, after which "5" to "9" fill 40 to 44.
    const auto& bestShot = TagItems::itemCasioBestShotMode().choices;
    ASSERT_EQ(bestShot.size(), 45u);
    EXPECT_EQ(bestShot[12], "2");
    EXPECT_EQ(bestShot[39], "44");
    EXPECT_EQ(bestShot[44], "9");
    // These values ascend by number, with the minus sign counted. Sorted as text, "-120" would
    // lead instead of "-288". The second probe fixes the uneven first step: it goes from -288
    // straight to -240, while the later steps down the list are 24 apart.
    const auto& manualFlash = TagItems::itemRicohManualFlashOutput().choices;
    ASSERT_EQ(manualFlash.size(), 12u);
    EXPECT_EQ(manualFlash.front(), "-288");
    EXPECT_EQ(manualFlash[1], "-240");
    EXPECT_EQ(manualFlash.back(), "0");
}

} // namespace catalogue
