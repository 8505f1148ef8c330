// The maker-note streams of professional and specialist cameras: Minolta, MinoltaRaw, FujiFilm, Kodak, AdobeDNG,
// Reconyx, FLIR, Leaf, DJI, Leica, PhaseOne and Sigma.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Kit/Generated/StreamAll/AdobeDNGAll.hpp"
#include "Kit/Generated/StreamAll/DJIAll.hpp"
#include "Kit/Generated/StreamAll/FLIRAll.hpp"
#include "Kit/Generated/StreamAll/FujiFilmAll.hpp"
#include "Kit/Generated/StreamAll/KodakAll.hpp"
#include "Kit/Generated/StreamAll/LeafAll.hpp"
#include "Kit/Generated/StreamAll/LeicaAll.hpp"
#include "Kit/Generated/StreamAll/MinoltaAll.hpp"
#include "Kit/Generated/StreamAll/MinoltaRawAll.hpp"
#include "Kit/Generated/StreamAll/PhaseOneAll.hpp"
#include "Kit/Generated/StreamAll/ReconyxAll.hpp"
#include "Kit/Generated/StreamAll/SigmaAll.hpp"
#include "Kit/Generated/StreamItems/AdobeDNGItems.hpp"
#include "Kit/Generated/StreamItems/DJIItems.hpp"
#include "Kit/Generated/StreamItems/FLIRItems.hpp"
#include "Kit/Generated/StreamItems/FujiFilmItems.hpp"
#include "Kit/Generated/StreamItems/KodakItems.hpp"
#include "Kit/Generated/StreamItems/LeafItems.hpp"
#include "Kit/Generated/StreamItems/LeicaItems.hpp"
#include "Kit/Generated/StreamItems/MinoltaItems.hpp"
#include "Kit/Generated/StreamItems/MinoltaRawItems.hpp"
#include "Kit/Generated/StreamItems/PhaseOneItems.hpp"
#include "Kit/Generated/StreamItems/ReconyxItems.hpp"
#include "Kit/Generated/StreamItems/SigmaItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using namespace catalogue;

namespace {

// Whole-stream tallies for six of the streams. Designated initializers must follow the order in
// which Totals declares its members, so a new field has to go in at its declared place, and a
// field left out takes its default; the Kodak row, for example, names no types. A row can list its
// types in full or in part: MinoltaRaw's 16 + 11 + 4 + 2 + 1 + 1 makes up its 35 items, while
// Minolta's 94 + 35 + 26 + 12 comes to 167 of 192, which is why that row sets allTypes to false.
const Totals kTotals[] = {
    {.stream = "Minolta",
     .array = TagItems::allStreamsMinolta,
     .items = 192,
     .types = {{"int16u", 94}, {"int32u", 35}, {"int32s", 26}, {"int8u", 12}},
     .allTypes = false,
     .lists = 0,
     .writable = 188,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 107,
     .countVariable = 0},
    {.stream = "FujiFilm",
     .array = TagItems::allStreamsFujiFilm,
     .items = 129,
     .types = {{"int16u", 53}, {"string", 26}, {"int32u", 22}, {"int8u", 9}, {"rational64s", 9}},
     .allTypes = false,
     .lists = 0,
     .writable = 97,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 63,
     .countVariable = 3},
    {.stream = "Kodak",
     .array = TagItems::allStreamsKodak,
     .items = 129,
     .lists = 0,
     .writable = 59,
     .flattened = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 18,
     .countVariable = 0},
    {.stream = "MinoltaRaw",
     .array = TagItems::allStreamsMinoltaRaw,
     .items = 35,
     .types = {{"int16u", 16}, {"int8u", 11}, {"int8s", 4}, {"int32u", 2}, {"int32s", 1}, {"string", 1}},
     .lists = 0,
     .writable = 34,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 6,
     .countVariable = 0},
    {.stream = "AdobeDNG",
     .array = TagItems::allStreamsAdobeDNG,
     .items = 49,
     .types = {{"string", 49}},
     .lists = 0,
     .writable = 49,
     .flattened = 0,
     .binary = 49,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 49,
     .firstKey = "MakerNoteApple",
     .lastKey = "MakerNoteMinolta3"},
    {.stream = "Reconyx",
     .array = TagItems::allStreamsReconyx,
     .items = 31,
     .types = {{"int16u", 17}, {"string", 6}, {"int32s", 5}, {"int16s", 2}, {"int8u", 1}},
     .lists = 0,
     .writable = 31,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0},
};

// Gives type, count and flags by index for seven streams, in that order of strings. Ranges include
// both ends, and "every other" means all that are not named in the string, not alternate ones. In
// DJI, 0-15 and 42-45 are 20 strings, and with 4 int16u and 1 int32s that leaves float the other
// 21 of 46: 16-34, 36 and 41. In the count string the count comes first and its indexes follow, so
// "16: 42" is a count of 16 at index 42, as kItems also has it for IDString.
const Layout kLayouts[] = {
    {"AdobeDNG", TagItems::allStreamsAdobeDNG, "string: every other index", "0: every other item",
     "isWritable: every item; isList: none; isFlatten: none; isBinary: every item except 88; "
     "isUnsafe: none"},
    {"DJI", TagItems::allStreamsDJI, "string: 0-15, 42-45; int16u: 35, 38-40; int32s: 37; float: every other index",
     "16: 42; 0: every other item",
     "isWritable: 15-24; isList: none; isFlatten: none; isBinary: 43, 44; isUnsafe: none"},
    {"FLIR", TagItems::allStreamsFLIR,
     "int16u: 1-4, 41-44, 46, 48-51, 53-56, 62-65, 92-94, 96, 101-103, 122-124, 126, 166, 167, 169; "
     "float: 5-27, 35, 40, 47, 68-76, 81-84, 88-90, 120, 121, 159; int32s: 39; int32u: 45, 60, 61, "
     "66, 67, 77; rational64u: 98-100; int8u: 104, 105, 108, 109, 112, 113, 116, 117, 127-135; "
     "double: 107, 111, 115, 119; int16s: 160-165; string: every other index",
     "32: 28-30, 32-34, 36-38, 136, 137; 16: 31, 91, 97, 106, 110, 114, 118; 10: 45; 4: 57, 78; "
     "2: 79, 80, 85-87; 3: 128-133, 174; 33: 170-172; 11: 173; 0: every other item",
     "isWritable: 5, 20, 21, 98-100; isList: 185; isFlatten: none; isBinary: 58, 138, 186; "
     "isUnsafe: none"},
    {"Leica", TagItems::allStreamsLeica,
     "string: 0, 4, 5, 22, 23, 25, 26, 28, 29; int32s: 1, 6, 10, 31, 32; int16u: 2, 3, 33, 36; "
     "float: 7, 8, 21; rational64u: 9, 12-14, 35; int8u: 24; imagedata: 27; int16s: 34; "
     "int32u: every other index",
     "8: 5; 3: 21; 4: 24, 29; 2: 35; 0: every other item",
     "isWritable: every item except 28; isList: none; isFlatten: none; isBinary: 28; isUnsafe: none"},
    {"PhaseOne", TagItems::allStreamsPhaseOne,
     "int32s: 0, 2, 5-11, 14, 20-22; float: 3, 4, 17, 18, 25, 26, 29, 31-34, 37, 38, 45, 53-55; "
     "int32u: 13, 19; int16u: 23; int16s: 24, 27, 28; double: 49; string: every other index",
     "9: 3, 25; 3: 4; -1: 23; 0: every other item",
     "isWritable: every item except 0, 24, 27, 28, 40-56; isList: none; isFlatten: none; "
     "isBinary: 12, 20, 23, 40, 41, 46, 48, 51; isUnsafe: none"},
    {"Leaf", TagItems::allStreamsLeaf, "int16u: 22, 65, 66; int8u: 64; string: every other index",
     "0: every other item", "isWritable: 60; isList: none; isFlatten: none; isBinary: 62, 64; isUnsafe: none"},
    {"Sigma", TagItems::allStreamsSigma,
     "rational64s: 11, 42; int32u: 24, 26, 35, 40; int16u: 28, 47; rational64u: 34, 37, 38; "
     "float: 48-68; string: every other index",
     "2: 8, 28, 34; 3: 18, 49-68; 9: 48; 0: every other item",
     "isWritable: every item; isList: none; isFlatten: none; isBinary: none; isUnsafe: none"},
};

// Each row holds an accessor, then the stream, key, index, type, count and flags expected of its
// item, then its choices. The flag letters match the names in kLayouts: W for isWritable, B for
// isBinary, L for isList. A count of -1 marks a variable one, as with FacePositions. A number
// after the choices is the size of the full list, of which the row gives just the start: Minolta's
// LensType shows 6 of 295. Without that number the row has no separate size to compare, so keep it
// when shortening a list.
const Item kItems[] = {
    {TagItems::itemMinoltaLensType, "Minolta", "LensType", 147, "string", 0, "W", {"0", "1", "2", "3", "4", "5"}, 295},
    {TagItems::itemMinoltaColorMode,
     "Minolta",
     "ColorMode",
     53,
     "int32s",
     0,
     "W",
     {"0", "1", "100", "101", "102", "103"},
     29},
    {TagItems::itemMinoltaTiffMeteringImage, "Minolta", "TiffMeteringImage", 190, "string", 9600, ""},
    {TagItems::itemMinoltaMinoltaCameraSettings2, "Minolta", "MinoltaCameraSettings2", 148, "string", 0, "WB"},
    {TagItems::itemMinoltaMake, "Minolta", "Make", 135, "string", 32, ""},
    {TagItems::itemMinoltaSoftwareVersion, "Minolta", "SoftwareVersion", 136, "string", 16, ""},
    {TagItems::itemMinoltaModelType, "Minolta", "ModelType", 137, "string", 8, ""},
    {TagItems::itemMinoltaMakerNoteVersion, "Minolta", "MakerNoteVersion", 138, "string", 4, "W"},
    {TagItems::itemMinoltaMinoltaDate, "Minolta", "MinoltaDate", 36, "int32u", 0, "W"},
    {TagItems::itemMinoltaExposureTime, "Minolta", "ExposureTime", 25, "int32s", 0, "W"},
    {TagItems::itemMinoltaFNumber, "Minolta", "FNumber", 26, "float", 0, "W"},
    {TagItems::itemMinoltaSaturation, "Minolta", "Saturation", 44, "int32s", 0, "W", {"0"}},
    {TagItems::itemMinoltaSceneMode, "Minolta", "SceneMode", 143, "int32u", 0, "W", {"0", "1", "2", "3", "4", "5"}, 25},
    {TagItems::itemMinoltaAFStatusTop_right, "Minolta", "AFStatusTop-right", 2, "int16s", 0, "W", {"-32768", "0"}},
    {TagItems::itemMinoltaInternalSerialNumber, "Minolta", "InternalSerialNumber", 191, "string", 12, "W"},
    {TagItems::itemMinoltaAFSensorActive,
     "Minolta",
     "AFSensorActive",
     0,
     "int8u",
     0,
     "W",
     {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemMinoltaAELButton, "Minolta", "AELButton", 114, "int16u", 0, "W", {"0", "1", "2", "3"}},
    {TagItems::itemMinoltaZoneMatchingOn, "Minolta", "ZoneMatchingOn", 79, "int16u", 0, "W", {"0", "1"}},
    {TagItems::itemMinoltaRawAndJpgRecording, "Minolta", "RawAndJpgRecording", 145, "int32u", 0, "W", {"0", "1"}},
    {TagItems::itemFujiFilmImageStabilization,
     "FujiFilm",
     "ImageStabilization",
     96,
     "int16u",
     3,
     "W",
     {"0", "1", "2", "3", "258", "512", "0", "1", "2"}},
    {TagItems::itemFujiFilmContrast,
     "FujiFilm",
     "Contrast",
     47,
     "int16u",
     0,
     "W",
     {"0", "128", "256", "32768", "384", "512", "768"}},
    {TagItems::itemFujiFilmClarity,
     "FujiFilm",
     "Clarity",
     51,
     "int32s",
     0,
     "W",
     {"-5000", "-4000", "-3000", "-2000", "-1000", "0"},
     11},
    {TagItems::itemFujiFilmShadowTone,
     "FujiFilm",
     "ShadowTone",
     63,
     "int32s",
     0,
     "W",
     {"-64", "-48", "-32", "-16", "0", "16", "32"}},
    {TagItems::itemFujiFilmFacePositions, "FujiFilm", "FacePositions", 117, "int16u", -1, "W"},
    {TagItems::itemFujiFilmFaceElementTypes,
     "FujiFilm",
     "FaceElementTypes",
     119,
     "int8u",
     -1,
     "W",
     {"1", "2", "3", "7", "8", "11"},
     21},
    {TagItems::itemFujiFilmDriveSpeed, "FujiFilm", "DriveSpeed", 5, "int32u", 0, "W", {"0"}},
    {TagItems::itemFujiFilmAdvancedFilter,
     "FujiFilm",
     "AdvancedFilter",
     81,
     "int32u",
     0,
     "W",
     {"65536", "131072", "196608", "262144", "327680", "393217"},
     13},
    {TagItems::itemFujiFilmFace1Category, "FujiFilm", "Face1Category", 8, "int8u", 0, "", {"2", "4", "8"}},
    {TagItems::itemFujiFilmAF_CPriority, "FujiFilm", "AF-CPriority", 126, "int16u", 0, "W", {"1", "2"}},
    {TagItems::itemFujiFilmRawImageWidth, "FujiFilm", "RawImageWidth", 127, "int32u", 0, ""},
    {TagItems::itemFujiFilmAF_CSetting,
     "FujiFilm",
     "AF-CSetting",
     0,
     "int32u",
     0,
     "W",
     {"16", "258", "290", "291", "515"}},
    {TagItems::itemFujiFilmWhiteBalanceFineTune, "FujiFilm", "WhiteBalanceFineTune", 49, "int32s", 2, "W"},
    {TagItems::itemKodakFlashMode, "Kodak", "FlashMode", 43, "int8u", 0, "W", {"0", "1", "16", "2", "3", "32", "64"}},
    {TagItems::itemKodakColorMode,
     "Kodak",
     "ColorMode",
     48,
     "int16u",
     0,
     "W",
     {"1", "2", "3", "4", "32", "64", "256", "512", "8192", "16384"}},
    {TagItems::itemKodakKodakImageWidth, "Kodak", "KodakImageWidth", 5, "int32s", 0, "W"},
    {TagItems::itemKodakPreviewImageSize, "Kodak", "PreviewImageSize", 105, "int16u", 2, "W"},
    {TagItems::itemKodakBayerPattern, "Kodak", "BayerPattern", 2, "string", 0, "W"},
    {TagItems::itemKodakPreviewImage, "Kodak", "PreviewImage", 55, "string", 0, ""},
    {TagItems::itemKodakMake, "Kodak", "Make", 20, "string", 21, ""},
    {TagItems::itemKodakModel, "Kodak", "Model", 21, "string", 42, ""},
    {TagItems::itemKodakKodakModel, "Kodak", "KodakModel", 23, "string", 32, "W"},
    {TagItems::itemKodakCameraByteOrder, "Kodak", "CameraByteOrder", 12, "string", 0, "", {"II", "MM"}},
    {TagItems::itemKodakExposureMode, "Kodak", "ExposureMode", 92, "string", 0, "", {"A", "B", "M", "P", "S"}},
    {TagItems::itemKodakPictureEffect, "Kodak", "PictureEffect", 106, "string", 0, "", {"0", "3", "9"}},
    {TagItems::itemKodakWB_RGBLevels, "Kodak", "WB_RGBLevels", 51, "int16u", 3, ""},
    {TagItems::itemKodakTimeCreated, "Kodak", "TimeCreated", 28, "int8u", 4, "W"},
    {TagItems::itemKodakKodak_SubIFD3_0x200a, "Kodak", "Kodak_SubIFD3_0x200a", 65, "string", 0, ""},
    {TagItems::itemKodakSensorWidth, "Kodak", "SensorWidth", 0, "int16u", 0, "W"},
    {TagItems::itemKodakAngularVelocity, "Kodak", "AngularVelocity", 128, "string", 0, ""},
    {TagItems::itemKodakThumbnailImage, "Kodak", "ThumbnailImage", 124, "string", 0, "B"},
    {TagItems::itemKodakAFMode, "Kodak", "AFMode", 84, "string", 0, ""},
    {TagItems::itemKodakYearCreated, "Kodak", "YearCreated", 26, "int16u", 0, "W"},
    {TagItems::itemMinoltaRawColorMode,
     "MinoltaRaw",
     "ColorMode",
     15,
     "int32u",
     0,
     "W",
     {"0", "1", "100", "101", "102", "103"},
     28},
    {TagItems::itemMinoltaRawStorageMethod, "MinoltaRaw", "StorageMethod", 7, "int8u", 0, "W", {"82", "89"}},
    {TagItems::itemMinoltaRawBayerPattern, "MinoltaRaw", "BayerPattern", 8, "int8u", 0, "W", {"1", "4"}},
    {TagItems::itemMinoltaRawWBMode, "MinoltaRaw", "WBMode", 12, "int8u", 0, ""},
    {TagItems::itemMinoltaRawFirmwareID, "MinoltaRaw", "FirmwareID", 0, "string", 8, "W"},
    {TagItems::itemMinoltaRawColorFilter, "MinoltaRaw", "ColorFilter", 26, "int32s", 0, "W"},
    {TagItems::itemMinoltaRawImageWidth, "MinoltaRaw", "ImageWidth", 4, "int16u", 0, "W"},
    {TagItems::itemMinoltaRawImageHeight, "MinoltaRaw", "ImageHeight", 3, "int16u", 0, "W"},
    {TagItems::itemAdobeDNGMakerNoteApple, "AdobeDNG", "MakerNoteApple", 0, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteLeica10, "AdobeDNG", "MakerNoteLeica10", 56, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteDJIInfo, "AdobeDNG", "MakerNoteDJIInfo", 5, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteDJI, "AdobeDNG", "MakerNoteDJI", 6, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteNikon, "AdobeDNG", "MakerNoteNikon", 1, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteUnknownText, "AdobeDNG", "MakerNoteUnknownText", 88, "string", 0, "W"},
    {TagItems::itemAdobeDNGMakerNoteUnknownBinary, "AdobeDNG", "MakerNoteUnknownBinary", 89, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteUnknown, "AdobeDNG", "MakerNoteUnknown", 90, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteHasselblad, "AdobeDNG", "MakerNoteHasselblad", 11, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteMotorola, "AdobeDNG", "MakerNoteMotorola", 40, "string", 0, "WB"},
    {TagItems::itemAdobeDNGMakerNoteMinolta3, "AdobeDNG", "MakerNoteMinolta3", 39, "string", 0, "WB"},
    {TagItems::itemReconyxDateTimeOriginal, "Reconyx", "DateTimeOriginal", 6, "int32s", 7, "W"},
    {TagItems::itemReconyxFirmwareVersion, "Reconyx", "FirmwareVersion", 1, "int16u", 7, "W"},
    {TagItems::itemReconyxFirmwareDate, "Reconyx", "FirmwareDate", 2, "int16u", 2, "W"},
    {TagItems::itemReconyxTriggerMode, "Reconyx", "TriggerMode", 3, "string", 2, "W", {"C", "E", "M", "P", "T"}},
    {TagItems::itemReconyxSequence, "Reconyx", "Sequence", 4, "int32s", 2, "W"},
    {TagItems::itemReconyxMoonPhase,
     "Reconyx",
     "MoonPhase",
     7,
     "int32s",
     0,
     "W",
     {"0", "1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemReconyxDayOfWeek, "Reconyx", "DayOfWeek", 22, "int32s", 0, "W", {"0", "1", "2", "3", "4", "5", "6"}},
    {TagItems::itemReconyxAmbientTemperature, "Reconyx", "AmbientTemperature", 9, "int16s", 0, "W"},
    {TagItems::itemReconyxIllumination, "Reconyx", "Illumination", 23, "int8u", 0, "W", {"0", "1"}},
    {TagItems::itemReconyxSerialNumber, "Reconyx", "SerialNumber", 10, "string", 30, "W"},
    {TagItems::itemReconyxUserLabel, "Reconyx", "UserLabel", 18, "string", 22, "W"},
    {TagItems::itemReconyxMicro1Version, "Reconyx", "Micro1Version", 19, "string", 7, "W"},
    {TagItems::itemDJIDJI_DTAT, "DJI", "DJI_DTAT", 45, "string", 0, ""},
    {TagItems::itemDJIIDString, "DJI", "IDString", 42, "string", 16, ""},
    {TagItems::itemDJIThermalData, "DJI", "ThermalData", 43, "string", 0, "B"},
    {TagItems::itemDJIThermalCalibration, "DJI", "ThermalCalibration", 44, "string", 0, "B"},
    {TagItems::itemDJIFlightSpeed, "DJI", "FlightSpeed", 1, "string", 0, ""},
    {TagItems::itemDJISpeedX, "DJI", "SpeedX", 16, "float", 0, "W"},
    {TagItems::itemDJIReflection, "DJI", "Reflection", 35, "int16u", 0, ""},
    {TagItems::itemDJIReflectedTemperature, "DJI", "ReflectedTemperature", 41, "float", 0, ""},
    {TagItems::itemDJID2, "DJI", "D2", 37, "int32s", 0, ""},
    {TagItems::itemDJIADJDebugInfo, "DJI", "ADJDebugInfo", 3, "string", 0, ""},
    {TagItems::itemDJIYaw, "DJI", "Yaw", 20, "float", 0, "W"},
    {TagItems::itemDJIFlightDegree, "DJI", "FlightDegree", 0, "string", 0, ""},
    {TagItems::itemFLIRPeakSpectralSensitivity, "FLIR", "PeakSpectralSensitivity", 0, "string", 0, ""},
    {TagItems::itemFLIRThumbnailImage, "FLIR", "ThumbnailImage", 186, "string", 0, "B"},
    {TagItems::itemFLIRFLIR_Unknown, "FLIR", "FLIR_Unknown", 184, "string", 0, ""},
    {TagItems::itemFLIRUnits, "FLIR", "Units", 185, "string", 0, "L"},
    {TagItems::itemFLIREmbeddedImage, "FLIR", "EmbeddedImage", 58, "string", 0, "B"},
    {TagItems::itemFLIRRawThermalImage, "FLIR", "RawThermalImage", 169, "int16u", 0, ""},
    {TagItems::itemFLIREmissivity, "FLIR", "Emissivity", 5, "float", 0, "W"},
    {TagItems::itemFLIRImageTemperatureMax, "FLIR", "ImageTemperatureMax", 98, "rational64u", 0, "W"},
    {TagItems::itemFLIRPlanckR1, "FLIR", "PlanckR1", 12, "float", 0, ""},
    {TagItems::itemFLIRReading1Description,
     "FLIR",
     "Reading1Description",
     105,
     "int8u",
     0,
     "",
     {"0", "3", "7", "8", "9", "11"}},
    {TagItems::itemFLIRReading4Units, "FLIR", "Reading4Units", 116, "int8u", 0, "", {"13", "27", "29", "36"}},
    {TagItems::itemFLIRDateTimeOriginal, "FLIR", "DateTimeOriginal", 45, "int32u", 10, ""},
    {TagItems::itemFLIRUnknownSerial1, "FLIR", "UnknownSerial1", 170, "string", 33, ""},
    {TagItems::itemFLIRUnknownSerial4, "FLIR", "UnknownSerial4", 173, "string", 11, ""},
    {TagItems::itemFLIRUnknownNumber, "FLIR", "UnknownNumber", 174, "string", 3, ""},
    {TagItems::itemLeicaUV_IRFilterCorrection, "Leica", "UV-IRFilterCorrection", 15, "int32u", 0, "W", {"0", "1"}},
    {TagItems::itemLeicaUnknownBlock, "Leica", "UnknownBlock", 28, "string", 0, "B"},
    {TagItems::itemLeicaPreviewImage, "Leica", "PreviewImage", 27, "imagedata", 0, "W"},
    {TagItems::itemLeicaLensType, "Leica", "LensType", 0, "string", 0, "W", {"0 0", "1", "11", "12", "16", "16 1"}, 58},
    {TagItems::itemLeicaWhiteBalance,
     "Leica",
     "WhiteBalance",
     6,
     "int32s",
     0,
     "W",
     {"0", "1", "10", "11", "2", "3"},
     12},
    {TagItems::itemLeicaISOSelected, "Leica", "ISOSelected", 31, "int32s", 0, "W", {"0"}},
    {TagItems::itemLeicaExposureMode,
     "Leica",
     "ExposureMode",
     24,
     "int8u",
     4,
     "W",
     {"0 0 0 0", "1 0 0 0", "1 1 0 0", "2 0 0 0", "3 0 0 0"}},
    {TagItems::itemLeicaSerialNumber, "Leica", "SerialNumber", 5, "string", 8, "W"},
    {TagItems::itemLeicaFirmwareVersion, "Leica", "FirmwareVersion", 29, "string", 4, "W"},
    {TagItems::itemLeicaWB_RGBLevels, "Leica", "WB_RGBLevels", 21, "float", 3, "W"},
    {TagItems::itemLeicaWhitePoint, "Leica", "WhitePoint", 35, "rational64u", 2, "W"},
    {TagItems::itemPhaseOneCameraOrientation,
     "PhaseOne",
     "CameraOrientation",
     0,
     "int32s",
     0,
     "",
     {"0", "1", "2", "3"}},
    {TagItems::itemPhaseOneRawFormat, "PhaseOne", "RawFormat", 11, "int32s", 0, "W", {"1", "2", "3", "5", "6", "8"}},
    {TagItems::itemPhaseOneBlackLevelData, "PhaseOne", "BlackLevelData", 23, "int16u", -1, "WB"},
    {TagItems::itemPhaseOneRawData, "PhaseOne", "RawData", 12, "string", 0, "WB"},
    {TagItems::itemPhaseOneStripOffsets, "PhaseOne", "StripOffsets", 20, "int32s", 0, "WB"},
    {TagItems::itemPhaseOneColorMatrix1, "PhaseOne", "ColorMatrix1", 3, "float", 9, "W"},
    {TagItems::itemPhaseOneColorMatrix2, "PhaseOne", "ColorMatrix2", 25, "float", 9, "W"},
    {TagItems::itemPhaseOneWB_RGBLevels, "PhaseOne", "WB_RGBLevels", 4, "float", 3, "W"},
    {TagItems::itemPhaseOneSensorCalibration_0x0413, "PhaseOne", "SensorCalibration_0x0413", 49, "double", 0, ""},
    {TagItems::itemPhaseOneImageWidth, "PhaseOne", "ImageWidth", 9, "int32s", 0, "W"},
    {TagItems::itemPhaseOneImageHeight, "PhaseOne", "ImageHeight", 10, "int32s", 0, "W"},
    {TagItems::itemLeafCameraBackType, "Leaf", "CameraBackType", 0, "string", 0, ""},
    {TagItems::itemLeafToneObjVersion, "Leaf", "ToneObjVersion", 122, "string", 0, ""},
    {TagItems::itemLeafPreviewImage, "Leaf", "PreviewImage", 60, "string", 0, "W"},
    {TagItems::itemLeafToneMatrix, "Leaf", "ToneMatrix", 64, "int8u", 0, "B"},
    {TagItems::itemLeafPDAHistogram, "Leaf", "PDAHistogram", 62, "string", 0, "B"},
    {TagItems::itemLeafImageOffset, "Leaf", "ImageOffset", 22, "int16u", 0, ""},
    {TagItems::itemLeafToneSpaceFlow, "Leaf", "ToneSpaceFlow", 65, "int16u", 0, ""},
    {TagItems::itemLeafPatternAngle, "Leaf", "PatternAngle", 66, "int16u", 0, ""},
    {TagItems::itemLeafLeafAutoActive, "Leaf", "LeafAutoActive", 76, "string", 0, ""},
    {TagItems::itemLeafRect, "Leaf", "Rect", 100, "string", 0, ""},
    {TagItems::itemLeafNpts, "Leaf", "Npts", 119, "string", 0, ""},
    {TagItems::itemLeafBackSerial, "Leaf", "BackSerial", 63, "string", 0, ""},
    {TagItems::itemLeafXYOffsetInfo, "Leaf", "XYOffsetInfo", 34, "string", 0, ""},
    {TagItems::itemSigmaLensType,
     "Sigma",
     "LensType",
     33,
     "string",
     0,
     "W",
     {"16", "16.1", "16.2", "22", "259", "260"},
     217},
    {TagItems::itemSigmaMeteringMode, "Sigma", "MeteringMode", 7, "string", 0, "W", {"8", "A", "C"}},
    {TagItems::itemSigmaCameraCalibration, "Sigma", "CameraCalibration", 48, "float", 9, "W"},
    {TagItems::itemSigmaWB_RGBLevelsAuto, "Sigma", "WB_RGBLevelsAuto", 49, "float", 3, "W"},
    {TagItems::itemSigmaLensFocalRange, "Sigma", "LensFocalRange", 8, "string", 2, "W"},
    {TagItems::itemSigmaColorAdjustment, "Sigma", "ColorAdjustment", 18, "string", 3, "W"},
    {TagItems::itemSigmaPreviewImageSize, "Sigma", "PreviewImageSize", 28, "int16u", 2, "W"},
    {TagItems::itemSigmaLensMaxApertureRange, "Sigma", "LensMaxApertureRange", 34, "rational64u", 2, "W"},
    {TagItems::itemSigmaExposureAdjust, "Sigma", "ExposureAdjust", 11, "rational64s", 0, "W"},
    {TagItems::itemSigmaExposureTime, "Sigma", "ExposureTime", 38, "rational64u", 0, "W"},
    {TagItems::itemSigmaExposureTime2, "Sigma", "ExposureTime2", 39, "string", 0, "W"},
    {TagItems::itemSigmaAFMode, "Sigma", "AFMode", 3, "string", 0, "W"},
    {TagItems::itemSigmaX3FillLight, "Sigma", "X3FillLight", 17, "string", 0, "W"},
};

// Expected key order per stream: the leading keys, the last key, some runs, and some keys with
// their position. Positions count from zero, since FujiFilm's five leading keys are followed by
// AF-SPriority at 5. They are not the indexes of kItems: MakerNoteNikon has index 1 there but
// position 50 here. A run states relative order and need not be adjacent, as
// MinoltaCameraSettings2 and MinoltaTime stand side by side in a run yet sit at 118 and 123.
const Order kOrders[] = {
    {"Minolta",
     TagItems::allStreamsMinolta,
     {"AELButton", "AELExposureIndicator", "AELock", "AEMeteringSegments", "AFAreaIllumination"},
     "ZoneMatchingOn",
     {{"AFPoint", "AFPointSelected", "AFPoints"},
      {"DriveMode", "DriveMode2"},
      {"ImageNumber", "ImageNumber2"},
      {"WhiteBalanceSetting", "WideFocusZone", "ZoneMatching", "ZoneMatchingMode", "ZoneMatchingOn"},
      {"AFStatusBottom", "AFStatusBottom-left", "AFStatusBottom-right", "AFStatusCenterHorizontal"},
      {"AFStatusTop", "AFStatusTop-left", "AFStatusTop-right", "ApertureSetting"},
      {"BWFilter", "BatteryState"},
      {"DECPosition", "DataImprint"},
      {"ExposureBracketShotNumber", "ExposureBracketingIndicatorLast"},
      {"FNumber", "FileNumberMemory"},
      {"ISO", "ISOSetting", "ImageNumber"},
      {"MeteringOffScaleIndicator", "MinoltaCameraSettings2", "MinoltaTime", "ModelType"}},
     {{"AFStatusBottom", 13},
      {"AFStatusTop", 21},
      {"WBBracketShotNumber", 152},
      {"WB_BlueLevel3500K", 153},
      {"MinoltaCameraSettings2", 118},
      {"MinoltaTime", 123}}},
    {"FujiFilm",
     TagItems::allStreamsFujiFilm,
     {"AF-CPriority", "AF-CSetting", "AF-CSpeedTrackingSensitivity", "AF-CTrackingSensitivity",
      "AF-CZoneAreaSwitching"},
     "WhiteBalanceFineTune",
     {{"Version", "VideoCompression", "VideoRecordingMode", "WhiteBalance", "WhiteBalanceFineTune"},
      {"Face1Birthday", "Face1Category", "Face1Name", "Face2Birthday"}},
     {{"AF-SPriority", 5},
      {"AFAreaMode", 6},
      {"AFMode", 9},
      {"AdvancedFilter", 10},
      {"BWAdjustment", 13},
      {"BlurWarning", 15},
      {"DRangePriority", 23},
      {"DevelopmentDynamicRange", 26},
      {"EXRAuto", 32},
      {"Face1Birthday", 39},
      {"Face8Name", 62},
      {"FaceElementPositions", 63},
      {"FacePositions", 66},
      {"FacesDetected", 67},
      {"RawImageWidth", 115}}},
    {"Kodak",
     TagItems::allStreamsKodak,
     {"AFMode", "Accelerometer", "ActualCompensation", "AngularVelocity", "Aperture"},
     "YearCreated",
     {{"VariousModes2", "WB_RGBLevels", "WhiteBalance", "Yaw", "YearCreated"}},
     {{"CX", 11},
      {"CY", 12},
      {"CameraBody", 13},
      {"FNumber", 30},
      {"FirmwareVersion", 31},
      {"ISO", 40},
      {"ImageNumber", 42},
      {"MeterMode", 80},
      {"MeteringMode", 81},
      {"BurstMode", 9},
      {"BurstMode2", 10},
      {"Date", 17},
      {"DateTimeOriginal", 18},
      {"Flash", 32},
      {"KodakMake", 47},
      {"KodakMaker", 48},
      {"PreviewImage", 93},
      {"Distance1", 21},
      {"Distance4", 24},
      {"KodakVersion", 50},
      {"Kodak_SubIFD3_0x2007", 51},
      {"Kodak_SubIFD3_0x800c", 72},
      {"Lens", 73},
      {"KodakImageWidth", 45},
      {"SensorWidth", 106}}},
    {"MinoltaRaw",
     TagItems::allStreamsMinoltaRaw,
     {},
     "",
     {{"BWFilter", "BayerPattern"}, {"ISOSetting", "ImageHeight"}},
     {{"ImageHeight", 10}, {"ImageWidth", 11}}},
    {"AdobeDNG",
     TagItems::allStreamsAdobeDNG,
     {"MakerNoteApple", "MakerNoteCanon", "MakerNoteCasio"},
     "MakerNoteUnknownText",
     {{"MakerNoteDJI", "MakerNoteDJIInfo"},
      {"MakerNoteHP6", "MakerNoteHasselblad"},
      {"MakerNoteKodak12", "MakerNoteKodak1a"}},
     {{"MakerNoteMinolta3", 48}, {"MakerNoteMotorola", 49}, {"MakerNoteNikon", 50}, {"MakerNoteHasselblad", 14}}},
    {"Reconyx",
     TagItems::allStreamsReconyx,
     {},
     "",
     {{"AmbientTemperature", "AmbientTemperatureFahrenheit"}, {"Micro1Version", "Micro2Version"}}},
    {"FLIR",
     TagItems::allStreamsFLIR,
     {"AboveColor", "ActualScaleMax", "ActualScaleMin", "AtmosphericTemperature", "AtmosphericTransAlpha1",
      "AtmosphericTransAlpha2", "AtmosphericTransBeta1", "AtmosphericTransBeta2", "AtmosphericTransX", "BAHPVer"},
     "Value3",
     {{"BAVPVer", "Battery"},
      {"FPFVersion", "FieldOfView"},
      {"GPSVersionID", "GainDeadMapByteOrder"},
      {"IRWindowTransmission", "ImageDataOffset"}},
     {{"FLIR_Unknown", 52}, {"GIPC_CPLD", 64}}},
    {"Leaf",
     TagItems::allStreamsLeaf,
     {"BackSerial"},
     "XYOffsetInfo",
     {{"CCDRect", "CCDValidRect", "CCDVideoRect", "CameraBackType"},
      {"ISOSpeed", "ImageBounds"},
      {"PDAHistogram", "PatternAngle"},
      {"CaptProfVersion", "CaptureObjBackType"},
      {"ToneSpaceFlow", "Tones"},
      {"HasICC", "HighlightEndPoints"},
      {"ImageStatus", "ImgProfBackType"},
      {"LeafSaveSelection", "LeftDarkRect"},
      {"Locks", "LookHeadBackType"},
      {"Npts", "NumberOfPlanes"},
      {"Rect", "Resolution"},
      {"StdOutputFileType", "StdOxygen"},
      {"StdSharpenOutput", "Strobe"}},
     {{"CameraBackType", 4}}},
    {"DJI",
     TagItems::allStreamsDJI,
     {"ADJDebugInfo", "AEDebugInfo", "AEHistogramInfo"},
     "Yaw",
     {{"Xidiri", "Yaw"}, {"AWBDebugInfo", "AmbientTemperature"}},
     {{"FlightDegree", 18}}},
    {"Leica",
     TagItems::allStreamsLeica,
     {"ApproximateFNumber"},
     "WhitePoint",
     {{"WBRedLevel", "WB_RGBLevels", "WhiteBalance"}}},
    {"PhaseOne",
     TagItems::allStreamsPhaseOne,
     {"AFAdjustment"},
     "WB_RGBLevels",
     {{"FocalLength", "ISO", "ImageHeight"}}},
    {"Sigma",
     TagItems::allStreamsSigma,
     {"AFMode", "AFPoint", "AdjustmentMode"},
     "X3FillLight",
     {{"WB_RGBLevelsUnknown9", "WhiteBalance", "X3FillLight"}}},
};

} // namespace

// The last argument is the number of items expected in the whole array. Indexes start at zero, so
// it is one more than the highest index: Minolta's 192 goes with InternalSerialNumber at 191, and
// Leaf's 123 with ToneObjVersion at 122. When an item is added, this number changes together with
// the stream's row in kTotals or kLayouts, and with the positions in kOrders that come after the
// new key.
TEST(ProfessionalMakerStreams, ArraysAreWellFormed) {
    expectWellFormed("Minolta", TagItems::allStreamsMinolta, 192);
    expectWellFormed("MinoltaRaw", TagItems::allStreamsMinoltaRaw, 35);
    expectWellFormed("FujiFilm", TagItems::allStreamsFujiFilm, 129);
    expectWellFormed("Kodak", TagItems::allStreamsKodak, 129);
    // This is the full AdobeDNG array, whose indexes run from 0 to 90, with MakerNoteUnknown last.
    // The 49 in the kTotals row is a different figure and must not be brought into line with this
    // one.
    expectWellFormed("AdobeDNG", TagItems::allStreamsAdobeDNG, 91);
    expectWellFormed("Reconyx", TagItems::allStreamsReconyx, 31);
    // The 187 matches the indexes used for FLIR elsewhere: kLayouts calls index 186 binary, and
    // kItems names it ThumbnailImage. An item put in before that index would move both entries.
    expectWellFormed("FLIR", TagItems::allStreamsFLIR, 187);
    expectWellFormed("Leaf", TagItems::allStreamsLeaf, 123);
    expectWellFormed("DJI", TagItems::allStreamsDJI, 46);
    expectWellFormed("Leica", TagItems::allStreamsLeica, 46);
    expectWellFormed("PhaseOne", TagItems::allStreamsPhaseOne, 57);
    expectWellFormed("Sigma", TagItems::allStreamsSigma, 69);
}

// The AdobeDNG row is the odd one, with 49 items against the 91 of the full array. It runs from
// MakerNoteApple to MakerNoteMinolta3, and kOrders puts the latter at position 48, so positions 0
// to 48 make up the 49. All of its figures, such as 49 strings and 49 binary items, belong to that
// stretch; MakerNoteUnknownText, the one item that is not binary, lies outside it.
TEST(ProfessionalMakerStreams, Totals) {
    // One test walks the whole table, so a new row needs no new test. GoogleTest's fatal
    // assertions return from the function they stand in, so one that fired inside the helper would
    // end that row's checks and leave the loop to go on with the next stream.
    for (const auto& totals : kTotals)
        expectTotals(totals);
}

// Where kTotals would notice only a changed sum, these rows also catch two items that swap their
// types or flags, because each index is tied to its own values. AdobeDNG is the one stream that
// appears in both tables.
TEST(ProfessionalMakerStreams, TypesCountsAndFlagsByIndex) {
    // The indexes used here are the same as those in kItems, so the two tables have to agree.
    // FLIR's index 45, for instance, is int32u with a count of 10 in the layout, and kItems says
    // the same of DateTimeOriginal. If an item moves to another index, both tables need the edit,
    // along with any range that covers the old or new place.
    for (const auto& layout : kLayouts)
        expectLayout(layout);
}

// The key cannot be worked out from the accessor's name. A hyphen is not allowed in a C++
// identifier, so "AFStatusTop-right" is reached through itemMinoltaAFStatusTop_right, yet the
// underscore in WB_RGBLevels belongs to the key itself. The same key can also occur in several
// streams with other facts: ColorMode is int32s at index 53 in Minolta, int16u at 48 in Kodak and
// int32u at 15 in MinoltaRaw.
TEST(ProfessionalMakerStreams, NamedItems) {
    // Choices are an ordered list, not a set, so don't sort them or drop repeats when editing a
    // row. FujiFilm's ImageStabilization has a count of 3 and names "0", "1" and "2" twice. The
    // order also differs between items: Leica's WhiteBalance goes "1", "10", "11", "2" as text
    // would, while FujiFilm's Clarity climbs by value from "-5000" to "0".
    for (const auto& item : kItems)
        expectItem(item);
}

// Keys are ordered by character code, not alphabetically without regard to case and not by number.
// Capitals come before small letters, so "AFMode" precedes "Accelerometer"; the hyphen comes
// before letters, which puts the "AF-C" keys first in FujiFilm; the underscore comes after
// capitals, so WBBracketShotNumber at 152 precedes WB_BlueLevel3500K at 153. Digits come before
// letters, hence MakerNoteKodak12 before MakerNoteKodak1a.
TEST(ProfessionalMakerStreams, ArrayOrder) {
    // The positions also show how many keys lie between two others. In FujiFilm, Face1Birthday is
    // at 39 and Face8Name at 62, which leaves room for 24 keys: a birthday, a category and a name
    // for each of eight faces. FaceElementPositions follows at 63, because a digit sorts before a
    // capital letter. One key added ahead of these would raise every one of those numbers by one.
    for (const auto& order : kOrders)
        expectOrder(order);
}

// Looks into the long choice lists beyond the few leading values that kItems spells out: their
// ends, some values in the middle, and lists that several items must share. Everything sits in a
// single test body, so a failed ASSERT for one camera maker also skips the checks for those after
// it, while a failed EXPECT lets them run.
TEST(ProfessionalMakerStreams, ChoiceListsKeepTheirStoredOrder) {
    // The reference stays valid to the end of the test whether the accessor returns a reference or
    // a temporary, because binding to a member of a temporary keeps the whole object alive.
    const auto& lenses = TagItems::itemMinoltaLensType().choices;
    // This has to be fatal and come first, as front() and back() are undefined on an empty vector.
    // The 295 is the same number as in the LensType row of kItems, so the two change together.
    ASSERT_EQ(lenses.size(), 295u);
    EXPECT_EQ(lenses.front(), "0");
    EXPECT_EQ(lenses.back(), "65535.7");
    // These are values with a suffix after the dot, and they are matched as text. "25611.10" is
    // therefore a choice of its own and would not be found as "25611.1", which is what a
    // conversion to a number and back would turn it into.
    for (const char* value : {"24.1", "25611.10"})
        EXPECT_NE(std::find(lenses.begin(), lenses.end(), value), lenses.end()) << value;
    const auto& colorModes = TagItems::itemMinoltaColorMode().choices;
    const auto four = std::find(colorModes.begin(), colorModes.end(), "4");
    // Fatal, because the two lines below dereference four + 1 and four + 2. If "4" is missing, the
    // && stops before anything is added to end(). The strict comparison asks for four + 2 to be an
    // element: in a list that ended "4", "x", it would equal end() and the test would stop here.
    ASSERT_TRUE(four != colorModes.end() && four + 2 < colorModes.end());
    // The neighbours prove text order, in which "4294967295" falls between "4" and "5", though by
    // value it would come long after both. The number is 2^32 - 1, the bits of -1 in 32 bits; the
    // item is int32s, yet the choice is stored in this unsigned form, so a rewrite as "-1" would
    // fail here.
    EXPECT_EQ(*(four + 1), "4294967295");
    EXPECT_EQ(*(four + 2), "5");
    // Starts at 2 because face 1 is the pattern the others are held against. Its own choices, "2",
    // "4" and "8", are fixed in kItems, so the seven comparisons tie all eight faces to those
    // values.
    for (int face = 2; face <= 8; ++face) {
        const auto& all = TagItems::allStreamsFujiFilm();
        const auto key = "Face" + std::to_string(face) + "Category";
        // The key is put together at run time, "Face2Category" on the first pass, so no accessor
        // can be named for it and the item is looked up in the array instead. This also shows that
        // each of these items is really part of the stream's array.
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const TagItem& item) { return item.name.key.rawValue == key; });
        // Guards the it-> below, since end() must not be dereferenced. The key is added to the
        // message because the loop would otherwise not tell which face was missing.
        ASSERT_NE(it, all.end()) << key;
        // Compares the lists as a whole, so a difference in length or order fails just as a
        // different value does. Not fatal, so the remaining faces are still looked at.
        EXPECT_EQ(it->choices, TagItems::itemFujiFilmFace1Category().choices) << key;
    }
    const auto& leicaLenses = TagItems::itemLeicaLensType().choices;
    // Repeats the 58 from the Leica row of kItems, and like the Minolta check it must come before
    // front() and back(). The last entry is "9 0" although 58 lenses include higher numbers such
    // as "16", which again is the order of text.
    ASSERT_EQ(leicaLenses.size(), 58u);
    EXPECT_EQ(leicaLenses.front(), "0 0");
    EXPECT_EQ(leicaLenses.back(), "9 0");
    const auto sixteen = std::find(leicaLenses.begin(), leicaLenses.end(), "16");
    // Only sixteen + 3 has to be an element, as that is the last one read. The range below ends at
    // sixteen + 4, which may equal end(), because the end of a range is not dereferenced.
    ASSERT_TRUE(sixteen != leicaLenses.end() && sixteen + 3 < leicaLenses.end());
    // Copies the three entries after "16" and compares them in one step, so a failure prints both
    // lists. The extra parentheses around the expected vector are required: the preprocessor
    // doesn't treat braces as grouping, and would take the commas between the strings as
    // separators of macro arguments.
    EXPECT_EQ(std::vector<std::string>(sixteen + 1, sixteen + 4), (std::vector<std::string>{"16 1", "16 2", "16 3"}));
    const auto& sigmaLenses = TagItems::itemSigmaLensType().choices;
    // Same guard and same link to kItems as for the other two lens lists, here with 217. The front
    // value "16" is also the first of the six that kItems lists for this item.
    ASSERT_EQ(sigmaLenses.size(), 217u);
    EXPECT_EQ(sigmaLenses.front(), "16");
    EXPECT_EQ(sigmaLenses.back(), "41216");
    // Ties the second reading's descriptions to the first, whose six values stand in kItems, so
    // both are fixed by one row. The next line does it the other way round: there kItems holds the
    // units of reading 4, and reading 1 is compared with them.
    EXPECT_EQ(TagItems::itemFLIRReading2Description().choices, TagItems::itemFLIRReading1Description().choices);
    EXPECT_EQ(TagItems::itemFLIRReading1Units().choices, TagItems::itemFLIRReading4Units().choices);
}

// The accessor name itemMinoltaRawAndJpgRecording can be split in two ways: stream Minolta with
// key RawAndJpgRecording, or stream MinoltaRaw with key AndJpgRecording. Anything that assigns
// items to streams by name prefix could choose the wrong one, so the first two checks pin both
// halves of the name.
TEST(ProfessionalMakerStreams, MinoltaRawKeysAreNotMinoltaItems) {
    EXPECT_EQ(TagItems::itemMinoltaRawAndJpgRecording().name.stream.rawValue, "Minolta");
    EXPECT_EQ(TagItems::itemMinoltaRawAndJpgRecording().name.key.rawValue, "RawAndJpgRecording");
    // Extends the check from one item to the full Minolta array, so that no item labelled
    // MinoltaRaw can be in it. An empty array would pass this loop without a single comparison;
    // the number of items, 192, is expected in ArraysAreWellFormed.
    for (const auto& item : TagItems::allStreamsMinolta())
        EXPECT_EQ(item.name.stream.rawValue, "Minolta");
}
