// The JPEG segment, PNG, MNG, GIF and JPEG 2000 streams of the catalogue.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/AFCPAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP0All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP11All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP12All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP13All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP14All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP15All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP1All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP2All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP3All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP4All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP5All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP6All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP7All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP8All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APP9All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/DuckyAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/GIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/JFIFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/JPEGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/JUMBFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/Jpeg2000All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MNGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MPFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/PNGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/TrailerAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/AFCPItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP0Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP11Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP12Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP13Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP14Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP15Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP1Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP2Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP3Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP4Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP5Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP6Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP7Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP8Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APP9Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/DuckyItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/GIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/JFIFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/JPEGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/JUMBFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/Jpeg2000Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MNGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MPFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PNGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/TrailerItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

// Each row pairs a stream name with the function that returns its array and the number of items
// expected in it. The 26 sizes add up to 622, the figure ChoicesOverAllStreams checks, so a
// changed size has to be changed there and in kImageSegmentTotals too. There is no row for APP10.
// The order of the rows is free of meaning for the array of all items, where streams follow the
// byte order of their names; the last test uses this table just as a list of names.
constexpr Stream kImageSegmentStreams[] = {
    {"JPEG", TagItems::allStreamsJPEG, 7},       {"JFIF", TagItems::allStreamsJFIF, 8},
    {"MPF", TagItems::allStreamsMPF, 25},        {"JUMBF", TagItems::allStreamsJUMBF, 14},
    {"Ducky", TagItems::allStreamsDucky, 3},     {"AFCP", TagItems::allStreamsAFCP, 3},
    {"Trailer", TagItems::allStreamsTrailer, 2}, {"APP1", TagItems::allStreamsAPP1, 138},
    {"APP2", TagItems::allStreamsAPP2, 22},      {"APP3", TagItems::allStreamsAPP3, 8},
    {"APP4", TagItems::allStreamsAPP4, 42},      {"APP5", TagItems::allStreamsAPP5, 18},
    {"APP6", TagItems::allStreamsAPP6, 18},      {"APP7", TagItems::allStreamsAPP7, 6},
    {"APP8", TagItems::allStreamsAPP8, 15},      {"APP9", TagItems::allStreamsAPP9, 14},
    {"APP0", TagItems::allStreamsAPP0, 2},       {"APP11", TagItems::allStreamsAPP11, 8},
    {"APP12", TagItems::allStreamsAPP12, 26},    {"APP13", TagItems::allStreamsAPP13, 1},
    {"APP14", TagItems::allStreamsAPP14, 5},     {"APP15", TagItems::allStreamsAPP15, 1},
    {"PNG", TagItems::allStreamsPNG, 69},        {"MNG", TagItems::allStreamsMNG, 86},
    {"GIF", TagItems::allStreamsGIF, 23},        {"Jpeg2000", TagItems::allStreamsJpeg2000, 58},
};

// Expected totals with one row per stream of kImageSegmentStreams. Members left out of a row take
// their default value, so a short row such as APP13 states little more than its size. Where a row
// is complete its groups add up: for APP1 the types 46 + 32 + 29 + 17 + 6 + 6 + 1 + 1 and the
// counts 106 + 32 both give 138. Many small figures can be traced to rows of kImageSegmentItems.
// The 10 choice texts of APP3 are 3 of JPSFlags, 5 of JPSLayout and 2 of JPSType, and the two
// unsafe PNG items are Gamma and SRGBRendering.
constexpr Totals kImageSegmentTotals[] = {
    {.stream = "JPEG",
     .array = TagItems::allStreamsJPEG,
     .items = 7,
     .types = {{"string", 7}},
     .lists = 0,
     .writable = 3,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 7},
    {.stream = "JFIF",
     .array = TagItems::allStreamsJFIF,
     .items = 8,
     .types = {{"int8u", 4}, {"int16u", 2}, {"string", 2}},
     .lists = 0,
     .writable = 3,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 1,
     .choiceTexts = 3,
     .countZero = 7,
     .countFixed = 1},
    {.stream = "MPF",
     .array = TagItems::allStreamsMPF,
     .items = 25,
     .types = {{"string", 18}, {"int32u", 5}, {"int16u", 2}},
     .lists = 0,
     .writable = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 4,
     .countZero = 25},
    {.stream = "JUMBF",
     .array = TagItems::allStreamsJUMBF,
     .items = 14,
     .types = {{"string", 14}},
     .lists = 1,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 1,
     .choiceTexts = 4,
     .countZero = 14},
    {.stream = "Ducky",
     .array = TagItems::allStreamsDucky,
     .items = 3,
     .types = {{"string", 2}, {"int32u", 1}},
     .lists = 0,
     .writable = 3,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 3},
    {.stream = "AFCP",
     .array = TagItems::allStreamsAFCP,
     .items = 3,
     .types = {{"string", 3}},
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 3},
    {.stream = "Trailer", .array = TagItems::allStreamsTrailer, .items = 2, .writable = 1, .unsafe = 1},
    {.stream = "APP1",
     .array = TagItems::allStreamsAPP1,
     .items = 138,
     .types = {{"string", 46},
               {"float", 32},
               {"int16u", 29},
               {"int8u", 17},
               {"double", 6},
               {"int16s", 6},
               {"int32u", 1},
               {"int32s", 1}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 2,
     .unsafe = 0,
     .withChoices = 15,
     .countZero = 106,
     .countVariable = 0,
     .countFixed = 32},
    {.stream = "APP2",
     .array = TagItems::allStreamsAPP2,
     .items = 22,
     .types = {{"int16u", 10}, {"int8u", 9}, {"int64u", 3}},
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 21,
     .countFixed = 1},
    {.stream = "APP3",
     .array = TagItems::allStreamsAPP3,
     .items = 8,
     .lists = 0,
     .writable = 0,
     .binary = 2,
     .unsafe = 0,
     .withChoices = 3,
     .choiceTexts = 10,
     .countZero = 8},
    {.stream = "APP4",
     .array = TagItems::allStreamsAPP4,
     .items = 42,
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 40,
     .countFixed = 2},
    {.stream = "APP5",
     .array = TagItems::allStreamsAPP5,
     .items = 18,
     .lists = 1,
     .writable = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 5,
     .choiceTexts = 29,
     .countZero = 18},
    {.stream = "APP6",
     .array = TagItems::allStreamsAPP6,
     .items = 18,
     .lists = 0,
     .writable = 1,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 5,
     .choiceTexts = 7,
     .countFixed = 2},
    {.stream = "APP7",
     .array = TagItems::allStreamsAPP7,
     .items = 6,
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 6},
    {.stream = "APP8",
     .array = TagItems::allStreamsAPP8,
     .items = 15,
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 4,
     .choiceTexts = 26,
     .countFixed = 1},
    {.stream = "APP9",
     .array = TagItems::allStreamsAPP9,
     .items = 14,
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0},
    {.stream = "APP0",
     .array = TagItems::allStreamsAPP0,
     .items = 2,
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 1,
     .countFixed = 1},
    {.stream = "APP11",
     .array = TagItems::allStreamsAPP11,
     .items = 8,
     .types = {{"string", 8}},
     .lists = 0,
     .writable = 0,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 0},
    {.stream = "APP12",
     .array = TagItems::allStreamsAPP12,
     .items = 26,
     .types = {{"string", 26}},
     .lists = 0,
     .writable = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 2,
     .choiceTexts = 4,
     .countZero = 26},
    {.stream = "APP13", .array = TagItems::allStreamsAPP13, .items = 1},
    {.stream = "APP14",
     .array = TagItems::allStreamsAPP14,
     .items = 5,
     .writable = 1,
     .binary = 1,
     .unsafe = 1,
     .withChoices = 3},
    {.stream = "APP15", .array = TagItems::allStreamsAPP15, .items = 1},
    {.stream = "PNG",
     .array = TagItems::allStreamsPNG,
     .items = 69,
     .types = {{"string", 37}, {"int32u", 16}, {"int8u", 13}, {"var_string", 2}, {"datetime", 1}},
     .lists = 0,
     .writable = 27,
     .flattened = 0,
     .binary = 9,
     .unsafe = 2,
     .withChoices = 11,
     .countZero = 69},
    {.stream = "MNG",
     .array = TagItems::allStreamsMNG,
     .items = 86,
     .types = {{"int8u", 34}, {"int32u", 25}, {"int16u", 17}, {"string", 10}},
     .lists = 0,
     .writable = 0,
     .binary = 6,
     .unsafe = 0,
     .withChoices = 24,
     .choiceTexts = 84,
     .countZero = 75,
     .countFixed = 11},
    {.stream = "GIF",
     .array = TagItems::allStreamsGIF,
     .items = 23,
     .lists = 0,
     .writable = 3,
     .binary = 1,
     .unsafe = 0,
     .withChoices = 1,
     .choiceTexts = 2,
     .countZero = 23},
    {.stream = "Jpeg2000",
     .array = TagItems::allStreamsJpeg2000,
     .items = 58,
     .types = {{"string", 41}, {"int8s", 7}, {"rational32u", 4}, {"int32u", 3}, {"int8u", 2}, {"int16u", 1}},
     .lists = 1,
     .writable = 6,
     .binary = 4,
     .unsafe = 6,
     .withChoices = 9,
     .countZero = 56,
     .countFixed = 2},
};

// Sample rows from every stream, with the flag letters L, W, B and U for list, writable, binary
// and unsafe; Jpeg2000 XML carries all four. Choice texts are kept exactly as they stand in the
// catalogue. PanOrientation has 1 to 4 twice, MNG ColorType runs in text order with 10 before 2,
// while PNG ColorPrimaries runs in number order with 9 before 10. The brands of MajorBrand end in
// a space that fills them up to their count of 4. A choice need not be a number even for an
// integer type: ImageFormat of APP6 is int8u and has the choice B.
constexpr Item kImageSegmentItems[] = {
    {TagItems::itemJPEGAdobe, "JPEG", "Adobe", 2, "string", 0, "W"},
    {TagItems::itemJPEGPreviewImage, "JPEG", "PreviewImage", 0, "string", 0, "W"},
    {TagItems::itemJPEGComment, "JPEG", "Comment", 1, "string", 0, "W"},
    {TagItems::itemJFIFJFIFVersion, "JFIF", "JFIFVersion", 2, "int8u", 2, ""},
    {TagItems::itemJFIFYResolution, "JFIF", "YResolution", 5, "int16u", 0, "W"},
    {TagItems::itemJFIFThumbnailImage, "JFIF", "ThumbnailImage", 0, "string", 0, ""},
    {TagItems::itemJFIFResolutionUnit, "JFIF", "ResolutionUnit", 3, "int8u", 0, "W", {"0", "1", "2"}},
    {TagItems::itemMPFAxisDistanceX, "MPF", "AxisDistanceX", 19, "string", 0, ""},
    {TagItems::itemMPFYawAngle, "MPF", "YawAngle", 22, "string", 0, ""},
    {TagItems::itemMPFMPImageFlags, "MPF", "MPImageFlags", 0, "int32u", 0, "", {"4", "8", "16"}},
    {TagItems::itemMPFPanOrientation,
     "MPF",
     "PanOrientation",
     12,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "1", "2", "3", "4", "16", "32", "48", "64"}},
    {TagItems::itemMPFMPImageFormat, "MPF", "MPImageFormat", 1, "int32u", 0, "", {"0"}},
    {TagItems::itemMPFMPImageType,
     "MPF",
     "MPImageType",
     2,
     "int32u",
     0,
     "",
     {"0", "65537", "65538", "131073", "131074", "131075", "196608"}},
    {TagItems::itemMPFImageUIDList, "MPF", "ImageUIDList", 9, "string", 0, "B"},
    {TagItems::itemJUMBFAuthorIdentifier, "JUMBF", "AuthorIdentifier", 0, "string", 0, ""},
    {TagItems::itemJUMBFTitle, "JUMBF", "Title", 3, "string", 0, ""},
    {TagItems::itemJUMBFJUMDToggles, "JUMBF", "JUMDToggles", 12, "string", 0, "", {"1", "2", "4", "8"}},
    {TagItems::itemJUMBFThumbnailHash, "JUMBF", "ThumbnailHash", 7, "string", 0, "L"},
    {TagItems::itemDuckyComment, "Ducky", "Comment", 1, "string", 0, "W"},
    {TagItems::itemDuckyCopyright, "Ducky", "Copyright", 2, "string", 0, "W"},
    {TagItems::itemDuckyQuality, "Ducky", "Quality", 0, "int32u", 0, "W"},
    {TagItems::itemAFCPPreviewImage, "AFCP", "PreviewImage", 1, "string", 0, ""},
    {TagItems::itemAFCPText, "AFCP", "Text", 2, "string", 0, ""},
    {TagItems::itemAFCPThumbnailImage, "AFCP", "ThumbnailImage", 0, "string", 0, ""},
    {TagItems::itemTrailerEmbeddedVideo, "Trailer", "EmbeddedVideo", 0, "string", 0, ""},
    {TagItems::itemTrailerTrailer, "Trailer", "Trailer", 1, "string", 0, "WU"},
    {TagItems::itemAPP1AboveColor, "APP1", "AboveColor", 102, "int8u", 3, ""},
    {TagItems::itemAPP1Value3, "APP1", "Value3", 137, "string", 0, ""},
    {TagItems::itemAPP1CameraInfoByteOrder, "APP1", "CameraInfoByteOrder", 0, "int16u", 0, ""},
    {TagItems::itemAPP1EmbeddedImage, "APP1", "EmbeddedImage", 54, "string", 0, "B"},
    {TagItems::itemAPP1Palette, "APP1", "Palette", 112, "string", 0, "B"},
    {TagItems::itemAPP1GPSValid, "APP1", "GPSValid", 56, "int32u", 0, "", {"0", "1"}},
    {TagItems::itemAPP1Reading1Description,
     "APP1",
     "Reading1Description",
     81,
     "int8u",
     0,
     "",
     {"0", "3", "7", "8", "9", "11"}},
    {TagItems::itemAPP1Reading4Units, "APP1", "Reading4Units", 92, "int8u", 0, "", {"13", "27", "29", "36"}},
    {TagItems::itemAPP1DateTimeOriginal, "APP1", "DateTimeOriginal", 41, "string", 10, ""},
    {TagItems::itemAPP1DateTimeGenerated, "APP1", "DateTimeGenerated", 113, "string", 0, ""},
    {TagItems::itemAPP1FilterModel, "APP1", "FilterModel", 32, "string", 16, ""},
    {TagItems::itemAPP1CameraModel, "APP1", "CameraModel", 24, "string", 32, ""},
    {TagItems::itemAPP1GPSLatitude, "APP1", "GPSLatitude", 60, "double", 0, ""},
    {TagItems::itemAPP1RawThermalImage, "APP1", "RawThermalImage", 129, "int16u", 0, ""},
    {TagItems::itemAPP2IJPEGDispType, "APP2", "IJPEGDispType", 2, "int8u", 0, ""},
    {TagItems::itemAPP2VisibleImageWidth, "APP2", "VisibleImageWidth", 19, "int16u", 0, ""},
    {TagItems::itemAPP2IJPEGVersion, "APP2", "IJPEGVersion", 0, "int8u", 4, ""},
    {TagItems::itemAPP3HdrLength, "APP3", "HdrLength", 0, "int16u", 0, ""},
    {TagItems::itemAPP3ThermalData, "APP3", "ThermalData", 6, "string", 0, "B"},
    {TagItems::itemAPP3ImagingData, "APP3", "ImagingData", 7, "string", 0, "B"},
    {TagItems::itemAPP3JPSFlags, "APP3", "JPSFlags", 2, "int8u", 0, "", {"1", "2", "4"}},
    {TagItems::itemAPP3JPSLayout, "APP3", "JPSLayout", 3, "int8u", 0, "", {"0", "1", "2", "3", "4"}},
    {TagItems::itemAPP3JPSType, "APP3", "JPSType", 4, "int8u", 0, "", {"0", "1"}},
    {TagItems::itemAPP4AmbientTemperature, "APP4", "AmbientTemperature", 11, "float", 0, ""},
    {TagItems::itemAPP4RelativeHumidity, "APP4", "RelativeHumidity", 8, "float", 0, ""},
    {TagItems::itemAPP4K1, "APP4", "K1", 0, "float", 0, ""},
    {TagItems::itemAPP4IDString, "APP4", "IDString", 17, "string", 16, ""},
    {TagItems::itemAPP4IJPEGTempVersion, "APP4", "IJPEGTempVersion", 18, "int8u", 4, ""},
    {TagItems::itemAPP4D2, "APP4", "D2", 12, "int32s", 0, ""},
    {TagItems::itemAPP5Azimuth,
     "APP5",
     "Azimuth",
     11,
     "string",
     0,
     "",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"}},
    {TagItems::itemAPP5ThermalCalibration, "APP5", "ThermalCalibration", 10, "string", 0, "B"},
    {TagItems::itemAPP5EnvironmentTemp, "APP5", "EnvironmentTemp", 0, "float", 0, ""},
    {TagItems::itemAPP5Barcodes, "APP5", "Barcodes", 17, "string", 0, "L"},
    {TagItems::itemAPP5SignType, "APP5", "SignType", 15, "string", 0, "", {"1", "2", "3"}},
    {TagItems::itemAPP6BitDepth, "APP6", "BitDepth", 11, "int8u", 0, ""},
    {TagItems::itemAPP6StreamColor, "APP6", "StreamColor", 15, "int8u", 0, "", {"0"}},
    {TagItems::itemAPP6MixMode, "APP6", "MixMode", 0, "int8u", 0, ""},
    {TagItems::itemAPP6PrintIM, "APP6", "PrintIM", 4, "string", 0, "W"},
    {TagItems::itemAPP6DJI_DTAT, "APP6", "DJI_DTAT", 5, "string", 0, ""},
    {TagItems::itemAPP6CorrectionAsix, "APP6", "CorrectionAsix", 3, "float", 30, ""},
    {TagItems::itemAPP6ImageFormat, "APP6", "ImageFormat", 7, "int8u", 0, "", {"B"}},
    {TagItems::itemAPP6ImageClass, "APP6", "ImageClass", 12, "int8u", 0, "", {"0", "4"}},
    {TagItems::itemAPP7DeviceTemp, "APP7", "DeviceTemp", 5, "float", 0, ""},
    {TagItems::itemAPP7WorkingMode, "APP7", "WorkingMode", 0, "int8u", 0, ""},
    {TagItems::itemAPP7IntegratTimeHdr, "APP7", "IntegratTimeHdr", 2, "int32u", 0, ""},
    {TagItems::itemAPP8BitsPerSample, "APP8", "BitsPerSample", 10, "int8u", 0, ""},
    {TagItems::itemAPP8YResolution, "APP8", "YResolution", 13, "int32u", 0, ""},
    {TagItems::itemAPP8IsothermalMax, "APP8", "IsothermalMax", 0, "float", 0, ""},
    {TagItems::itemAPP8ColorSpace,
     "APP8",
     "ColorSpace",
     9,
     "int8u",
     0,
     "",
     {"0", "1", "2", "3", "4", "8", "9", "10", "11", "12", "13", "14"}},
    {TagItems::itemAPP8SPIFFVersion, "APP8", "SPIFFVersion", 4, "int8u", 2, ""},
    {TagItems::itemAPP8ImageHeight, "APP8", "ImageHeight", 7, "int32u", 0, ""},
    {TagItems::itemAPP8ImageWidth, "APP8", "ImageWidth", 8, "int32u", 0, ""},
    {TagItems::itemAPP9IRFocalLength, "APP9", "IRFocalLength", 6, "float", 0, ""},
    {TagItems::itemAPP9VisibleSensorSerialNumber, "APP9", "VisibleSensorSerialNumber", 10, "string", 32, ""},
    {TagItems::itemAPP9IRSensorManufacturer, "APP9", "IRSensorManufacturer", 0, "string", 12, ""},
    {TagItems::itemAPP0OcadRevision, "APP0", "OcadRevision", 1, "string", 6, ""},
    {TagItems::itemAPP0InterleavedField, "APP0", "InterleavedField", 0, "int8u", 0, "", {"0", "1", "2"}},
    {TagItems::itemAPP11Alpha, "APP11", "Alpha", 1, "string", 0, ""},
    {TagItems::itemAPP11S2n, "APP11", "S2n", 6, "string", 0, ""},
    {TagItems::itemAPP11JPEG_HDRVersion, "APP11", "JPEG-HDRVersion", 7, "string", 0, ""},
    {TagItems::itemAPP11RatioImage, "APP11", "RatioImage", 0, "string", 0, "B"},
    {TagItems::itemAPP12Aperture, "APP12", "Aperture", 0, "string", 0, ""},
    {TagItems::itemAPP12ZoomPos, "APP12", "ZoomPos", 24, "string", 0, ""},
    {TagItems::itemAPP12FNumber, "APP12", "FNumber", 4, "string", 0, ""},
    {TagItems::itemAPP12YLevel, "APP12", "YLevel", 25, "string", 0, ""},
    {TagItems::itemAPP12YTarget, "APP12", "YTarget", 22, "string", 0, ""},
    {TagItems::itemAPP12Flash, "APP12", "Flash", 6, "string", 0, "", {"0", "1"}},
    {TagItems::itemAPP13AdobeCMType, "APP13", "AdobeCMType", 0, "int16u", 0, ""},
    {TagItems::itemAPP14APP14Flags0, "APP14", "APP14Flags0", 2, "int16u", 0, "", {"0", "32768"}},
    {TagItems::itemAPP14APP14Flags1, "APP14", "APP14Flags1", 3, "int16u", 0, "", {"0"}},
    {TagItems::itemAPP14Adobe, "APP14", "Adobe", 0, "string", 0, "WBU"},
    {TagItems::itemAPP14ColorTransform, "APP14", "ColorTransform", 4, "int8u", 0, "", {"0", "1", "2"}},
    {TagItems::itemAPP14DCTEncodeVersion, "APP14", "DCTEncodeVersion", 1, "int16u", 0, ""},
    {TagItems::itemAPP15Quality, "APP15", "Quality", 0, "string", 0, ""},
    {TagItems::itemPNGAnimationFrames, "PNG", "AnimationFrames", 0, "int32u", 0, ""},
    {TagItems::itemPNGWhitePointY, "PNG", "WhitePointY", 35, "int32u", 0, ""},
    {TagItems::itemPNGVirtualPageUnits, "PNG", "VirtualPageUnits", 68, "int8u", 0, ""},
    {TagItems::itemPNGColorPrimaries,
     "PNG",
     "ColorPrimaries",
     2,
     "int8u",
     0,
     "",
     {"1", "2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "22"}},
    {TagItems::itemPNGColorType, "PNG", "ColorType", 9, "int8u", 0, "", {"0", "2", "3", "4", "6"}},
    {TagItems::itemPNGCompression, "PNG", "Compression", 10, "int8u", 0, "", {"0"}},
    {TagItems::itemPNGGamma, "PNG", "Gamma", 17, "string", 0, "WU"},
    {TagItems::itemPNGSRGBRendering, "PNG", "SRGBRendering", 28, "string", 0, "WU", {"0", "1", "2", "3"}},
    // The tIME chunk: a date, which the tool reads and writes in its date form and shifts.
    {TagItems::itemPNGModifyDate, "PNG", "ModifyDate", 29, "datetime", 0, "W"},
    {TagItems::itemPNGImageWidth, "PNG", "ImageWidth", 6, "int32u", 0, ""},
    {TagItems::itemPNGImageHeight, "PNG", "ImageHeight", 7, "int32u", 0, ""},
    {TagItems::itemPNGSubjectPixelWidth, "PNG", "SubjectPixelWidth", 44, "var_string", 0, ""},
    {TagItems::itemMNGAlphaBitDepth, "MNG", "AlphaBitDepth", 36, "int8u", 0, ""},
    {TagItems::itemMNGYMethod, "MNG", "YMethod", 59, "int8u", 0, "", {"0", "1", "2", "3", "4", "5"}},
    {TagItems::itemMNGBackgroundColor, "MNG", "BackgroundColor", 0, "int16u", 3, ""},
    {TagItems::itemMNGIterationMax, "MNG", "IterationMax", 85, "int32u", 0, ""},
    {TagItems::itemMNGColorType,
     "MNG",
     "ColorType",
     7,
     "int8u",
     0,
     "",
     {"0", "10", "12", "14", "2", "3", "4", "6", "8"}},
    {TagItems::itemMNGImageWidth, "MNG", "ImageWidth", 4, "int32u", 0, ""},
    {TagItems::itemMNGImageHeight, "MNG", "ImageHeight", 5, "int32u", 0, ""},
    {TagItems::itemMNGClipBoundary, "MNG", "ClipBoundary", 19, "int32u", 4, ""},
    {TagItems::itemGIFAnimationIterations, "GIF", "AnimationIterations", 0, "int16u", 0, ""},
    {TagItems::itemGIFXMP, "GIF", "XMP", 3, "string", 0, "W"},
    {TagItems::itemGIFICC_Profile, "GIF", "ICC_Profile", 1, "string", 0, "W"},
    {TagItems::itemGIFMIDISong, "GIF", "MIDISong", 2, "string", 0, "B"},
    {TagItems::itemGIFHasColorMap, "GIF", "HasColorMap", 18, "int8u", 0, "", {"0", "1"}},
    {TagItems::itemGIFGIFVersion, "GIF", "GIFVersion", 13, "string", 0, ""},
    {TagItems::itemGIFDelayTime, "GIF", "DelayTime", 9, "int16u", 0, ""},
    {TagItems::itemGIFDuration, "GIF", "Duration", 11, "string", 0, ""},
    {TagItems::itemJpeg2000BinaryData, "Jpeg2000", "BinaryData", 23, "string", 0, "B"},
    {TagItems::itemJpeg2000XML, "Jpeg2000", "XML", 57, "string", 0, "LWBU"},
    {TagItems::itemJpeg2000CaptureYResolution, "Jpeg2000", "CaptureYResolution", 0, "rational32u", 0, ""},
    {TagItems::itemJpeg2000Cross_Reference, "Jpeg2000", "Cross-Reference", 31, "string", 0, ""},
    {TagItems::itemJpeg2000UUID_Signature, "Jpeg2000", "UUID-Signature", 55, "string", 0, ""},
    {TagItems::itemJpeg2000MajorBrand, "Jpeg2000", "MajorBrand", 13, "string", 4, "", {"jp2 ", "jpm ", "jpx ", "jxl "}},
    {TagItems::itemJpeg2000CaptureXResolutionUnit,
     "Jpeg2000",
     "CaptureXResolutionUnit",
     3,
     "int8s",
     0,
     "",
     {"-3", "-2", "-1", "0", "1", "2", "3", "4", "5", "6"}},
    {TagItems::itemJpeg2000ColorSpace,
     "Jpeg2000",
     "ColorSpace",
     7,
     "int32u",
     0,
     "WU",
     {"0", "1", "3", "4", "9", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24"}},
    {TagItems::itemJpeg2000ColorSpecPrecedence, "Jpeg2000", "ColorSpecPrecedence", 5, "int8s", 0, "WU"},
    {TagItems::itemJpeg2000ImageWidth, "Jpeg2000", "ImageWidth", 17, "int32u", 0, ""},
};

// Expected order inside the arrays: the leading keys, the last key, then groups of keys in their
// expected sequence and some keys with a position. The groups sit where byte order is easy to get
// wrong. Capitals and digits come before small letters, as in D2, DB, DataLength; a hyphen comes
// before a letter, as in UUID-Unknown, UUIDList; and a key comes before a longer one that begins
// with it, as in FactDefTa, FactDefTau. The positions differ from the numbers in the item table:
// RatioImage of APP11 has 6 here and 0 there.
constexpr Order kImageSegmentOrders[] = {
    {"JPEG", TagItems::allStreamsJPEG, {"Adobe"}, "PreviewImage"},
    {"JFIF",
     TagItems::allStreamsJFIF,
     {"JFIFVersion"},
     "YResolution",
     {{"ThumbnailHeight", "ThumbnailImage", "ThumbnailTIFF"}},
     {{"ThumbnailImage", 3}}},
    {"MPF",
     TagItems::allStreamsMPF,
     {"AxisDistanceX"},
     "YawAngle",
     {{"BaseViewpointNum", "BaselineLength"}, {"MPFVersion", "MPImageFlags"}, {"MPImageType", "MPIndividualNum"}},
     {{"MPImageFlags", 10}}},
    {"JUMBF", TagItems::allStreamsJUMBF, {"AuthorIdentifier"}, "Title", {{"JUMDToggles", "JUMDType"}}},
    {"Ducky", TagItems::allStreamsDucky, {"Comment", "Copyright", "Quality"}, "Quality"},
    {"AFCP", TagItems::allStreamsAFCP, {"PreviewImage", "Text", "ThumbnailImage"}, "ThumbnailImage"},
    {"Trailer", TagItems::allStreamsTrailer, {"EmbeddedVideo", "Trailer"}, "Trailer"},
    {"APP1",
     TagItems::allStreamsAPP1,
     {"AboveColor"},
     "Value3",
     {{"GPSAltitude", "GPSVersionID", "GainDeadMapByteOrder"},
      {"EmbeddedImage", "EmbeddedImageByteOrder"},
      {"Palette", "PaletteColors"},
      {"RawValueRange", "RawValueRangeMax"}}},
    {"APP2",
     TagItems::allStreamsAPP2,
     {"IJPEGDispType"},
     "VisibleImageWidth",
     {{"IRImageWidth", "ImageColorSwitchable"}},
     {{"IJPEGVersion", 4}}},
    {"APP3", TagItems::allStreamsAPP3, {"HdrLength", "ImagingData"}, "ThermalData"},
    {"APP4",
     TagItems::allStreamsAPP4,
     {"AmbientTemperature"},
     "RelativeHumidity",
     {{"D2", "DB", "DataLength"},
      {"FactDefTa", "FactDefTau", "FactDefTu"},
      {"PreviewImageHeight", "PreviewImageWidth", "PreviewQuality"},
      {"ReflectedTemperature", "Reflection"}}},
    {"APP5", TagItems::allStreamsAPP5, {"Azimuth"}, "ThermalCalibration"},
    {"APP6", TagItems::allStreamsAPP6, {"BitDepth"}, "StreamColor"},
    {"APP7", TagItems::allStreamsAPP7, {"DeviceTemp"}, "WorkingMode"},
    {"APP8", TagItems::allStreamsAPP8, {"BitsPerSample"}, "YResolution"},
    {"APP9", TagItems::allStreamsAPP9, {"IRFocalLength"}, "VisibleSensorSerialNumber"},
    {"APP11", TagItems::allStreamsAPP11, {"Alpha"}, "S2n", {}, {{"JPEG-HDRVersion", 3}, {"RatioImage", 6}}},
    {"APP12",
     TagItems::allStreamsAPP12,
     {"Aperture"},
     "ZoomPos",
     {{"FNumber", "FirmwareVersion"}, {"YLevel", "YTarget"}}},
    {"APP13", TagItems::allStreamsAPP13, {"AdobeCMType"}, "AdobeCMType"},
    {"APP14", TagItems::allStreamsAPP14, {"APP14Flags0", "APP14Flags1", "Adobe"}, "DCTEncodeVersion"},
    {"APP15", TagItems::allStreamsAPP15, {"Quality"}, "Quality"},
    {"PNG",
     TagItems::allStreamsPNG,
     {"AnimationFrames"},
     "WhitePointY",
     {{"GIFPlainTextExtension", "Gamma"},
      {"PNGWarning", "Palette"},
      {"PixelUnits", "PixelsPerUnitX"},
      {"SRGBRendering", "SignificantBits"},
      {"ModDate", "Model", "ModifyDate"}}},
    {"MNG",
     TagItems::allStreamsMNG,
     {"AlphaBitDepth"},
     "YMethod",
     {{"FirstObject", "FirstObjectID"},
      {"LastObject", "LastObjectID"},
      {"ClipBoundary", "ClippingBoundary"},
      {"IterationMax", "IterationMinMax"},
      {"XMag", "XMethod", "XYLocation"}}},
    {"GIF",
     TagItems::allStreamsGIF,
     {"AnimationIterations"},
     "XMP",
     {{"ICC_Profile", "ImageHeight", "ImageWidth"}, {"MIDIControlVersion", "MIDISong", "MelodicPolyphony"}}},
    {"Jpeg2000",
     TagItems::allStreamsJpeg2000,
     {"BinaryData"},
     "XML",
     {{"C2PASaltHash", "CaptureXResolution"},
      {"MPEG7Binary", "MajorBrand"},
      {"ROIDescription", "ReaderRequirements"},
      {"URL", "UUID-Signature", "UUID-Unknown", "UUIDList"},
      {"ColorSpace", "ColorSpecApproximation"}}},
};

} // namespace

// Works on the plain stream table, so it covers all 26 arrays, whatever the totals and order
// tables say about each of them.
TEST(ImageSegmentStreams, ArraysAreWellFormed) {
    expectWellFormed(kImageSegmentStreams);
}

// Checks every stream by itself. An error in one stream that another happens to balance would slip
// through the sums of the next test but shows up here.
TEST(ImageSegmentStreams, TotalsPerStream) {
    expectTotals(kImageSegmentTotals);
}

// Adds up all the streams of this table. It also covers figures that some rows of
// kImageSegmentTotals leave out, such as the choice texts of PNG and APP1.
TEST(ImageSegmentStreams, ChoicesOverAllStreams) {
    // The tally is taken once from the live arrays, and the four checks below read it. They are
    // EXPECTs, so a failure in one still lets the others report, which helps to tell a new item
    // from a changed choice list.
    const auto slice = tally(kImageSegmentStreams);
    // Equals the sum of the sizes in kImageSegmentStreams. APP1, MNG, PNG and Jpeg2000 supply 138
    // + 86 + 69 + 58 = 351 of these, more than half.
    EXPECT_EQ(slice.items, 622u);
    // The rows of kImageSegmentTotals that state withChoices already add up to 89. Trailer, APP13
    // and APP15 do not state it, so their arrays must hold no item with choices for both tests to
    // pass.
    EXPECT_EQ(slice.withChoices, 89u);
    // Counts single texts, not lists, and repeats count again. The nine rows that state
    // choiceTexts make 3 + 4 + 10 + 29 + 7 + 26 + 4 + 84 + 2 = 169. The other 240 come from MPF,
    // APP1, APP0, APP14, PNG and Jpeg2000. For MPF the item table shows all four lists, with 3 +
    // 13 + 1 + 7 = 24 texts.
    EXPECT_EQ(slice.choiceTexts, 409u);
    // Just a few rows of the totals table state this figure. The zero here settles it for all the
    // streams, because a sum of counts is zero only when each of them is.
    EXPECT_EQ(slice.flattened, 0u);
}

// Compares single items in full, including the wording and sequence of their choices. The tests
// above see those as numbers and would not notice one text replaced by another.
TEST(ImageSegmentStreams, NamedItems) {
    expectItems(kImageSegmentItems);
}

// Looks at the sequence within each array. Totals stay the same when items are shuffled, so they
// give no warning if the sort order of the keys changes.
TEST(ImageSegmentStreams, ArrayOrder) {
    expectOrders(kImageSegmentOrders);
}

// The four resolution units of Jpeg2000 must offer the same choices. EXPECT_EQ compares the lists
// by their contents and sequence, not by address, so the test holds whether or not they share
// storage. An edit to one of the lists that is not repeated in the other three makes it fail.
TEST(ImageSegmentStreams, Jpeg2000UnitListsAreEqualButSeparate) {
    // CaptureXResolutionUnit serves as the model because its ten texts, from -3 to 6, are spelled
    // out in kImageSegmentItems. Equality with it therefore fixes the contents of the other three
    // as well, which need no rows of their own.
    const auto& capture = TagItems::itemJpeg2000CaptureXResolutionUnit().choices;
    EXPECT_EQ(TagItems::itemJpeg2000CaptureYResolutionUnit().choices, capture);
    EXPECT_EQ(TagItems::itemJpeg2000DisplayXResolutionUnit().choices, capture);
    EXPECT_EQ(TagItems::itemJpeg2000DisplayYResolutionUnit().choices, capture);
}

// Does for APP1 what the test above does for Jpeg2000, with three pairs of lists. The pairs are
// independent of each other, and a failure in one leaves the others to be checked.
TEST(ImageSegmentStreams, EqualListsRecurInApp1) {
    // Neither of these two items has a row in kImageSegmentItems. This line shows that their lists
    // agree, not what they contain, and it would also pass if both changed in the same way.
    EXPECT_EQ(TagItems::itemAPP1GPSTrackRef().choices, TagItems::itemAPP1GPSImgDirectionRef().choices);
    // The list of Reading1Description is written out in the item table with its six texts (0, 3,
    // 7, 8, 9, 11), so this line carries them over to Reading2Description.
    EXPECT_EQ(TagItems::itemAPP1Reading2Description().choices, TagItems::itemAPP1Reading1Description().choices);
    // Here the fourth reading is the one with a row, holding 13, 27, 29 and 36. It is the anchor
    // for the units of the third.
    EXPECT_EQ(TagItems::itemAPP1Reading3Units().choices, TagItems::itemAPP1Reading4Units().choices);
}

// Checks how the streams follow one another in the array of all items. Two things are wanted: the
// names stand in byte order, and the items of one stream lie together without a gap. The array is
// first reduced to a list of stream names, one for each unbroken run, and both properties are then
// read from that list.
TEST(ImageSegmentStreams, StreamsRunInByteOrderOfTheirNamesInAllCases) {
    const auto& all = TagItem::allCases();
    // Stops the test before the three fixed indexes below could reach past the end of a short
    // array.
    ASSERT_GE(all.size(), 3u);
    // These three keys are the whole AFCP array in its own order, as kImageSegmentOrders gives it.
    // They come first because AFCP sorts ahead of names such as APP0, with 'F' before 'P'.
    EXPECT_EQ(all[0].name.key.rawValue, "PreviewImage");
    EXPECT_EQ(all[1].name.key.rawValue, "Text");
    EXPECT_EQ(all[2].name.key.rawValue, "ThumbnailImage");
    // One entry for each run of neighbouring items with the same stream. Items of streams AFCP,
    // AFCP, AFCP, APP0, APP0 give the two entries AFCP and APP0. A stream that turns up again
    // after another one gets a second entry, and that is how a split stream is noticed.
    std::vector<std::string> runs;
    // The emptiness test has to come first, since back() on an empty vector is undefined. It also
    // makes sure that the first item opens a run. Comparing with the last entry alone is what
    // keeps a returning stream visible; a search through the whole list would hide it.
    for (const auto& item : all)
        if (runs.empty() || runs.back() != item.name.stream.rawValue)
            runs.push_back(item.name.stream.rawValue);
    // Gives the index of the first run of a stream. The lambda holds runs by reference and is
    // called after the list is finished.
    auto position = [&](const std::string& stream) {
        // For a name that does not occur, find returns end() and the result is the number of runs,
        // larger than any real index. Such a name on the right-hand side of the comparisons below
        // would let them pass, and the count at the end of the test is what catches it.
        return std::find(runs.begin(), runs.end(), stream) - runs.begin();
    };
    // A name sorts before a longer name that begins with it, so APP1 comes directly ahead of the
    // APP1x names in this comparison.
    EXPECT_LT(position("APP1"), position("APP11"));
    EXPECT_LT(position("APP11"), position("APP15"));
    // This is where byte order and number order part: the fourth character decides, and '1' is
    // less than '2', so APP15 comes before APP2. Sorting the segments by number would fail here.
    EXPECT_LT(position("APP15"), position("APP2"));
    EXPECT_LT(position("APP2"), position("APP9"));
    // Capitals sort before small letters, and the second characters are 'U' and 'p'. An order that
    // ignores case would put Jpeg2000 first.
    EXPECT_LT(position("JUMBF"), position("Jpeg2000"));
    // Requires exactly one run for each of the 26 streams. A count of 0 means the stream has no
    // item in the array of all items, and 2 or more means its items are split up. Both cases can
    // get past the comparisons above, because those look at the first run of a few names. The
    // stream name is added to the message since the loop would otherwise not tell which one
    // failed.
    for (const auto& stream : kImageSegmentStreams)
        EXPECT_EQ(std::count(runs.begin(), runs.end(), stream.name), 1) << stream.name << " is not one run";
}

} // namespace catalogue
