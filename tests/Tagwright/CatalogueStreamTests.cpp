/*
 * Compares the generated EXIF, Composite, GeoTiff, File, DNG and PrintIM streams with expected
 * values written as literals. The tables come first, then small helpers that find an item or spell
 * out runs of numbers, then one or more tests per group of streams that fetch an array and walk it
 * beside its table. An item has two places: its position in the stream array, which follows the
 * key in byte order, and its own index field, which is a different number. Tables in array order
 * are compared by position and the others through a lookup by index or key. Sizes are asserted
 * before elements are reached by position, so a changed stream fails with a size message rather
 * than a read past the end.
 */
#include "Tagwright/Kit/Generated/StreamAll/CompositeAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/DNGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/EXIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/FileAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/GeoTiffAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PrintIMAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/CompositeItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/GeoTiffItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// One expected EXIF item. The rows are filled by position in the braces, so the order of the
// fields here is part of the table's format: moving a field means rewriting every row of exifHead.
struct Row {
    std::string key;
    // The item's own index field, not its place in the array: A100DataOffset is at position 0 of
    // the array but has index 67.
    int64_t index;
    TagType type;
    // Takes 0, -1 or a fixed number. In exifHead, Artist has 0, BitsPerSample has -1 and
    // ChromaticAberrationCorrParams has 33. StreamTotals counts the three kinds apart.
    int64_t count;
    // Four bools in a row convert to each other without a word from the compiler, so two swapped
    // values in a row show up only as a failing test. FileRow further down uses another order, and
    // rows can't be copied between the two tables as they stand.
    bool isWritable, isUnsafe, isBinary, hasChoices;
};

// The first 142 items of the EXIF stream in array order: key, index, type, count, isWritable, isUnsafe,
// isBinary, and whether the item has choices.
const std::vector<Row> exifHead{
    {"A100DataOffset", 67, TagType::string, 0, false, false, false, false},
    {"Acceleration", 273, TagType::rational64u, 0, true, false, false, false},
    {"ActiveArea", 391, TagType::int32u, 4, true, true, false, false},
    {"AdventRevision", 163, TagType::string, 0, false, false, false, false},
    {"AdventScale", 162, TagType::string, 0, false, false, false, false},
    {"AffineTransformMat", 134, TagType::string, 0, false, false, false, false},
    {"AliasLayerMetadata", 388, TagType::string, 0, false, false, false, false},
    {"AlphaByteCount", 334, TagType::string, 0, false, false, false, false},
    {"AlphaDataDiscard", 336, TagType::string, 0, false, false, false, true},
    {"AlphaOffset", 333, TagType::string, 0, false, false, false, false},
    {"AmbientTemperature", 269, TagType::rational64s, 0, true, false, false, false},
    {"AnalogBalance", 367, TagType::rational64u, -1, true, true, false, false},
    {"Annotations", 341, TagType::string, 0, false, false, true, false},
    {"AntiAliasStrength", 378, TagType::rational64u, 0, true, true, false, false},
    {"ApertureValue", 228, TagType::rational64u, 0, true, false, false, false},
    {"ApplicationNotes", 106, TagType::int8u, 0, true, true, true, false},
    {"Artist", 53, TagType::string, 0, true, false, false, false},
    {"AsShotNeutral", 368, TagType::rational64u, -1, true, true, false, false},
    {"AsShotPreProfileMatrix", 393, TagType::rational64s, -1, true, true, false, false},
    {"AsShotProfileName", 401, TagType::string, 0, true, true, false, false},
    {"AsShotWhiteXY", 369, TagType::rational64u, 2, true, true, false, false},
    {"BackgroundColorIndicator", 182, TagType::string, 0, false, false, false, true},
    {"BackgroundColorValue", 184, TagType::string, 0, false, false, false, false},
    {"BadFaxLines", 64, TagType::string, 0, false, false, false, false},
    {"BaselineExposure", 370, TagType::rational64s, 0, true, true, false, false},
    {"BaselineExposureOffset", 438, TagType::rational64s, 0, true, true, false, false},
    {"BaselineNoise", 371, TagType::rational64u, 0, true, true, false, false},
    {"BaselineSharpness", 372, TagType::rational64u, 0, true, true, false, false},
    {"BatteryLevel", 149, TagType::string, 0, false, false, false, false},
    {"BayerGreenSplit", 373, TagType::int32u, 0, true, true, false, false},
    {"BestQualityScale", 386, TagType::rational64u, 0, true, true, false, false},
    {"BitsPerExtendedRunLength", 179, TagType::string, 0, false, false, false, false},
    {"BitsPerRunLength", 178, TagType::string, 0, false, false, false, false},
    {"BitsPerSample", 11, TagType::int16u, -1, true, true, false, false},
    {"BlackLevel", 122, TagType::float_, -1, true, true, false, false},
    {"BlackLevelBlue", 525, TagType::int16u, 0, true, false, false, false},
    {"BlackLevelDeltaH", 355, TagType::rational64s, -1, true, true, false, false},
    {"BlackLevelDeltaV", 356, TagType::rational64s, -1, true, true, false, false},
    {"BlackLevelGreen", 524, TagType::int16u, 0, true, false, false, false},
    {"BlackLevelRed", 523, TagType::int16u, 0, true, false, false, false},
    {"BlackLevelRepeatDim", 354, TagType::int16u, 2, true, true, false, false},
    {"BlueBalance", 518, TagType::int16u, 0, true, false, false, false},
    {"Brightness", 471, TagType::string, 0, true, false, false, false},
    {"BrightnessValue", 229, TagType::rational64s, 0, true, false, false, false},
    {"CFALayout", 352, TagType::string, 0, false, false, false, true},
    {"CFAPattern", 292, TagType::string, 0, true, true, false, true},
    {"CFAPattern2", 148, TagType::int8u, -1, true, true, false, false},
    {"CFAPlaneColor", 351, TagType::string, 0, false, false, false, false},
    {"CFARepeatPatternDim", 147, TagType::int16u, 2, true, true, false, false},
    {"CIP3DataFile", 250, TagType::string, 0, false, false, false, false},
    {"CIP3Sheet", 251, TagType::string, 0, false, false, false, false},
    {"CIP3Side", 252, TagType::string, 0, false, false, false, false},
    {"CMYKEquivalent", 190, TagType::string, 0, false, false, false, false},
    {"CR2CFAPattern", 346, TagType::string, 0, false, false, false, true},
    {"CacheVersion", 442, TagType::int32u, 4, true, true, false, false},
    {"CalibrationIlluminant1", 384, TagType::int16u, 0, true, true, false, true},
    {"CalibrationIlluminant2", 385, TagType::int16u, 0, true, true, false, true},
    {"CalibrationIlluminant3", 453, TagType::int16u, 0, true, true, false, true},
    {"CameraCalibration1", 363, TagType::rational64s, -1, true, true, false, false},
    {"CameraCalibration2", 364, TagType::rational64s, -1, true, true, false, false},
    {"CameraCalibration3", 454, TagType::rational64s, 0, true, true, false, false},
    {"CameraCalibrationSig", 399, TagType::string, 0, true, true, false, false},
    {"CameraElevationAngle", 274, TagType::rational64s, 0, true, false, false, false},
    {"CameraLabel", 435, TagType::string, 0, true, false, false, false},
    {"CameraSerialNumber", 375, TagType::string, 0, true, false, false, false},
    {"CellLength", 16, TagType::int16u, 0, true, true, false, false},
    {"CellWidth", 15, TagType::int16u, 0, true, true, false, false},
    {"ChromaBlurRadius", 377, TagType::rational64u, 0, true, true, false, false},
    {"ChromaticAberrationCorrParams", 118, TagType::int16s, 33, true, true, false, false},
    {"ChromaticAberrationCorrection", 117, TagType::int16s, 0, true, true, false, true},
    {"CleanFaxData", 65, TagType::string, 0, false, false, false, true},
    {"ClipPath", 78, TagType::string, 0, false, false, false, false},
    {"CodingMethods", 86, TagType::string, 0, false, false, false, true},
    {"ColorCharacterization", 187, TagType::string, 0, false, false, false, false},
    {"ColorMap", 58, TagType::binary, 0, false, false, true, false},
    {"ColorMatrix1", 361, TagType::rational64s, -1, true, true, false, false},
    {"ColorMatrix2", 362, TagType::rational64s, -1, true, true, false, false},
    {"ColorMatrix3", 455, TagType::rational64s, 0, true, true, false, false},
    {"ColorResponseUnit", 49, TagType::string, 0, false, false, false, false},
    {"ColorSequence", 175, TagType::string, 0, false, false, false, false},
    {"ColorSpace", 281, TagType::int16u, 0, true, false, false, true},
    {"ColorTable", 180, TagType::string, 0, false, false, false, false},
    {"ColorimetricReference", 395, TagType::int16u, 0, true, true, false, false},
    {"CompositeImage", 312, TagType::int16u, 0, true, false, false, true},
    {"CompositeImageCount", 313, TagType::int16u, 2, true, false, false, false},
    {"CompositeImageExposureTimes", 314, TagType::string, 0, true, false, false, false},
    {"CompressedBitsPerPixel", 226, TagType::rational64u, 0, true, true, false, false},
    {"Compression", 12, TagType::int16u, 0, true, true, false, true},
    {"ConsecutiveBadFaxLines", 66, TagType::string, 0, false, false, false, false},
    {"Contrast", 300, TagType::string, 0, true, false, false, true},
    {"Converter", 468, TagType::string, 0, true, false, false, false},
    {"Copyright", 150, TagType::string, 0, true, false, false, false},
    {"CreateDate", 222, TagType::datetime, 0, true, false, false, false},
    {"CropBottom", 532, TagType::int16u, 0, true, false, false, false},
    {"CropLeft", 531, TagType::int16u, 0, true, false, false, false},
    {"CropRight", 533, TagType::int16u, 0, true, false, false, false},
    {"CropTop", 530, TagType::int16u, 0, true, false, false, false},
    {"CurrentPreProfileMatrix", 394, TagType::rational64s, -1, true, true, false, false},
    {"CustomRendered", 293, TagType::int16u, 0, true, false, false, true},
    {"DNGAdobeData", 380, TagType::imagedata, 0, true, true, true, false},
    {"DNGBackwardVersion", 348, TagType::int8u, 4, true, true, false, false},
    {"DNGLensInfo", 376, TagType::rational64u, 4, true, false, false, false},
    {"DNGPrivateData", 381, TagType::imagedata, 0, true, true, true, false},
    {"DNGVersion", 347, TagType::int8u, 4, true, true, false, false},
    {"DataType", 136, TagType::string, 0, false, false, false, false},
    {"DateTimeOriginal", 221, TagType::datetime, 0, true, false, false, false},
    {"Decode", 89, TagType::string, 0, false, false, false, false},
    {"DefaultBlackRender", 439, TagType::int32u, 0, true, true, false, true},
    {"DefaultCropOrigin", 359, TagType::int32u, 2, true, true, false, false},
    {"DefaultCropSize", 360, TagType::int32u, 2, true, true, false, false},
    {"DefaultImageColor", 90, TagType::string, 0, false, false, false, false},
    {"DefaultScale", 358, TagType::rational64u, 2, true, true, false, false},
    {"DefaultUserCrop", 443, TagType::rational64u, 4, true, true, false, false},
    {"DepthFar", 446, TagType::rational64u, 0, true, true, false, false},
    {"DepthFormat", 444, TagType::int16u, 0, true, true, false, true},
    {"DepthMeasureType", 448, TagType::int16u, 0, true, true, false, true},
    {"DepthNear", 445, TagType::rational64u, 0, true, true, false, false},
    {"DepthUnits", 447, TagType::int16u, 0, true, true, false, true},
    {"DeviceSettingDescription", 303, TagType::string, 0, false, false, true, false},
    {"DigitalZoomRatio", 296, TagType::rational64u, 0, true, false, false, false},
    {"DistortionCorrParams", 120, TagType::int16s, 17, true, true, false, false},
    {"DistortionCorrection", 119, TagType::int16s, 0, true, true, false, true},
    {"DocumentName", 18, TagType::string, 0, true, false, false, false},
    {"DotRange", 71, TagType::string, 0, false, false, false, false},
    {"EXIF", 474, TagType::string, 0, true, true, true, false},
    {"EnhanceParams", 449, TagType::string, 0, true, true, false, false},
    {"ExifImageHeight", 283, TagType::int16u, 0, true, false, false, false},
    {"ExifImageWidth", 282, TagType::int16u, 0, true, false, false, false},
    {"ExifVersion", 220, TagType::string, 0, true, false, false, false},
    {"ExpandFilm", 320, TagType::string, 0, false, false, false, false},
    {"ExpandFilterLens", 321, TagType::string, 0, false, false, false, false},
    {"ExpandFlashLamp", 323, TagType::string, 0, false, false, false, false},
    {"ExpandLens", 319, TagType::string, 0, false, false, false, false},
    {"ExpandScanner", 322, TagType::string, 0, false, false, false, false},
    {"ExpandSoftware", 318, TagType::string, 0, false, false, false, false},
    {"Exposure", 469, TagType::string, 0, true, false, false, false},
    {"ExposureCompensation", 230, TagType::rational64s, 0, true, false, false, false},
    {"ExposureIndex", 247, TagType::rational64u, 0, true, false, false, false},
    {"ExposureMode", 294, TagType::int16u, 0, true, false, false, true},
    {"ExposureProgram", 203, TagType::int16u, 0, true, false, false, true},
    {"ExposureTime", 151, TagType::speed, 0, true, false, false, false},
    {"ExtraSamples", 73, TagType::string, 0, false, false, false, true},
};

// Expected choices of the rows in exifHead that have hasChoices set, looked up by key. The lists
// are compared as vectors, so the order counts as well as the contents, and it differs between
// items: Compression is in text order ("1", "10", "2", "262", "3"), while CalibrationIlluminant1
// is in number order ("4", "9", "10"). A new entry here also needs its row's hasChoices set to
// true, and the other way round.
const std::map<std::string, std::vector<std::string>> exifChoices{
    {"AlphaDataDiscard", {"0", "1", "2", "3"}},
    {"BackgroundColorIndicator", {"0", "1"}},
    {"CFALayout", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"CFAPattern", {"0", "1", "2", "3", "4"}},
    {"CR2CFAPattern", {"0 1 1 2", "1 0 2 1", "1 2 0 1", "2 1 1 0"}},
    {"CalibrationIlluminant1", {"0",  "1",  "2",  "3",  "4",  "9",  "10", "11", "12", "13", "14",
                                "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "255"}},
    {"CalibrationIlluminant2", {"0",  "1",  "2",  "3",  "4",  "9",  "10", "11", "12", "13", "14",
                                "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "255"}},
    {"CalibrationIlluminant3", {"0",  "1",  "2",  "3",  "4",  "9",  "10", "11", "12", "13", "14",
                                "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "255"}},
    {"ChromaticAberrationCorrection", {"0", "1", "255"}},
    {"CleanFaxData", {"0", "1", "2"}},
    {"CodingMethods", {"1", "2", "4", "8", "16", "32", "64"}},
    {"ColorSpace", {"1", "2", "65533", "65534", "65535"}},
    {"CompositeImage", {"0", "1", "2", "3"}},
    {"Compression", {"1",     "10",    "2",     "262",   "3",     "32766", "32767", "32769", "32770", "32771", "32772",
                     "32773", "32809", "32867", "32895", "32896", "32897", "32898", "32908", "32909", "32946", "32947",
                     "33003", "33005", "34316", "34661", "34676", "34677", "34712", "34713", "34715", "34718", "34719",
                     "34720", "34826", "34828", "34830", "34887", "34892", "34925", "34926", "34927", "34933", "34934",
                     "4",     "5",     "6",     "65000", "65535", "7",     "8",     "9",     "99"}},
    {"Contrast", {"0", "1", "2"}},
    {"CustomRendered", {"0", "1", "2", "3", "4", "6", "7", "8"}},
    {"DefaultBlackRender", {"0", "1"}},
    {"DepthFormat", {"0", "1", "2"}},
    {"DepthMeasureType", {"0", "1", "2"}},
    {"DepthUnits", {"0", "1"}},
    {"DistortionCorrection", {"0", "1", "17", "255"}},
    {"ExposureMode", {"0", "1", "2"}},
    {"ExposureProgram", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"ExtraSamples", {"0", "1", "2"}},
};

// Key and index of the whole Composite stream in array order: 77 pairs whose indexes cover 0 to 76
// once each. The order is by bytes, with capitals before small letters, which is why DOF stands
// before DateCreated and ISO before ImageHeight. A new item goes in at its sorted place, not at
// the end.
const std::vector<std::pair<std::string, int64_t>> compositeKeys{
    {"AdvancedSceneMode", 57},
    {"Aperture", 15},
    {"AudioBitrate", 50},
    {"AutoFocus", 52},
    {"AvgBitrate", 60},
    {"BlueBalance", 16},
    {"CDDBDiscPlayTime", 61},
    {"CDDBDiscTracks", 62},
    {"CFAPattern", 17},
    {"CircleOfConfusion", 18},
    {"ConditionalFEC", 2},
    {"DOF", 19},
    {"DateCreated", 48},
    {"DateTimeCreated", 45},
    {"DateTimeOriginal", 20},
    {"DepthMapTiff", 67},
    {"DigitalCreationDateTime", 46},
    {"DigitalZoom", 3},
    {"DriveMode", 4},
    {"Duration", 0},
    {"ExtenderStatus", 54},
    {"FOV", 21},
    {"FileNumber", 5},
    {"Flash", 72},
    {"FlashType", 6},
    {"FocalLength35efl", 22},
    {"FocusDistance", 69},
    {"FocusDistance2", 70},
    {"GPSAltitude", 39},
    {"GPSAltitudeRef", 63},
    {"GPSDateTime", 40},
    {"GPSDestLatitude", 41},
    {"GPSDestLatitudeRef", 73},
    {"GPSDestLongitude", 42},
    {"GPSDestLongitudeRef", 74},
    {"GPSLatitude", 43},
    {"GPSLatitudeRef", 75},
    {"GPSLongitude", 44},
    {"GPSLongitudeRef", 76},
    {"GPSPosition", 23},
    {"HyperfocalDistance", 24},
    {"IDCPreviewImage", 71},
    {"ISO", 7},
    {"ImageHeight", 58},
    {"ImageSize", 25},
    {"ImageWidth", 59},
    {"Lens", 8},
    {"Lens35efl", 9},
    {"LensID", 26},
    {"LensSpec", 53},
    {"LensType", 55},
    {"LightValue", 27},
    {"MPImage", 51},
    {"Megapixels", 28},
    {"OriginalDecisionData", 10},
    {"PeakSpectralSensitivity", 37},
    {"PreviewImage", 38},
    {"PreviewImageSize", 29},
    {"RedBalance", 30},
    {"RedEyeReduction", 11},
    {"RicohPitch", 65},
    {"RicohRoll", 66},
    {"Rotation", 64},
    {"RunTimeSincePowerUp", 1},
    {"ScaleFactor35efl", 31},
    {"ShootingMode", 12},
    {"ShutterCurtainHack", 13},
    {"ShutterSpeed", 32},
    {"SingleShotDepthMapTiff", 68},
    {"SubSecCreateDate", 33},
    {"SubSecDateTimeOriginal", 34},
    {"SubSecModifyDate", 35},
    {"ThumbnailTIFF", 36},
    {"VolumeSize", 47},
    {"WB_RGBLevels", 49},
    {"WB_RGGBLevels", 14},
    {"ZoomedPreviewImage", 56},
};

// Expected choices for 13 of the Composite items. LensType and LensID have choices too, but their
// lists are long and are sampled in the LongChoiceLists test instead. A choice can be several
// numbers in one text, such as "45 10", and these are ordered by number, so "45 9" comes before
// "45 10"; the texts starting with a model name come last.
const std::map<std::string, std::vector<std::string>> compositeChoices{
    {"AutoFocus", {"0", "1"}},
    {"DriveMode", {"0", "1", "2"}},
    {"ExtenderStatus", {"0", "1", "2"}},
    {"Flash", {"0",  "1",  "5",  "7",  "8",  "9",  "13", "15", "16", "20", "24", "25", "29", "31",
               "32", "48", "65", "69", "71", "73", "77", "79", "80", "88", "89", "93", "95"}},
    {"FlashType", {"0", "1"}},
    {"GPSAltitudeRef", {"0", "1"}},
    {"GPSDestLatitudeRef", {"N", "S"}},
    {"GPSDestLongitudeRef", {"E", "W"}},
    {"GPSLatitudeRef", {"N", "S"}},
    {"GPSLongitudeRef", {"E", "W"}},
    {"RedEyeReduction", {"0", "1"}},
    {"ShutterCurtainHack", {"0", "1"}},
    {"AdvancedSceneMode",
     {"0 1",
      "2 2",
      "2 3",
      "2 4",
      "3 2",
      "3 3",
      "3 4",
      "4 2",
      "4 3",
      "4 4",
      "9 2",
      "9 3",
      "9 4",
      "18 1",
      "20 1",
      "21 2",
      "21 4",
      "26 1",
      "27 1",
      "29 1",
      "30 1",
      "31 1",
      "36 1",
      "39 1",
      "45 2",
      "45 7",
      "45 8",
      "45 9",
      "45 10",
      "45 12",
      "45 13",
      "45 14",
      "51 2",
      "51 3",
      "59 1",
      "59 2",
      "59 3",
      "59 4",
      "59 5",
      "59 6",
      "59 9",
      "59 10",
      "59 11",
      "59 12",
      "66 1",
      "66 2",
      "66 3",
      "66 4",
      "90 3",
      "90 4",
      "90 5",
      "90 6",
      "90 7",
      "90 8",
      "90 9",
      "90 10",
      "92 1",
      "DMC-TZ40 90 1",
      "DMC-TZ40 90 2",
      "DMC-TZ40 90 3",
      "DMC-TZ40 90 4",
      "DMC-TZ40 90 5",
      "DMC-TZ40 90 6",
      "DMC-TZ40 90 9",
      "DMC-TZ40 90 10",
      "DMC-TZ40 90 11",
      "DMC-TZ40 90 12"}},
};

// The place of a key in this list is its index field, so the order is meaningful and must not be
// sorted: GTModelType is second and has index 1. The list runs from 0 to 63. Like the tables above
// it holds only literals; CatalogueLazyTests expects no item to be built at its start, so a table
// that called an item function while the program loads would break that test in a shared test
// program.
const std::vector<std::string> geoTiffKeysByIndex{
    "GeoTiffVersion",
    "GTModelType",
    "GTRasterType",
    "GTCitation",
    "GeographicType",
    "GeogCitation",
    "GeogGeodeticDatum",
    "GeogPrimeMeridian",
    "GeogLinearUnits",
    "GeogLinearUnitSize",
    "GeogAngularUnits",
    "GeogAngularUnitSize",
    "GeogEllipsoid",
    "GeogSemiMajorAxis",
    "GeogSemiMinorAxis",
    "GeogInvFlattening",
    "GeogAzimuthUnits",
    "GeogPrimeMeridianLong",
    "GeogToWGS84",
    "ProjectedCSType",
    "PCSCitation",
    "Projection",
    "ProjCoordTrans",
    "ProjLinearUnits",
    "ProjLinearUnitSize",
    "ProjStdParallel1",
    "ProjStdParallel2",
    "ProjNatOriginLong",
    "ProjNatOriginLat",
    "ProjFalseEasting",
    "ProjFalseNorthing",
    "ProjFalseOriginLong",
    "ProjFalseOriginLat",
    "ProjFalseOriginEasting",
    "ProjFalseOriginNorthing",
    "ProjCenterLong",
    "ProjCenterLat",
    "ProjCenterEasting",
    "ProjCenterNorthing",
    "ProjScaleAtNatOrigin",
    "ProjScaleAtCenter",
    "ProjAzimuthAngle",
    "ProjStraightVertPoleLong",
    "ProjRectifiedGridAngle",
    "VerticalCSType",
    "VerticalCitation",
    "VerticalDatum",
    "VerticalUnits",
    "ChartFormat",
    "ChartSource",
    "ChartSourceEdition",
    "ChartSourceDate",
    "ChartCorrDate",
    "ChartCountryOrigin",
    "ChartRasterEdition",
    "ChartSoundingDatum",
    "ChartDepthUnits",
    "ChartMagVar",
    "ChartMagVarYear",
    "ChartMagVarAnnChange",
    "ChartWGSNSShift",
    "InsetNWPixelX",
    "InsetNWPixelY",
    "ChartContourInterval",
};

// Finds the first item with this key by a linear search. The result refers into the given vector,
// so it is valid only as long as that vector is; the callers pass the stream arrays, which are
// returned by reference.
const TagItem& itemWithKey(const std::vector<TagItem>& items, const std::string& key) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const TagItem& i) { return i.key().rawValue == key; });
    // Without this check a missing key would dereference the end iterator. GoogleTest reports the
    // exception as a failure of the running test, with the key in its message.
    if (found == items.end())
        throw std::out_of_range("no item " + key);
    return *found;
}

// Finds an item by its index field, which is not the same as items[index]: in the EXIF array,
// index 0 gives JpgFromRaw while position 0 holds A100DataOffset. If two items had the same index,
// the one earlier in the array would be returned.
const TagItem& byIndex(const std::vector<TagItem>& items, int64_t index) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const TagItem& i) { return i.index == index; });
    // A gap in the numbering ends the test here with the missing number in the message, because
    // there is no item to return a reference to.
    if (found == items.end())
        throw std::out_of_range("no item of index " + std::to_string(index));
    return *found;
}

// Spells out runs of numbers as texts, both ends included, in the order given. For example {{1,
// 3}, {32767, 32767}} gives "1", "2", "3", "32767", so a single number is written as a run with
// equal ends.
std::vector<std::string> numberTexts(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<std::string> result;
    // The runs are neither sorted nor merged. Callers compare the result with an item's choices as
    // a vector, so they have to list the runs in the order of the choices. A run whose first
    // number is above its last adds nothing.
    for (const auto& [first, last] : runs)
        for (int n = first; n <= last; ++n)
            result.push_back(std::to_string(n));
    return result;
}

} // namespace

// Checks the start of the array field by field against exifHead, then picks single items from the
// rest by position and by index. StreamTotals covers the remainder through sums.
TEST(CatalogueEXIF, FirstItemsOfTheArray) {
    const auto& exif = TagItems::allStreamsEXIF();
    // This has to be fatal: the loop below reaches positions 0 to 141, and position 142 is read
    // after it, all without a bounds check.
    ASSERT_EQ(exif.size(), 537u);
    // Runs over the table and not over the array, because the table covers only the first 142 of
    // the 537 items.
    for (std::size_t position = 0; position < exifHead.size(); ++position) {
        const auto& row = exifHead[position];
        const auto& item = exif[position];
        // Adds the key to the message of any check that fails in this round; the checks themselves
        // would only show two differing values.
        SCOPED_TRACE(row.key);
        EXPECT_EQ(item.name, TagName("EXIF", row.key));
        EXPECT_EQ(item.index, row.index);
        EXPECT_EQ(item.type, row.type);
        EXPECT_EQ(item.count, row.count);
        EXPECT_EQ(item.isWritable, row.isWritable);
        EXPECT_EQ(item.isUnsafe, row.isUnsafe);
        EXPECT_EQ(item.isBinary, row.isBinary);
        // Row has no column for these two flags, since no item of the stream sets them.
        // StreamTotals checks the same for all 537 items.
        EXPECT_FALSE(item.isList);
        EXPECT_FALSE(item.isFlatten);
        EXPECT_EQ(item.tableName, "EXIF");
        // The lookup ties the two tables together. ColorSpace has hasChoices set and is found, so
        // its five texts are compared in order; Artist is not found, so its flag must be false and
        // its choices empty. A row and a choice list that disagree fail even when the item itself
        // is right.
        const auto choices = exifChoices.find(row.key);
        EXPECT_EQ(row.hasChoices, choices != exifChoices.end());
        EXPECT_EQ(item.choices, choices == exifChoices.end() ? std::vector<std::string>{} : choices->second);
    }
    // The first item after the table: the rows fill positions 0 to 141, so this one shows that the
    // array goes on in key order, with FNumber after ExtraSamples.
    EXPECT_EQ(exif[142].key().rawValue, "FNumber");
    EXPECT_EQ(exif[142].index, 152);
    EXPECT_EQ(exif[142].type, TagType::rational64u);
    EXPECT_EQ(exif.back().key().rawValue, "YResolution");
    EXPECT_EQ(exif.back().index, 36);
    EXPECT_EQ(exif.back().type, TagType::rational64u);
    // The keys of indexes 0 to 5, in that order. They are looked up by index because the array is
    // sorted by key, which scatters them.
    const std::vector<std::string> firstIndexes{"JpgFromRaw",     "OtherImage",   "PreviewImage",
                                                "ThumbnailImage", "InteropIndex", "InteropVersion"};
    for (int64_t index = 0; index < 6; ++index)
        EXPECT_EQ(byIndex(exif, index).key().rawValue, firstIndexes[static_cast<std::size_t>(index)]);
    // Spot checks on the later indexes. 506 and 507 are neighbours in the numbering though their
    // keys start with different letters, and 536 is the highest index if the 537 items are
    // numbered from 0 without gaps.
    EXPECT_EQ(byIndex(exif, 475).key().rawValue, "GPSVersionID");
    EXPECT_EQ(byIndex(exif, 506).key().rawValue, "GPSHPositioningError");
    EXPECT_EQ(byIndex(exif, 507).key().rawValue, "PanasonicRawVersion");
    EXPECT_EQ(byIndex(exif, 536).key().rawValue, "JpgFromRaw2");
}

// Sums over the whole stream, which catch a change in the items that the row by row test doesn't
// reach. When an item is added or changed, several totals usually move together, and the sums have
// to keep agreeing with the size of 537.
TEST(CatalogueEXIF, StreamTotals) {
    const auto& exif = TagItems::allStreamsEXIF();
    // The flags below are bools added to these ints, so each set flag counts as 1.
    int writable = 0, unsafe = 0, binary = 0, zero = 0, varies = 0, fixed = 0, withChoices = 0, choiceTexts = 0;
    std::set<int64_t> fixedCounts;
    std::map<TagType, int> types;
    for (const auto& item : exif) {
        writable += item.isWritable;
        unsafe += item.isUnsafe;
        binary += item.isBinary;
        // An item that is unsafe but not writable is the exception, and only this key may be one.
        // The check passes if no such item exists at all; NamedConstants confirms that
        // InteropVersion really is one. So 143 of the 144 unsafe items are among the 352 writable
        // ones.
        if (item.isUnsafe && !item.isWritable) {
            EXPECT_EQ(item.key().rawValue, "InteropVersion");
        }
        // The description is printed on failure, since this loop sets no trace that would name the
        // item.
        EXPECT_FALSE(item.isList || item.isFlatten) << item.description();
        // Sorts each item into exactly one of three groups. A value other than 0 and -1 counts as
        // fixed, so an unexpected negative number would also turn up in fixedCounts and fail
        // there.
        if (item.count == 0)
            ++zero;
        else if (item.count == -1)
            ++varies;
        else {
            ++fixed;
            // Keeps each distinct number once. 17 and 33, for instance, come from
            // DistortionCorrParams and ChromaticAberrationCorrParams.
            fixedCounts.insert(item.count);
        }
        // Counts items that have a list, while the next line counts the texts in all the lists.
        // Equal lists count once per item: the three CalibrationIlluminant items with 22 texts
        // each add 3 here and 66 there.
        withChoices += !item.choices.empty();
        choiceTexts += static_cast<int>(item.choices.size());
        ++types[item.type];
    }
    EXPECT_EQ(writable, 352);
    EXPECT_EQ(unsafe, 144);
    EXPECT_EQ(binary, 35);
    // The three groups must add up to the size of the array: 447 + 30 + 60 = 537. Comparing them
    // as one tuple shows all three in the message when an item moves from one group to another.
    EXPECT_EQ(std::make_tuple(zero, varies, fixed), std::make_tuple(447, 30, 60));
    EXPECT_EQ(fixedCounts, (std::set<int64_t>{1, 2, 3, 4, 6, 16, 17, 33, 768}));
    EXPECT_EQ(withChoices, 96);
    EXPECT_EQ(choiceTexts, 636);
    using T = TagType;
    // The counts per type add up to 537 as well. A type that appears in the stream but not in this
    // map fails the comparison, because the loop creates a map entry for each type it meets.
    EXPECT_EQ(types, (std::map<TagType, int>{{T::string, 285},
                                             {T::int16u, 79},
                                             {T::rational64u, 53},
                                             {T::int32u, 41},
                                             {T::rational64s, 24},
                                             {T::int8u, 17},
                                             {T::int16s, 8},
                                             {T::float_, 7},
                                             {T::double_, 6},
                                             {T::imagedata, 5},
                                             {T::datetime, 4},
                                             {T::speed, 2},
                                             {T::longstring, 2},
                                             {T::binary, 1},
                                             {T::partialdate, 1},
                                             {T::partialtime, 1},
                                             {T::int32s, 1}}));
}

// Reaches items through their own functions instead of the array, to check that each function name
// leads to the right item.
TEST(CatalogueEXIF, NamedConstants) {
    // The raw value of a name is the stream and the key joined by a colon. Here both are EXIF, so
    // mixing up the two parts would not show; the names further down have different parts.
    EXPECT_EQ(TagItems::itemEXIFEXIF().name.rawValue(), "EXIF:EXIF");
    EXPECT_TRUE(TagItems::itemEXIFEXIF().isWritable && TagItems::itemEXIFEXIF().isUnsafe &&
                TagItems::itemEXIFEXIF().isBinary);
    EXPECT_EQ(TagItems::itemEXIFCompression().index, 12);
    EXPECT_EQ(TagItems::itemEXIFBitsPerSample().count, -1);
    // Compares two items with each other; FirstItemsOfTheArray compares both with the literal
    // list. The order matters here too, as the next line relies on "255" being last.
    EXPECT_EQ(TagItems::itemEXIFCalibrationIlluminant2().choices, TagItems::itemEXIFCalibrationIlluminant1().choices);
    EXPECT_EQ(TagItems::itemEXIFCalibrationIlluminant3().choices.back(), "255");
    EXPECT_EQ(TagItems::itemEXIFColorMap().type, TagType::binary);
    EXPECT_EQ(TagItems::itemEXIFDateTimeOriginal().type, TagType::datetime);
    EXPECT_EQ(TagItems::itemEXIFCFAPattern2().count, -1);
    // A hyphen can't stand in a C++ name, so the function has an underscore where the key keeps
    // its hyphen. The reverse isn't possible from the name alone: in itemCompositeWB_RGGBLevels
    // the underscore belongs to the key.
    EXPECT_EQ(TagItems::itemEXIFIPTC_NAA().name.rawValue(), "EXIF:IPTC-NAA");
    EXPECT_EQ(TagItems::itemEXIFTIFF_EPStandardID().name.rawValue(), "EXIF:TIFF-EPStandardID");
    EXPECT_EQ(TagItems::itemEXIFOpto_ElectricConvFactor().name.rawValue(), "EXIF:Opto-ElectricConvFactor");
    // Together with the next line this pins the one unsafe item that StreamTotals lets through
    // without being writable.
    EXPECT_FALSE(TagItems::itemEXIFInteropVersion().isWritable);
    EXPECT_TRUE(TagItems::itemEXIFInteropVersion().isUnsafe);
}

// Checks the whole Composite stream in two passes: the first compares position, index and choices
// with the tables, the second compares the flags with short sets of keys.
TEST(CatalogueComposite, KeysIndexesAndFlags) {
    const auto& composite = TagItems::allStreamsComposite();
    // The loop takes its limit from the array but also indexes the table with it, so unequal sizes
    // must stop the test here.
    ASSERT_EQ(composite.size(), compositeKeys.size());
    for (std::size_t position = 0; position < composite.size(); ++position) {
        const auto& item = composite[position];
        SCOPED_TRACE(compositeKeys[position].first);
        EXPECT_EQ(item.name, TagName("Composite", compositeKeys[position].first));
        EXPECT_EQ(item.index, compositeKeys[position].second);
        EXPECT_EQ(item.type, TagType::string);
        EXPECT_EQ(item.count, 0);
        EXPECT_FALSE(item.isList || item.isFlatten);
        // Only items with an entry in compositeChoices are compared here. An item that has choices
        // but no entry would pass unnoticed, and the count of 15 after the second loop is what
        // catches it.
        if (const auto choices = compositeChoices.find(item.key().rawValue); choices != compositeChoices.end()) {
            EXPECT_EQ(item.choices, choices->second);
        }
    }
    // The flags are set on so few of the 77 items that listing the keys is shorter than a column
    // in the table. An item added with a flag set has to be named in these sets.
    const std::set<std::string> writable{
        "FileNumber",           "Flash",    "GPSLatitude",      "GPSLongitude",           "GPSPosition",
        "OriginalDecisionData", "Rotation", "SubSecCreateDate", "SubSecDateTimeOriginal", "SubSecModifyDate"};
    // Each of these keys is also in the writable set above, so this stream has no unsafe item that
    // can't be written.
    const std::set<std::string> unsafe{"GPSPosition", "OriginalDecisionData", "Rotation"};
    std::set<std::string> withChoices;
    for (const auto& item : composite) {
        const auto& key = item.key().rawValue;
        // Works in both directions: count gives 1 for a key in the set and 0 otherwise, so an item
        // fails if its flag is set without being listed and also if it is listed without being
        // set.
        EXPECT_EQ(item.isWritable, writable.count(key) == 1) << key;
        EXPECT_EQ(item.isUnsafe, unsafe.count(key) == 1) << key;
        // The comparison with a single key makes PreviewImage the only binary item;
        // ZoomedPreviewImage and IDCPreviewImage must not be binary.
        EXPECT_EQ(item.isBinary, key == "PreviewImage") << key;
        if (!item.choices.empty())
            withChoices.insert(key);
    }
    // The 13 entries of compositeChoices plus LensType and LensID.
    EXPECT_EQ(withChoices.size(), 15u);
    EXPECT_EQ(byIndex(composite, 0).key().rawValue, "Duration");
    EXPECT_EQ(byIndex(composite, 76).key().rawValue, "GPSLongitudeRef");
    // The height comes before the width both in the array and in the numbering, which makes these
    // two easy to swap.
    EXPECT_EQ(TagItems::itemCompositeImageWidth().index, 59);
    EXPECT_EQ(TagItems::itemCompositeImageHeight().index, 58);
    EXPECT_EQ(TagItems::itemCompositeWB_RGGBLevels().name.rawValue(), "Composite:WB_RGGBLevels");
}

// Samples the two lists too long to write out: their size, both ends, their order and some counts
// that depend on the texts in between.
TEST(CatalogueComposite, LongChoiceLists) {
    const auto& lensType = TagItems::itemCompositeLensType().choices;
    // Has to be fatal, because the slices below move three places from the start and four back
    // from the end without a bounds check.
    ASSERT_EQ(lensType.size(), 134u);
    EXPECT_EQ(std::vector<std::string>(lensType.begin(), lensType.begin() + 3),
              (std::vector<std::string>{"0 00 00", "0 01 00", "0 01 01"}));
    // The end of the list shows number order by the first group: "5 01 10" stands before "24 01
    // 10", which text order would reverse.
    EXPECT_EQ(std::vector<std::string>(lensType.end() - 4, lensType.end()),
              (std::vector<std::string>{"3 01 00", "3 02 00", "5 01 10", "24 01 10"}));
    // Counts the texts by what stands before the first space, so "24 01 10" counts under "24". A
    // text without a space would count under itself, because find then returns npos and substr
    // takes everything.
    std::map<std::string, int> byFirstGroup;
    for (const auto& choice : lensType)
        ++byFirstGroup[choice.substr(0, choice.find(' '))];
    // The six counts add up to the 134 texts asserted above, so no text falls outside these
    // groups.
    EXPECT_EQ(byFirstGroup,
              (std::map<std::string, int>{{"0", 62}, {"1", 24}, {"2", 44}, {"3", 2}, {"5", 1}, {"24", 1}}));

    const auto& lensID = TagItems::itemCompositeLensID().choices;
    // Guards the slices of three and seven texts below in the same way as the size check of the
    // other list.
    ASSERT_EQ(lensID.size(), 613u);
    EXPECT_EQ(
        std::vector<std::string>(lensID.begin(), lensID.begin() + 3),
        (std::vector<std::string>{"00 00 00 00 00 00 00 01", "00 00 00 00 00 00 E1 12", "00 00 00 00 00 00 F1 0C"}));
    // The tail holds the last of the spaced texts and six short ones. They come last because R
    // sorts after the digits and after F.
    EXPECT_EQ(std::vector<std::string>(lensID.end() - 7, lensID.end()),
              (std::vector<std::string>{"FF 40 2D 80 2C 40 4B 06", "RL1", "RL2", "RL3", "RL5", "RL6", "RL8"}));
    // Unlike the previous list this one is in plain text order, so a new entry goes in by its
    // bytes.
    EXPECT_TRUE(std::is_sorted(lensID.begin(), lensID.end()));
    // Eight groups of two characters with seven spaces are 23 characters, and a suffix of ".1" or
    // ".2" makes 25. The length test leaves out any shorter or longer text that happens to end the
    // same way.
    const auto suffixed = std::count_if(lensID.begin(), lensID.end(), [](const std::string& c) {
        return c.size() == 25 && (c.ends_with(".1") || c.ends_with(".2"));
    });
    EXPECT_EQ(suffixed, 14);
    // "9" before "13" means number order; text order would put "13" first. The full list is in
    // compositeChoices, so this line states the rule that the list there follows.
    const auto flash = TagItems::itemCompositeFlash().choices;
    EXPECT_LT(std::find(flash.begin(), flash.end(), "9"), std::find(flash.begin(), flash.end(), "13"));
}

// Walks the stream by index for the fields that are the same for each item, then checks chosen
// positions in the array and the number ranges in the choices.
TEST(CatalogueGeoTiff, ItemsChoicesAndArray) {
    const auto& geo = TagItems::allStreamsGeoTiff();
    ASSERT_EQ(geo.size(), 64u);
    // The loop counter is the index field being looked up. With 64 items and 64 indexes that must
    // each be found, the numbering has neither gaps nor duplicates.
    for (std::size_t index = 0; index < geoTiffKeysByIndex.size(); ++index) {
        const auto& item = byIndex(geo, static_cast<int64_t>(index));
        EXPECT_EQ(item.key().rawValue, geoTiffKeysByIndex[index]);
        EXPECT_EQ(item.type, TagType::string);
        EXPECT_EQ(item.count, 0);
        // None of the items may have any flag set, so a single combined check is enough; it
        // doesn't tell which flag failed.
        EXPECT_FALSE(item.isWritable || item.isList || item.isFlatten || item.isBinary || item.isUnsafe);
        // The texts shown to a user are matched to the choices by position, so both lists must
        // have the same length, including zero for items without choices.
        EXPECT_EQ(item.localizedChoices().size(), item.choices.size());
    }
    // This leaves 19 items with choices. The checks below look at 17 of those lists, in full or by
    // size and order.
    EXPECT_EQ(std::count_if(geo.begin(), geo.end(), [](const TagItem& i) { return i.choices.empty(); }), 45);
    // Pairs of array position and key, which is a different numbering from geoTiffKeysByIndex.
    // Most pairs sit where the first letters of the keys change, so an item added or sorted
    // wrongly nearby shifts at least one of them.
    const std::vector<std::pair<std::size_t, std::string>> places{
        {0, "ChartContourInterval"}, {13, "ChartWGSNSShift"},  {14, "GTCitation"},
        {15, "GTModelType"},         {16, "GTRasterType"},     {17, "GeoTiffVersion"},
        {18, "GeogAngularUnitSize"}, {19, "GeogAngularUnits"}, {31, "GeogToWGS84"},
        {32, "GeographicType"},      {33, "InsetNWPixelX"},    {57, "ProjStraightVertPoleLong"},
        {58, "ProjectedCSType"},     {59, "Projection"},       {63, "VerticalUnits"}};
    for (const auto& [position, key] : places)
        EXPECT_EQ(geo[position].key().rawValue, key) << position;
    // The first item of the array has the last index, 63, and the last item has 47, which shows
    // how little the two orders have in common.
    EXPECT_EQ(geo[0].index, 63);
    EXPECT_EQ(geo[63].index, 47);

    // 15 + 8 + 1 = 24 texts, starting with "9001" and ending with "32767".
    const auto units = numberTexts({{9001, 9015}, {9101, 9108}, {32767, 32767}});
    // Six items must have this same list. A change for one of them means taking its key out of
    // this loop and giving it a list of its own.
    for (const auto* key : {"GeogLinearUnits", "GeogAngularUnits", "GeogAzimuthUnits", "ProjLinearUnits",
                            "VerticalUnits", "ChartDepthUnits"})
        EXPECT_EQ(itemWithKey(geo, key).choices, units) << key;
    // 5009 is left out between the second and third run. The five runs give 1 + 8 + 24 + 6 + 1 =
    // 40 texts, and the two items below must have all of them in this order.
    const auto vertical = numberTexts({{0, 0}, {5001, 5008}, {5010, 5033}, {5101, 5106}, {32767, 32767}});
    EXPECT_EQ(TagItems::itemGeoTiffVerticalCSType().choices, vertical);
    EXPECT_EQ(TagItems::itemGeoTiffVerticalDatum().choices, vertical);
    EXPECT_EQ(TagItems::itemGeoTiffGTModelType().choices, numberTexts({{1, 3}, {32767, 32767}}));
    EXPECT_EQ(TagItems::itemGeoTiffProjCoordTrans().choices, numberTexts({{1, 28}, {32767, 32767}}));
    EXPECT_EQ(TagItems::itemGeoTiffChartFormat().choices, numberTexts({{47500, 47510}}));
    EXPECT_EQ(TagItems::itemGeoTiffChartSoundingDatum().choices, numberTexts({{47600, 47613}}));
    EXPECT_EQ(TagItems::itemGeoTiffGeogEllipsoid().choices, numberTexts({{7001, 7035}, {32767, 32767}}));
    // The runs of a single number mark the gaps: 6316, 6318 to 6321, 6323 and 6325 must not be
    // there. In all they give 157 texts.
    EXPECT_EQ(TagItems::itemGeoTiffGeogGeodeticDatum().choices, numberTexts({{6001, 6035},
                                                                             {6201, 6315},
                                                                             {6317, 6317},
                                                                             {6322, 6322},
                                                                             {6324, 6324},
                                                                             {6326, 6326},
                                                                             {6901, 6902},
                                                                             {32767, 32767}}));
    const auto& geographic = TagItems::itemGeoTiffGeographicType().choices;
    EXPECT_EQ(geographic.size(), 176u);
    // Checks for absence: the size alone would not notice if this number had replaced another one.
    EXPECT_EQ(std::count(geographic.begin(), geographic.end(), "4122"), 0);
    const auto& projected = TagItems::itemGeoTiffProjectedCSType().choices;
    // This size check is fatal because front and back on an empty vector are undefined.
    ASSERT_EQ(projected.size(), 995u);
    EXPECT_EQ(projected.front(), "2100");
    EXPECT_EQ(projected.back(), "32767");
    const auto& projection = TagItems::itemGeoTiffProjection().choices;
    ASSERT_EQ(projection.size(), 428u);
    EXPECT_EQ(projection.front(), "10101");
    EXPECT_EQ(projection.back(), "32767");
    // The three lists are not compared in full, so their order is checked instead, by number.
    for (const auto* list : {&projected, &projection, &geographic})
        EXPECT_TRUE(std::is_sorted(list->begin(), list->end(), [](const std::string& a, const std::string& b) {
            // Comparing as text would put "32767" before "9001", so the texts are converted first.
            // std::stol throws on a text that doesn't start with a number, which would fail the
            // test as well. Equal neighbours would pass.
            return std::stol(a) < std::stol(b);
        }));
}

// Checks three short streams in full with one shared function, since they have the same fields to
// compare and no choices.
TEST(CatalogueFile, FileDNGAndPrintIM) {
    // A smaller row than Row: count, isFlatten and the choices have no column because they are the
    // same for all items of these streams and are checked as constants.
    struct FileRow {
        std::string key;
        int64_t index;
        TagType type;
        // The list flag comes first and the unsafe flag last, unlike in Row. All four are bools
        // filled by position, so a swapped pair compiles.
        bool isList, isWritable, isBinary, isUnsafe;
    };
    // In array order, so MDItemUserTags with index 7 stands before MIMEType with index 6. It is
    // also the only list item in the three tables.
    const std::vector<FileRow> file{
        {"Directory", 0, TagType::string, false, false, false, true},
        {"FileCreateDate", 1, TagType::datetime, false, true, false, true},
        {"FileModifyDate", 2, TagType::datetime, false, true, false, true},
        {"FileName", 3, TagType::string, false, false, false, true},
        {"FilePath", 4, TagType::string, false, false, false, false},
        {"FileTypeExtension", 5, TagType::string, false, false, false, false},
        {"MDItemUserTags", 7, TagType::string, true, true, false, true},
        {"MIMEType", 6, TagType::string, false, false, false, false},
    };
    // Array order puts the items ending in Creator first, though they have the highest index of
    // their group of four: 3 and 7.
    const std::vector<FileRow> dng{
        {"OriginalRawCreator", 3, TagType::string, false, false, false, false},
        {"OriginalRawFileType", 2, TagType::string, false, false, false, false},
        {"OriginalRawImage", 0, TagType::string, false, false, true, false},
        {"OriginalRawResource", 1, TagType::string, false, false, true, false},
        {"OriginalTHMCreator", 7, TagType::string, false, false, false, false},
        {"OriginalTHMFileType", 6, TagType::string, false, false, false, false},
        {"OriginalTHMImage", 4, TagType::string, false, false, true, false},
        {"OriginalTHMResource", 5, TagType::string, false, false, true, false},
    };
    const std::vector<FileRow> printIM{{"PrintIMVersion", 0, TagType::string, false, false, false, false}};
    // Compares one stream with its rows by position. The stream name serves both as the first part
    // of each item's name and as the expected table name.
    const auto check = [](const std::string& stream, const std::vector<TagItem>& items,
                          const std::vector<FileRow>& rows) {
        // An ASSERT returns only from the function it stands in, here the lambda, so a wrong size
        // in one stream still lets the other two be checked. It also requires that the lambda
        // returns nothing.
        ASSERT_EQ(items.size(), rows.size()) << stream;
        for (std::size_t position = 0; position < rows.size(); ++position) {
            const auto& item = items[position];
            const auto& row = rows[position];
            // Names the stream as well as the key, because the same checks run for three streams
            // and a line number alone would not tell them apart.
            SCOPED_TRACE(stream + ":" + row.key);
            EXPECT_EQ(item.name, TagName(stream, row.key));
            EXPECT_EQ(item.index, row.index);
            EXPECT_EQ(item.type, row.type);
            EXPECT_EQ(item.isList, row.isList);
            EXPECT_EQ(item.isWritable, row.isWritable);
            EXPECT_EQ(item.isBinary, row.isBinary);
            EXPECT_EQ(item.isUnsafe, row.isUnsafe);
            EXPECT_EQ(item.count, 0);
            EXPECT_FALSE(item.isFlatten);
            // With no choices there must be no texts for them either, which is the empty case of
            // the equal lengths checked for GeoTiff.
            EXPECT_TRUE(item.choices.empty());
            EXPECT_TRUE(item.localizedChoices().empty());
            EXPECT_EQ(item.tableName, stream);
        }
    };
    check("File", TagItems::allStreamsFile(), file);
    check("DNG", TagItems::allStreamsDNG(), dng);
    check("PrintIM", TagItems::allStreamsPrintIM(), printIM);
    // Two calls must give the same object and not a new copy, so callers can keep a reference to
    // the result.
    EXPECT_EQ(&TagItems::itemFileFileName(), &TagItems::itemFileFileName());
    // Compares by value with the item at position 6, whose index field is 7. The addresses aren't
    // compared, because the array holds its own copies of the items.
    EXPECT_EQ(TagItems::itemFileMDItemUserTags(), TagItems::allStreamsFile()[6]);
}
