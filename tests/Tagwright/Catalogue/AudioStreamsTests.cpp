// The audio and telemetry streams of the catalogue: ID3, GoPro, MISB, Real, Parrot, Vorbis, Opus, FLAC, APE, MPC,
// AIFF, Audible and ITC.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/AIFFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/APEAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/AudibleAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/FLACAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/GoProAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/ID3All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/ITCAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MISBAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MPCAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/OpusAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/ParrotAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RealAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/VorbisAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/AIFFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/APEItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/AudibleItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FLACItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/GoProItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ID3Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ITCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MISBItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MPCItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/OpusItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ParrotItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RealItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/VorbisItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace catalogue {

namespace {

// Each row gives a stream's name, the function that returns its array, named here without being
// called, and the number of items in that array. The figures come back in kAudioTotals and add up
// to the 616 of the slice test: 111 + 101 + 133 + 84 + 55 + 37 + 4 + 22 + 17 + 11 + 14 + 19 + 8.
// One more item in a stream therefore changes all three places, and in kAudioOrders the positions
// behind it.
constexpr Stream kAudioStreams[] = {
    {"ID3", TagItems::allStreamsID3, 111},      {"GoPro", TagItems::allStreamsGoPro, 101},
    {"MISB", TagItems::allStreamsMISB, 133},    {"Real", TagItems::allStreamsReal, 84},
    {"Parrot", TagItems::allStreamsParrot, 55}, {"Vorbis", TagItems::allStreamsVorbis, 37},
    {"Opus", TagItems::allStreamsOpus, 4},      {"FLAC", TagItems::allStreamsFLAC, 22},
    {"APE", TagItems::allStreamsAPE, 17},       {"MPC", TagItems::allStreamsMPC, 11},
    {"AIFF", TagItems::allStreamsAIFF, 14},     {"Audible", TagItems::allStreamsAudible, 19},
    {"ITC", TagItems::allStreamsITC, 8},
};

// What the items of a stream add up to. Where types are given they cover the whole stream: the
// MISB figures 36 + 26 + 21 + 15 + 15 + 13 + 4 + 2 + 1 make 133. So do the counts where both are
// given: 99 + 12 = 111 for ID3. For ITC the choices can be followed by hand: DataLocation has two
// and DataType one, hence withChoices 2 and choiceTexts 3. A field left out takes its default and
// does not claim a total of zero: ID3 leaves out choiceTexts, yet its Speed alone has four.
constexpr Totals kAudioTotals[] = {
    {.stream = "ID3",
     .array = TagItems::allStreamsID3,
     .items = 111,
     .types = {{"string", 109}, {"int8u", 2}},
     .lists = 1,
     .binary = 4,
     .withChoices = 5,
     .countZero = 99,
     .countFixed = 12},
    {.stream = "GoPro",
     .array = TagItems::allStreamsGoPro,
     .items = 101,
     .types = {{"string", 101}},
     .lists = 0,
     .binary = 9,
     .withChoices = 5,
     .choiceTexts = 12,
     .countZero = 97,
     .countFixed = 4},
    {.stream = "MISB",
     .array = TagItems::allStreamsMISB,
     .items = 133,
     .types = {{"string", 36},
               {"int16u", 26},
               {"int32s", 21},
               {"int16s", 15},
               {"double", 15},
               {"int8u", 13},
               {"int32u", 4},
               {"int64u", 2},
               {"int8s", 1}},
     .lists = 0,
     .binary = 0,
     .withChoices = 7,
     .choiceTexts = 52,
     .countZero = 133},
    {.stream = "Real",
     .array = TagItems::allStreamsReal,
     .items = 84,
     .types = {{"string", 30}, {"int32u", 24}, {"int16u", 19}, {"int32s", 6}, {"int8u", 5}},
     .lists = 0,
     .binary = 0,
     .withChoices = 3,
     .choiceTexts = 13,
     .countFixed = 4},
    {.stream = "Parrot",
     .array = TagItems::allStreamsParrot,
     .items = 55,
     .types = {{"int32s", 17},
               {"int16s", 15},
               {"int8u", 10},
               {"string", 5},
               {"int16u", 3},
               {"int32u", 3},
               {"int64u", 1},
               {"int8s", 1}},
     .lists = 0,
     .binary = 1,
     .withChoices = 6,
     .choiceTexts = 41,
     .countFixed = 8},
    {.stream = "Vorbis",
     .array = TagItems::allStreamsVorbis,
     .items = 37,
     .lists = 3,
     .binary = 0,
     .withChoices = 0,
     .countZero = 37},
    {.stream = "Opus",
     .array = TagItems::allStreamsOpus,
     .items = 4,
     .lists = 0,
     .binary = 0,
     .withChoices = 0,
     .countZero = 4},
    {.stream = "FLAC",
     .array = TagItems::allStreamsFLAC,
     .items = 22,
     .lists = 0,
     .binary = 5,
     .withChoices = 1,
     .choiceTexts = 21,
     .countZero = 22},
    {.stream = "APE",
     .array = TagItems::allStreamsAPE,
     .items = 17,
     .lists = 0,
     .binary = 0,
     .withChoices = 0,
     .countZero = 17},
    {.stream = "MPC",
     .array = TagItems::allStreamsMPC,
     .items = 11,
     .types = {{"string", 11}},
     .lists = 0,
     .binary = 0,
     .withChoices = 4,
     .choiceTexts = 20,
     .countZero = 11},
    {.stream = "AIFF",
     .array = TagItems::allStreamsAIFF,
     .items = 14,
     .lists = 0,
     .binary = 0,
     .withChoices = 1,
     .choiceTexts = 14,
     .countFixed = 1},
    {.stream = "Audible",
     .array = TagItems::allStreamsAudible,
     .items = 19,
     .lists = 0,
     .binary = 1,
     .withChoices = 0,
     .countZero = 19},
    {.stream = "ITC",
     .array = TagItems::allStreamsITC,
     .items = 8,
     .lists = 0,
     .binary = 0,
     .withChoices = 2,
     .choiceTexts = 3},
};

// A sample of items with what each must hold: stream, name, index, value type, count, flag letters
// and choices. The index is not the place in the stream's array: ID3 Author has 0 here but stands
// at 9 in kAudioOrders. A count other than 0 is what countFixed tallies, so CompressionType with
// its 4 is the one of AIFF. B marks binary items and L lists. Where a figure follows the choices,
// only the first ones are written out and the figure is their full number, as the 195 of ID3
// Genre.
constexpr Item kAudioItems[] = {
    {TagItems::itemID3AdditionalInfo, "ID3", "AdditionalInfo", 7, "string", 0, ""},
    {TagItems::itemID3iTunesU, "ID3", "iTunesU", 35, "string", 0, "B"},
    {TagItems::itemID3Author, "ID3", "Author", 0, "string", 0, ""},
    {TagItems::itemID3CRC, "ID3", "CRC", 1, "string", 0, ""},
    {TagItems::itemID3Track, "ID3", "Track", 25, "int8u", 2, ""},
    {TagItems::itemID3Speed, "ID3", "Speed", 30, "int8u", 0, "", {"1", "2", "3", "4"}},
    {TagItems::itemID3Genre, "ID3", "Genre", 26, "string", 30, "", {"0", "1", "10", "100", "101", "102"}, 195},
    {TagItems::itemID3SynchronizedLyricsText, "ID3", "SynchronizedLyricsText", 18, "string", 0, "L"},
    {TagItems::itemID3Picture, "ID3", "Picture", 37, "string", 0, "B"},
    {TagItems::itemID3Podcast, "ID3", "Podcast", 36, "string", 0, "B"},
    {TagItems::itemID3PictureType, "ID3", "PictureType", 39, "string", 0, "", {"0", "1", "2", "3", "4", "5"}, 21},
    {TagItems::itemID3Compilation, "ID3", "Compilation", 45, "string", 0, "", {"0", "1"}},
    {TagItems::itemID3WM_Provider, "ID3", "WM_Provider", 13, "string", 0, ""},
    {TagItems::itemID3Title2, "ID3", "Title2", 27, "string", 60, ""},
    {TagItems::itemGoProAccelerometer, "GoPro", "Accelerometer", 9, "string", 0, "B"},
    {TagItems::itemGoProWhiteBalanceRGB, "GoPro", "WhiteBalanceRGB", 71, "string", 0, "B"},
    {TagItems::itemGoProGPSDateTime, "GoPro", "GPSDateTime", 0, "string", 0, ""},
    {TagItems::itemGoProGLPI_Unknown4, "GoPro", "GLPI_Unknown4", 4, "string", 0, ""},
    {TagItems::itemGoProKBAT_Unknown10, "GoPro", "KBAT_Unknown10", 94, "string", 0, ""},
    {TagItems::itemGoProProTune, "GoPro", "ProTune", 46, "string", 0, "", {"N", "Y"}},
    {TagItems::itemGoProFirmwareVersion, "GoPro", "FirmwareVersion", 27, "string", 15, ""},
    {TagItems::itemGoProModel, "GoPro", "Model", 36, "string", 16, ""},
    {TagItems::itemGoProDigitalZoom, "GoPro", "DigitalZoom", 20, "string", 0, "", {"N", "Y"}},
    {TagItems::itemGoProGPSMeasureMode, "GoPro", "GPSMeasureMode", 29, "string", 0, "", {"2", "3"}},
    {TagItems::itemGoProBatteryLevel, "GoPro", "BatteryLevel", 98, "string", 0, ""},
    {TagItems::itemMISBAirTemperature, "MISB", "AirTemperature", 75, "int8s", 0, ""},
    {TagItems::itemMISBWindSpeed, "MISB", "WindSpeed", 72, "int8u", 0, ""},
    {TagItems::itemMISBChurchillNav_0x0001, "MISB", "ChurchillNav_0x0001", 0, "double", 0, ""},
    {TagItems::itemMISBChurchillNav_0x000a, "MISB", "ChurchillNav_0x000a", 7, "double", 0, ""},
    {TagItems::itemMISBChurchillNav_0x000b, "MISB", "ChurchillNav_0x000b", 8, "string", 0, ""},
    {TagItems::itemMISBSDCC_FLP, "MISB", "SDCC-FLP", 129, "string", 0, ""},
    {TagItems::itemMISBSecuritySCI_SHIInformation, "MISB", "SecuritySCI-SHIInformation", 19, "string", 0, ""},
    {TagItems::itemMISBUAS_LSVersionNumber, "MISB", "UAS_LSVersionNumber", 100, "int8u", 0, ""},
    {TagItems::itemMISBClassifyingCountryCodeMethod,
     "MISB",
     "ClassifyingCountryCodeMethod",
     17,
     "string",
     0,
     "",
     {"1", "2", "3", "4", "5", "6", "7", "10", "11", "12", "13", "14", "15", "16"}},
    {TagItems::itemMISBGenericFlagData01,
     "MISB",
     "GenericFlagData01",
     83,
     "int8u",
     0,
     "",
     {"1", "2", "4", "8", "16", "32"}},
    {TagItems::itemMISBGPSDateTime, "MISB", "GPSDateTime", 38, "int64u", 0, ""},
    {TagItems::itemMISBAlternateEllipsoidHeightExtended, "MISB", "AlternateEllipsoidHeightExtended", 132, "string", 0,
     ""},
    {TagItems::itemMISBUMID, "MISB", "UMID", 30, "string", 0, ""},
    {TagItems::itemRealAlbumName, "Real", "AlbumName", 67, "string", 0, ""},
    {TagItems::itemRealVideoQuality, "Real", "VideoQuality", 43, "string", 0, ""},
    {TagItems::itemRealUnknown, "Real", "Unknown", 1, "int32s", 3, ""},
    {TagItems::itemRealChannels, "Real", "Channels", 0, "int16u", 0, ""},
    {TagItems::itemRealFlags, "Real", "Flags", 83, "int16u", 0, "", {"1", "2", "4", "8"}},
    {TagItems::itemRealFourCC1, "Real", "FourCC1", 12, "string", 4, ""},
    {TagItems::itemRealContentRating,
     "Real",
     "ContentRating",
     34,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5", "6"}},
    {TagItems::itemRealIndexable, "Real", "Indexable", 39, "string", 0, "", {"0", "1"}},
    {TagItems::itemRealTitleLen, "Real", "TitleLen", 4, "int32s", 0, ""},
    {TagItems::itemRealPhysicalStreamNumberMap, "Real", "PhysicalStreamNumberMap", 65, "int16u", 0, ""},
    {TagItems::itemParrotAccelerometer, "Parrot", "Accelerometer", 2, "string", 14, ""},
    {TagItems::itemParrotWifiRSSI, "Parrot", "WifiRSSI", 27, "int8s", 0, ""},
    {TagItems::itemParrotRawThermalImage, "Parrot", "RawThermalImage", 0, "string", 0, "B"},
    {TagItems::itemParrotFollow_meMode, "Parrot", "Follow-meMode", 16, "int8u", 0, "", {"1", "2", "4"}},
    {TagItems::itemParrotFollow_meAnimation,
     "Parrot",
     "Follow-meAnimation",
     17,
     "int8u",
     0,
     "",
     {"0", "1", "2", "3", "4"}},
    {TagItems::itemParrotAutomationAnimation,
     "Parrot",
     "AutomationAnimation",
     11,
     "int8u",
     0,
     "",
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"}},
    {TagItems::itemParrotFOV, "Parrot", "FOV", 52, "int16u", 2, ""},
    {TagItems::itemParrotAirSpeed, "Parrot", "AirSpeed", 46, "int16s", 0, ""},
    {TagItems::itemParrotTimeStamp, "Parrot", "TimeStamp", 18, "int64u", 0, ""},
    {TagItems::itemParrotDroneQuaternion, "Parrot", "DroneQuaternion", 47, "int16s", 4, ""},
    {TagItems::itemVorbisActor, "Vorbis", "Actor", 0, "string", 0, ""},
    {TagItems::itemVorbisVorbisVersion, "Vorbis", "VorbisVersion", 31, "int32u", 0, ""},
    {TagItems::itemVorbisAudioChannels, "Vorbis", "AudioChannels", 32, "int8u", 0, ""},
    {TagItems::itemVorbisArtist, "Vorbis", "Artist", 2, "string", 0, "L"},
    {TagItems::itemVorbisSampleRate, "Vorbis", "SampleRate", 33, "int32u", 0, ""},
    {TagItems::itemVorbisCoverArt, "Vorbis", "CoverArt", 7, "string", 0, ""},
    {TagItems::itemOpusAudioChannels, "Opus", "AudioChannels", 1, "int8u", 0, ""},
    {TagItems::itemOpusOpusVersion, "Opus", "OpusVersion", 0, "int8u", 0, ""},
    {TagItems::itemOpusOutputGain, "Opus", "OutputGain", 3, "int16u", 0, ""},
    {TagItems::itemOpusSampleRate, "Opus", "SampleRate", 2, "int32u", 0, ""},
    {TagItems::itemFLACApplicationUnknown, "FLAC", "ApplicationUnknown", 1, "string", 0, "B"},
    {TagItems::itemFLACTotalSamples, "FLAC", "TotalSamples", 20, "string", 0, ""},
    {TagItems::itemFLACPadding, "FLAC", "Padding", 0, "string", 0, "B"},
    {TagItems::itemFLACSeekTable, "FLAC", "SeekTable", 2, "string", 0, "B"},
    {TagItems::itemFLACPictureType, "FLAC", "PictureType", 4, "int32u", 0, "", {"0", "1", "2", "3", "4", "5"}, 21},
    {TagItems::itemFLACMD5Signature, "FLAC", "MD5Signature", 21, "string", 0, ""},
    {TagItems::itemFLACSampleRate, "FLAC", "SampleRate", 17, "string", 0, ""},
    {TagItems::itemFLACPictureMIMEType, "FLAC", "PictureMIMEType", 5, "var_pstr32", 0, ""},
    {TagItems::itemFLACPicture, "FLAC", "Picture", 12, "string", 0, "B"},
    {TagItems::itemAPEAPEVersion, "APE", "APEVersion", 16, "int16u", 0, ""},
    {TagItems::itemAPEAlbum, "APE", "Album", 0, "string", 0, ""},
    {TagItems::itemAPEYear, "APE", "Year", 8, "string", 0, ""},
    {TagItems::itemAPESampleRate, "APE", "SampleRate", 15, "int32u", 0, ""},
    {TagItems::itemAPETotalFrames, "APE", "TotalFrames", 12, "int32u", 0, ""},
    {TagItems::itemMPCEncoderVersion, "MPC", "EncoderVersion", 10, "string", 0, ""},
    {TagItems::itemMPCTotalFrames, "MPC", "TotalFrames", 0, "string", 0, ""},
    {TagItems::itemMPCSampleRate, "MPC", "SampleRate", 1, "string", 0, "", {"0", "1", "2", "3"}},
    {TagItems::itemMPCQuality,
     "MPC",
     "Quality",
     2,
     "string",
     0,
     "",
     {"1", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15"}},
    {TagItems::itemMPCFastSeek, "MPC", "FastSeek", 8, "string", 0, "", {"0", "1"}},
    {TagItems::itemAIFFAnnotation, "AIFF", "Annotation", 10, "string", 0, ""},
    {TagItems::itemAIFFSampleSize, "AIFF", "SampleSize", 5, "int16u", 0, ""},
    {TagItems::itemAIFFCompressionType,
     "AIFF",
     "CompressionType",
     6,
     "string",
     4,
     "",
     {"ACE2", "ACE8", "ALAW", "G722", "G726", "G728", "GSM ", "MAC3", "MAC6", "NONE", "ULAW", "alaw", "sowt", "ulaw"}},
    {TagItems::itemAIFFCompressorName, "AIFF", "CompressorName", 7, "pstring", 0, ""},
    {TagItems::itemAIFFCommentTime, "AIFF", "CommentTime", 0, "string", 0, ""},
    {TagItems::itemAIFFName, "AIFF", "Name", 13, "string", 0, ""},
    {TagItems::itemAudibleAlbum, "Audible", "Album", 8, "string", 0, ""},
    {TagItems::itemAudibleiTunesMediaType, "Audible", "iTunesMediaType", 16, "string", 0, ""},
    {TagItems::itemAudibleChapterCount, "Audible", "ChapterCount", 0, "string", 0, ""},
    {TagItems::itemAudibleChapterNumber, "Audible", "ChapterNumber", 18, "int32u", 0, ""},
    {TagItems::itemAudibleCoverArt, "Audible", "CoverArt", 1, "string", 0, "B"},
    {TagItems::itemAudiblePublishDate, "Audible", "PublishDate", 5, "string", 0, ""},
    {TagItems::itemITCDataLocation, "ITC", "DataLocation", 3, "string", 4, "", {"down", "locl"}},
    {TagItems::itemITCTrackID, "ITC", "TrackID", 2, "string", 8, ""},
    {TagItems::itemITCDataType, "ITC", "DataType", 0, "string", 4, "", {"artw"}},
    {TagItems::itemITCLibraryID, "ITC", "LibraryID", 1, "string", 8, ""},
    {TagItems::itemITCImageType, "ITC", "ImageType", 4, "string", 4, ""},
    {TagItems::itemITCImageData, "ITC", "ImageData", 7, "string", 0, ""},
};

// Where keys stand in each array: the first ones, the last one, runs of neighbours, and single
// positions counted from 0. In Vorbis, Version is at 35 and VorbisVersion last at 36, which makes
// 37 items. The keys shown are in byte order: capitals come before small letters, so iTunesU
// follows Year, and digits compare as text, so KBAT_Unknown13 precedes KBAT_Unknown2. Opus, APE,
// MPC, AIFF and ITC have their keys written out in full, so a new item there also needs its sorted
// place in the list.
constexpr Order kAudioOrders[] = {
    {"ID3",
     TagItems::allStreamsID3,
     {"AdditionalInfo"},
     "iTunesU",
     {{"CRC", "Comment"},
      {"ISRC", "Indications"},
      {"Album", "Album2", "AlbumArtistSortOrder"},
      {"Artist", "Artist2", "ArtistURL"},
      {"Title", "Title2", "TitleSortOrder"},
      {"Year", "iTunesU"}},
     {{"Author", 9}, {"WM_MediaClassPrimaryID", 106}, {"WM_MediaClassSecondaryID", 107}, {"WM_Provider", 108}}},
    {"GoPro",
     TagItems::allStreamsGoPro,
     {"Accelerometer"},
     "WhiteBalanceRGB",
     {{"HDRSetting", "ISOSpeeds", "ImageSensorGain", "InputOrientation", "InputUniformity"},
      {"SIUnits", "ScaleFactor", "ScaledIMU", "ScaledPressure", "SensorReadoutTime", "SerialNumber", "Sharpness",
       "StreamName"},
      {"KBAT_Unknown10", "KBAT_Unknown11", "KBAT_Unknown12", "KBAT_Unknown13", "KBAT_Unknown2", "KBAT_Unknown9"},
      {"GPSSpeed", "GPSSpeed3D", "GPSSpeedRaw", "GPSSpeedX"},
      {"AutoISOMax", "AutoISOMin"},
      {"BatteryCapacity", "BatteryCurrent"}},
     {{"GPSDateTime", 45}, {"BatteryLevel", 11}}},
    {"MISB",
     TagItems::allStreamsMISB,
     {"AirTemperature"},
     "WindSpeed",
     {{"AirTemperature", "AirfieldBarometricPressure"},
      {"MIISCoreIdentifier", "MagneticHeading"},
      {"ChurchillNav_0x0009", "ChurchillNav_0x000a"},
      {"ChurchillNav_0x000e", "ChurchillNav_0x0010"}},
     {{"ChurchillNav_0x0001", 14},
      {"AlternateEllipsoidHeightExtended", 5},
      {"UMID", 126},
      {"Checksum", 13},
      {"CornerLatitude1", 37},
      {"CornerLatitude4", 40},
      {"CornerLongitude1", 41},
      {"CornerLongitude4", 44},
      {"MIISCoreIdentifier", 75},
      {"MagneticHeading", 76}}},
    {"Real",
     TagItems::allStreamsReal,
     {"AlbumName"},
     "VideoQuality",
     {{"Artist", "ArtistLen"},
      {"Comment", "CommentLen"},
      {"DataOffset", "DataOffsets"},
      {"SampleRate", "SampleRate2"},
      {"StreamName", "StreamNameLen"},
      {"Title", "TitleLen"},
      {"FourCC1", "FourCC2", "FourCC2Len", "FourCC3", "FourCC3Len"},
      {"FileInfoLen", "FileInfoLen2", "FileInfoVersion"}},
     {{"IndexOffset", 41}, {"Indexable", 42}, {"URL", 79}, {"Unknown", 80}, {"Channels", 15}, {"Flags", 32}}},
    {"Parrot",
     TagItems::allStreamsParrot,
     {"Accelerometer", "AccelerometerUnknown"},
     "WifiRSSI",
     {{"DronePitch", "DroneQuaternion", "DroneRoll", "DroneYaw"},
      {"GPSVelocityDown", "GPSVelocityEast", "GPSVelocityNorth"}},
     {{"FOV", 19},
      {"FlyingState", 20},
      {"Follow-meAnimation", 21},
      {"Follow-meMode", 22},
      {"FrameBaseView", 23},
      {"Gyroscope", 42},
      {"GyroscopeUnknown", 43},
      {"RawThermalImage", 48},
      {"AirSpeed", 2},
      {"FrameView", 24},
      {"GPSAltitude", 25},
      {"DronePitch", 13},
      {"GPSVelocityDown", 38}}},
    {"Vorbis",
     TagItems::allStreamsVorbis,
     {"Actor"},
     "VorbisVersion",
     {{"MaximumBitrate", "MinimumBitrate", "NominalBitrate"}},
     {{"AudioChannels", 3}, {"Vendor", 34}, {"Version", 35}, {"MaximumBitrate", 21}, {"NominalBitrate", 23}}},
    {"Opus", TagItems::allStreamsOpus, {"AudioChannels", "OpusVersion", "OutputGain", "SampleRate"}, "SampleRate"},
    {"FLAC",
     TagItems::allStreamsFLAC,
     {"ApplicationUnknown", "BitsPerSample"},
     "TotalSamples",
     {{"BlockSizeMax", "BlockSizeMin"}, {"FrameSizeMax", "FrameSizeMin"}},
     {{"SeekTable", 20}, {"Padding", 9}, {"Picture", 10}}},
    {"APE",
     TagItems::allStreamsAPE,
     {"APEVersion", "Album", "Artist", "BitsPerSample", "BlocksPerFrame", "Channels", "CompressionLevel", "Duration",
      "FinalFrameBlocks", "Genre", "SampleRate", "Title", "ToolName", "ToolVersion", "TotalFrames", "Track", "Year"},
     "Year"},
    {"MPC",
     TagItems::allStreamsMPC,
     {"EncoderVersion", "FastSeek", "Gapless", "MaxBand", "Quality", "ReplayGainAlbumGain", "ReplayGainAlbumPeak",
      "ReplayGainTrackGain", "ReplayGainTrackPeak", "SampleRate", "TotalFrames"},
     "TotalFrames"},
    {"AIFF",
     TagItems::allStreamsAIFF,
     {"Annotation", "ApplicationData", "Author", "Comment", "CommentTime", "CompressionType", "CompressorName",
      "Copyright", "FormatVersionTime", "MarkerID", "Name", "NumChannels", "NumSampleFrames", "SampleSize"},
     "SampleSize"},
    {"Audible",
     TagItems::allStreamsAudible,
     {"Album", "AlbumArtist", "Artist", "Author", "ChapterCount", "ChapterName", "ChapterNumber", "Comment",
      "Copyright", "CoverArt"},
     "iTunesMediaType",
     {{"PublishDate", "PublishDateStart"}, {"CoverArt", "CoverArtType"}, {"Year", "iTunesMediaType"}}},
    {"ITC",
     TagItems::allStreamsITC,
     {"DataLocation", "DataType", "ImageData", "ImageHeight", "ImageType", "ImageWidth", "LibraryID", "TrackID"},
     "TrackID"},
};

} // namespace

// Sees just the streams that kAudioStreams names. A stream left out of that table is missed here
// and in the slice test, which tallies the same rows.
TEST(AudioStreams, ArraysAreWellFormed) {
    expectWellFormed(kAudioStreams);
}

// Finds changes that leave the number of items alone: an ID3 item that went from string to int8u
// would turn 109 and 2 into 108 and 3. Vorbis and other streams without types do not pin this;
// there the rows of kAudioItems have to.
TEST(AudioStreams, TotalsPerStream) {
    expectTotals(kAudioTotals);
}

// The three flags must be absent from all thirteen streams, so one tally over the slice is enough
// and kAudioTotals need not repeat the zeros.
TEST(AudioStreams, NoItemOfTheSliceIsWritableFlattenedOrUnsafe) {
    const auto slice = tally(kAudioStreams);
    // Gives the zeros below their weight: arrays that came back empty would have no flagged items
    // either. As this is EXPECT, the flags are still reported when the number is off.
    EXPECT_EQ(slice.items, 616u);
    // The total names no stream. One writable item anywhere makes it 1, and finding that item
    // means tallying the streams one by one.
    EXPECT_EQ(slice.writable, 0u);
    EXPECT_EQ(slice.flattened, 0u);
    EXPECT_EQ(slice.unsafe, 0u);
}

// Catches what sums cannot: two items of a stream that swapped their types or counts leave its
// totals unchanged but no longer match their rows. Opus is the one stream sampled whole; in the
// others an item without a row is covered by the totals alone.
TEST(AudioStreams, NamedItems) {
    expectItems(kAudioItems);
}

// Sums do not depend on order, so this needs a test of its own. A key inserted early moves the
// positions behind it: one added before Author in ID3 takes Author from 9 to 10 and WM_Provider
// from 108 to 109, while runs that it does not split still hold.
TEST(AudioStreams, ArrayOrder) {
    expectOrders(kAudioOrders);
}

// An item has an index of its own beside its place in the array, and the one must not be used for
// the other. In these three streams the two agree for two keys only.
TEST(AudioStreams, ItemsStandAtTheirIndexOnlyWhereStated) {
    // GPSDateTime has index 0 but stands at 45, BatteryLevel has 98 and stands at 11, and
    // Accelerometer, the first key, has 9.
    EXPECT_TRUE(keysAtTheirIndex(TagItems::allStreamsGoPro()).empty());
    // The case to follow by hand: at places 0, 1, 2 and 3 stand AudioChannels, OpusVersion,
    // OutputGain and SampleRate, with the indexes 1, 0, 3 and 2, so no place agrees.
    EXPECT_TRUE(keysAtTheirIndex(TagItems::allStreamsOpus()).empty());
    // AccelerometerUnknown is the second key, so its place is 1, and FrameView stands at 24; these
    // are also their indexes. FOV, at 19 with index 52, shows why others are not in the list.
    EXPECT_EQ(keysAtTheirIndex(TagItems::allStreamsParrot()),
              (std::vector<std::string>{"AccelerometerUnknown", "FrameView"}));
}

// The order of the choices is part of the data. Genres stand in text order, while the quality and
// picture type numbers stand in numeric order, so no single sorting rule would give back all the
// lists.
TEST(AudioStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& genres = TagItems::itemID3Genre().choices;
    // Fatal, because begin() + 5 and end() - 2 below are defined only for a list that is long
    // enough.
    ASSERT_EQ(genres.size(), 195u);
    // Text order: 100 directly after 10 would be wrong by number, as the list also holds 25.
    EXPECT_EQ(std::vector<std::string>(genres.begin(), genres.begin() + 5),
              (std::vector<std::string>{"0", "1", "10", "100", "101"}));
    // Not every choice is a number. Letters sort behind digits, so these two codes close the list.
    EXPECT_EQ(std::vector<std::string>(genres.end() - 2, genres.end()), (std::vector<std::string>{"CR", "RX"}));
    // Looks at the middle of the list as well: 255 begins with 25, so as text it comes between 25
    // and 26.
    const auto twentyFive = std::find(genres.begin(), genres.end(), "25");
    // Fatal, since the next lines dereference this iterator and its successors, which is undefined
    // from end().
    ASSERT_NE(twentyFive, genres.end());
    EXPECT_EQ(*(twentyFive + 1), "255");
    EXPECT_EQ(*(twentyFive + 2), "26");

    // These choices are codes of four characters in byte order, so the case of a letter and a
    // blank both count.
    const auto& compression = TagItems::itemAIFFCompressionType().choices;
    // Must hold before the indexing below, which reaches place 13.
    ASSERT_EQ(compression.size(), 14u);
    // ALAW here and alaw at 11 are separate choices, as are ULAW at 10 and ulaw at 13. A
    // comparison that ignores case would merge each pair.
    EXPECT_EQ(compression[2], "ALAW");
    // The trailing blank fills the code up to four characters, the length of all the others and
    // the count that kAudioItems gives for this item.
    EXPECT_EQ(compression[6], "GSM ");
    EXPECT_EQ(compression[10], "ULAW");
    // The first code in small letters. In byte order these come behind all capitals, so alaw
    // follows ULAW and not ALAW.
    EXPECT_EQ(compression[11], "alaw");
    EXPECT_EQ(compression[12], "sowt");
    EXPECT_EQ(compression[13], "ulaw");
    // The trimmed form must not be there as well. A value has to be looked up with its blank, or
    // it is not found.
    EXPECT_EQ(std::find(compression.begin(), compression.end(), "GSM"), compression.end());

    // In numeric order; as text, 10 to 15 would stand between 1 and 5.
    const auto& quality = TagItems::itemMPCQuality().choices;
    ASSERT_EQ(quality.size(), 12u);
    EXPECT_EQ(quality[0], "1");
    // 2, 3 and 4 are not among the choices, so a place is not the value: 5 stands at 1, and 15 at
    // 11.
    EXPECT_EQ(quality[1], "5");
    EXPECT_EQ(quality[11], "15");

    const auto& pictureTypes = TagItems::itemFLACPictureType().choices;
    // Without this an empty list would pass the loop, which would then compare nothing.
    ASSERT_EQ(pictureTypes.size(), 21u);
    // Here place and value do agree, from 0 to 20 without a gap. Text order would fail at place 2,
    // where 10 would stand. kAudioItems writes out only the first six of these, so the rest are
    // checked here.
    for (std::size_t position = 0; position < pictureTypes.size(); ++position)
        EXPECT_EQ(pictureTypes[position], std::to_string(position));
}

} // namespace catalogue
