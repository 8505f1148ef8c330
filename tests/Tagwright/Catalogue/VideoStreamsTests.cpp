// The video container streams of the catalogue: RIFF, ASF, Matroska, MPEG, M2TS, H264, Flash, WTV, DV, Theora, MOI.
#include "tests/Tagwright/Catalogue/StreamFacts.hpp"

#include "Tagwright/Kit/Generated/StreamAll/ASFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/DVAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/FlashAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/H264All.hpp"
#include "Tagwright/Kit/Generated/StreamAll/M2TSAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MOIAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MPEGAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/MatroskaAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/RIFFAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/TheoraAll.hpp"
#include "Tagwright/Kit/Generated/StreamAll/WTVAll.hpp"
#include "Tagwright/Kit/Generated/StreamItems/ASFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/DVItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FlashItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/H264Items.hpp"
#include "Tagwright/Kit/Generated/StreamItems/M2TSItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MOIItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MPEGItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/MatroskaItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/RIFFItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/TheoraItems.hpp"
#include "Tagwright/Kit/Generated/StreamItems/WTVItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace catalogue {

namespace {

// Checks the catalogue's video container streams against expected values kept in constant tables.
// Each table goes whole to a shared helper, while the last test reads choice lists directly. The
// rows hold the catalogue functions themselves, not their results, so an array is only fetched
// when a test runs. An item count is stated here and again in kVideoTotals, and the sum of all
// counts stands in NoVideoItemIsWritable, so adding or removing an item means changing all three:
// one more RIFF item turns 177 into 178 and 783 into 784.
constexpr Stream kVideoStreams[] = {
    {"RIFF", TagItems::allStreamsRIFF, 177},
    {"ASF", TagItems::allStreamsASF, 210},
    {"Matroska", TagItems::allStreamsMatroska, 166},
    {"MPEG", TagItems::allStreamsMPEG, 26},
    {"M2TS", TagItems::allStreamsM2TS, 7},
    {"H264", TagItems::allStreamsH264, 43},
    {"Flash", TagItems::allStreamsFlash, 50},
    {"WTV", TagItems::allStreamsWTV, 73},
    {"DV", TagItems::allStreamsDV, 13},
    {"Theora", TagItems::allStreamsTheora, 11},
    {"MOI", TagItems::allStreamsMOI, 7},
};

// A field left out of a row is not the same as one set to 0: the Matroska row omits binary,
// although kVideoItems expects its CodecPrivate to carry the B flag. Where types is given, its
// counts add up to items, as in RIFF, where 112 + 27 + 12 + 7 + 6 + 5 + 3 + 3 + 2 = 177. The
// binary count follows the B flag and not a type name, since RIFF has 6 such items but no type
// called binary. In WTV, 17 items with choices of two texts each give choiceTexts 34.
constexpr Totals kVideoTotals[] = {
    {.stream = "RIFF",
     .array = TagItems::allStreamsRIFF,
     .items = 177,
     .types = {{"string", 112},
               {"int32u", 27},
               {"int16u", 12},
               {"int8s", 7},
               {"int8u", 6},
               {"float", 5},
               {"int64u", 3},
               {"rational64u", 3},
               {"int32s", 2}},
     .writable = 0,
     .binary = 6,
     .countVariable = 0},
    {.stream = "ASF",
     .array = TagItems::allStreamsASF,
     .items = 210,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 3,
     .unsafe = 0},
    {.stream = "Matroska",
     .array = TagItems::allStreamsMatroska,
     .items = 166,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 166},
    {.stream = "MPEG",
     .array = TagItems::allStreamsMPEG,
     .items = 26,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countZero = 26},
    {.stream = "M2TS",
     .array = TagItems::allStreamsM2TS,
     .items = 7,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countZero = 7},
    {.stream = "H264",
     .array = TagItems::allStreamsH264,
     .items = 43,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .countFixed = 1},
    {.stream = "Flash",
     .array = TagItems::allStreamsFlash,
     .items = 50,
     .types = {{"string", 50}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 5,
     .countZero = 50},
    {.stream = "WTV",
     .array = TagItems::allStreamsWTV,
     .items = 73,
     .types = {{"string", 73}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 17,
     .choiceTexts = 34,
     .countZero = 73},
    {.stream = "DV",
     .array = TagItems::allStreamsDV,
     .items = 13,
     .types = {{"string", 13}},
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 0,
     .countZero = 13},
    {.stream = "Theora",
     .array = TagItems::allStreamsTheora,
     .items = 11,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0,
     .withChoices = 3},
    {.stream = "MOI",
     .array = TagItems::allStreamsMOI,
     .items = 7,
     .lists = 0,
     .writable = 0,
     .flattened = 0,
     .binary = 0,
     .unsafe = 0},
};

// The first number is the item's stored index, which is zero-based within its stream and need not
// match its array position: RIFF runs from AlphaPreprocessing at 0 to WebP_Flags at 176 for 177
// items, yet Accelerometer, first in the array, has 168. The second number is the value count, 0
// when the item states none. A number after the choice list means that only the first choices are
// written out and gives the full size, so Encoding lists six of 243. Without it the list is
// complete, like the seven GUIDs of the ASF StreamType.
constexpr Item kVideoItems[] = {
    {TagItems::itemRIFFAccelerometer, "RIFF", "Accelerometer", 168, "float", 3, ""},
    {TagItems::itemRIFFYear, "RIFF", "Year", 122, "string", 0, ""},
    {TagItems::itemRIFFAlphaPreprocessing, "RIFF", "AlphaPreprocessing", 0, "int8u", 0, "", {"0", "1"}},
    {TagItems::itemRIFFWebP_Flags, "RIFF", "WebP_Flags", 176, "int32u", 0, "", {"2", "4", "8", "16", "32"}},
    {TagItems::itemRIFFImageWidth, "RIFF", "ImageWidth", 10, "int32s", 0, ""},
    {TagItems::itemRIFFImageHeight, "RIFF", "ImageHeight", 11, "int32s", 0, ""},
    {TagItems::itemRIFFBWF_UMID, "RIFF", "BWF_UMID", 28, "string", 64, ""},
    {TagItems::itemRIFFMakerNotes, "RIFF", "MakerNotes", 39, "string", 0, "B"},
    {TagItems::itemRIFFEncoding, "RIFF", "Encoding", 17, "int16u", 0, "", {"1", "2", "3", "4", "5", "6"}, 243},
    {TagItems::itemRIFFDescription, "RIFF", "Description", 22, "string", 256, ""},
    {TagItems::itemRIFFDateTimeOriginal, "RIFF", "DateTimeOriginal", 25, "string", 18, ""},
    {TagItems::itemRIFFStreamType,
     "RIFF",
     "StreamType",
     155,
     "string",
     4,
     "",
     {"auds", "iavs", "mids", "txts", "vids"}},
    {TagItems::itemASFASFLeakyBucketPairs, "ASF", "ASFLeakyBucketPairs", 15, "string", 0, "B"},
    {TagItems::itemASFYear, "ASF", "Year", 161, "string", 0, ""},
    {TagItems::itemASFAudioCodecDescription, "ASF", "AudioCodecDescription", 0, "string", 0, ""},
    {TagItems::itemASFImageHeight, "ASF", "ImageHeight", 209, "int32u", 0, ""},
    {TagItems::itemASFImageWidth, "ASF", "ImageWidth", 206, "int32u", 0, ""},
    {TagItems::itemASFAudioCodecID, "ASF", "AudioCodecID", 205, "int16u", 0, "", {"1", "2", "3", "4", "5", "6"}, 243},
    {TagItems::itemASFCan_Skip_Backward, "ASF", "Can_Skip_Backward", 32, "string", 0, ""},
    {TagItems::itemASFFileID, "ASF", "FileID", 162, "binary", 16, ""},
    {TagItems::itemASFStreamType,
     "ASF",
     "StreamType",
     201,
     "binary",
     16,
     "",
     {"35907DE0-E415-11CF-A917-00805F5C442B", "3AFB65E2-47EF-40F2-AC2C-70A90D71D343",
      "59DACFC0-59E6-11D0-A3AC-00A0C90348F6", "91BD222C-F21C-497A-8B6D-5AA86BFC0185",
      "B61BE100-5B4E-11CF-A8FD-00805F5C442B", "BC19EFC0-5B4D-11CF-A8FD-00805F5C442B",
      "F8699E40-5B4D-11CF-A8FD-00805F5C442B"}},
    {TagItems::itemASFErrorCorrectionType,
     "ASF",
     "ErrorCorrectionType",
     202,
     "binary",
     16,
     "",
     {"20FB5700-5B55-11CF-A8FD-00805F5C442B", "BFC3CD50-618F-11CF-8BB2-00AA00B4E220"}},
    {TagItems::itemASFBannerImage, "ASF", "BannerImage", 7, "string", 0, "B"},
    {TagItems::itemASFPicture, "ASF", "Picture", 200, "string", 0, "B"},
    {TagItems::itemASFPictureType, "ASF", "PictureType", 197, "string", 0, "", {"0", "1", "2", "3", "4", "5"}, 21},
    {TagItems::itemMatroskaAccompaniment, "Matroska", "Accompaniment", 66, "string", 0, ""},
    {TagItems::itemMatroskaWrittenBy, "Matroska", "WrittenBy", 165, "string", 0, ""},
    {TagItems::itemMatroskaVideoCodecID, "Matroska", "VideoCodecID", 0, "string", 0, ""},
    {TagItems::itemMatroskaAudioCodecID, "Matroska", "AudioCodecID", 1, "string", 0, ""},
    {TagItems::itemMatroskaTagLanguageBCP47, "Matroska", "TagLanguageBCP47", 17, "string", 0, ""},
    {TagItems::itemMatroskaCodecPrivate, "Matroska", "CodecPrivate", 30, "string", 0, "B"},
    {TagItems::itemMatroskaDateTimeOriginal, "Matroska", "DateTimeOriginal", 16, "date", 0, ""},
    {TagItems::itemMatroskaChoregrapher, "Matroska", "Choregrapher", 78, "string", 0, ""},
    {TagItems::itemMatroskaVoid, "Matroska", "Void", 10, "string", 0, ""},
    {TagItems::itemMPEGMPEGAudioVersion, "MPEG", "MPEGAudioVersion", 0, "string", 0, "", {"0", "2", "3"}},
    {TagItems::itemMPEGAspectRatio,
     "MPEG",
     "AspectRatio",
     17,
     "string",
     0,
     "",
     {"0.6735", "0.7031", "0.7615", "0.8055", "0.8437", "0.8935"},
     14},
    {TagItems::itemMPEGImageWidth, "MPEG", "ImageWidth", 15, "string", 0, ""},
    {TagItems::itemMPEGLameQuality, "MPEG", "LameQuality", 25, "string", 0, ""},
    {TagItems::itemMPEGLameMethod, "MPEG", "LameMethod", 11, "int8u", 0, "", {"1", "2", "3", "4", "5", "6", "8", "9"}},
    {TagItems::itemMPEGLameStereoMode,
     "MPEG",
     "LameStereoMode",
     14,
     "int8u",
     0,
     "",
     {"0", "1", "2", "3", "4", "6", "7"}},
    {TagItems::itemMPEGLameBitrate, "MPEG", "LameBitrate", 13, "int8u", 0, ""},
    {TagItems::itemM2TSAudioBitrate, "M2TS", "AudioBitrate", 0, "string", 0, ""},
    {TagItems::itemM2TSVideoStreamType,
     "M2TS",
     "VideoStreamType",
     6,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5"},
     52},
    {TagItems::itemM2TSAudioStreamType,
     "M2TS",
     "AudioStreamType",
     4,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5"},
     52},
    {TagItems::itemH264ApertureSetting, "H264", "ApertureSetting", 0, "int8u", 0, "", {"254", "255"}},
    {TagItems::itemH264Gain, "H264", "Gain", 1, "int8u", 0, ""},
    {TagItems::itemH264ImageHeight, "H264", "ImageHeight", 39, "string", 0, ""},
    {TagItems::itemH264ImageWidth, "H264", "ImageWidth", 40, "string", 0, ""},
    {TagItems::itemH264RecordingMode, "H264", "RecordingMode", 42, "int8u", 0, "", {"2", "4", "5", "6", "7"}},
    {TagItems::itemH264GPSVersionID, "H264", "GPSVersionID", 19, "int8u", 4, ""},
    {TagItems::itemH264Flash, "H264", "Flash", 15, "int32u", 0, "", {"0", "1", "5", "7", "8", "9"}, 27},
    {TagItems::itemH264Make, "H264", "Make", 41, "int16u", 0, "", {"259", "264", "4113", "4356"}},
    {TagItems::itemFlashAudioEncoding,
     "Flash",
     "AudioEncoding",
     0,
     "string",
     0,
     "",
     {"0", "1", "2", "3", "4", "5"},
     13},
    {TagItems::itemFlashVideoEncoding,
     "Flash",
     "VideoEncoding",
     49,
     "string",
     0,
     "",
     {"1", "2", "3", "4", "5", "6", "7"}},
    {TagItems::itemFlashImageHeight, "Flash", "ImageHeight", 12, "string", 0, ""},
    {TagItems::itemFlashFlashAttributes, "Flash", "FlashAttributes", 14, "string", 0, "", {"1", "8", "16"}},
    {TagItems::itemFlashCreatedBy, "Flash", "CreatedBy", 23, "string", 0, ""},
    {TagItems::itemFlashCreateDate, "Flash", "CreateDate", 24, "string", 0, ""},
    {TagItems::itemFlashStereo, "Flash", "Stereo", 43, "string", 0, ""},
    {TagItems::itemWTVATSCContent, "WTV", "ATSCContent", 44, "string", 0, "", {"0", "1"}},
    {TagItems::itemWTVWatched, "WTV", "Watched", 72, "string", 0, "", {"0", "1"}},
    {TagItems::itemWTVDuration, "WTV", "Duration", 0, "string", 0, ""},
    {TagItems::itemWTVTitle, "WTV", "Title", 1, "string", 0, ""},
    {TagItems::itemWTVScheduleItemID, "WTV", "ScheduleItemID", 69, "string", 0, ""},
    {TagItems::itemWTVMediaIsDelay, "WTV", "MediaIsDelay", 7, "string", 0, "", {"0", "1"}},
    {TagItems::itemDVAspectRatio, "DV", "AspectRatio", 0, "string", 0, ""},
    {TagItems::itemDVVideoScanType, "DV", "VideoScanType", 12, "string", 0, ""},
    {TagItems::itemDVImageHeight, "DV", "ImageHeight", 8, "string", 0, ""},
    {TagItems::itemDVDateTimeOriginal, "DV", "DateTimeOriginal", 5, "string", 0, ""},
    {TagItems::itemTheoraTheoraVersion, "Theora", "TheoraVersion", 0, "int8u", 3, ""},
    {TagItems::itemTheoraImageWidth, "Theora", "ImageWidth", 1, "int32u", 0, ""},
    {TagItems::itemTheoraColorSpace, "Theora", "ColorSpace", 7, "int8u", 0, "", {"0", "1", "2"}},
    {TagItems::itemTheoraNominalVideoBitrate, "Theora", "NominalVideoBitrate", 8, "int32u", 0, "", {"0"}},
    {TagItems::itemTheoraPixelFormat, "Theora", "PixelFormat", 10, "int8u", 0, "", {"0", "2", "3"}},
    {TagItems::itemMOIMOIVersion, "MOI", "MOIVersion", 0, "string", 2, ""},
    {TagItems::itemMOIDateTimeOriginal, "MOI", "DateTimeOriginal", 1, "string", 8, ""},
    {TagItems::itemMOIAudioCodec, "MOI", "AudioCodec", 4, "int16u", 0, "", {"193", "16385"}},
    {TagItems::itemMOIAspectRatio, "MOI", "AspectRatio", 3, "int8u", 0, ""},
    {TagItems::itemMOIVideoBitrate, "MOI", "VideoBitrate", 6, "int16u", 0, ""},
};

// Each row gives the leading keys, the last key, runs of keys in array order, and keys with their
// zero-based array positions. Those positions are not the indexes of kVideoItems: H264 ImageHeight
// sits at position 32 but has index 39. Keys sort by byte, so capitals come before small letters,
// which puts BPM and BPS ahead of Barcode, and CreateDate ahead of CreatedBy. DV and Theora are
// short enough to have all 13 and 11 keys spelled out.
constexpr Order kVideoOrders[] = {
    {"RIFF", TagItems::allStreamsRIFF, {"Accelerometer"}, "Year"},
    {"ASF", TagItems::allStreamsASF, {"ASFLeakyBucketPairs"}, "Year", {}, {{"ImageHeight", 91}, {"ImageWidth", 92}}},
    {"Matroska",
     TagItems::allStreamsMatroska,
     {"Accompaniment", "Actor", "Address"},
     "WrittenBy",
     {{"ArtDirector", "Artist"},
      {"BPM", "BPS", "Barcode"},
      {"IMDB", "ISBN", "ISRC", "InitialKey"},
      {"MCDI", "MasteredBy"},
      {"TMDB", "TVDB", "TagAttachmentUID"},
      {"TrackLanguage", "TrackLanguageIETF"},
      {"VideoCodecID", "Void", "WrittenBy"}},
     {{"VideoCodecID", 163}}},
    {"MPEG",
     TagItems::allStreamsMPEG,
     {"AspectRatio"},
     "VideoBitrate",
     {{"ImageHeight", "ImageWidth"}},
     {{"MPEGAudioVersion", 17}}},
    {"M2TS", TagItems::allStreamsM2TS, {"AudioBitrate"}, "VideoStreamType"},
    {"H264",
     TagItems::allStreamsH264,
     {"ApertureSetting", "BrightnessValue", "CaptureFrameRate"},
     "WhiteBalance",
     {{"TimeCode", "VideoFrameRate", "WhiteBalance"}},
     {{"ImageHeight", 32}, {"ImageStabilization", 33}, {"ImageWidth", 34}}},
    {"Flash",
     TagItems::allStreamsFlash,
     {"AudioBitrate"},
     "VideoSize",
     {{"CreateDate", "CreatedBy"}, {"CanSeekOnTime", "CanSeekToEnd"}}},
    {"WTV", TagItems::allStreamsWTV, {"ATSCContent"}, "Watched", {}, {{"Duration", 9}, {"Title", 70}}},
    {"DV",
     TagItems::allStreamsDV,
     {"AspectRatio", "AudioBitsPerSample", "AudioChannels", "AudioSampleRate", "Colorimetry", "DateTimeOriginal",
      "Duration", "FrameRate", "ImageHeight", "ImageWidth", "TotalBitrate", "VideoFormat", "VideoScanType"},
     "VideoScanType"},
    {"Theora",
     TagItems::allStreamsTheora,
     {"ColorSpace", "FrameRate", "ImageHeight", "ImageWidth", "NominalVideoBitrate", "PixelAspectRatio", "PixelFormat",
      "Quality", "TheoraVersion", "XOffset", "YOffset"},
     "YOffset"},
    {"MOI", TagItems::allStreamsMOI, {"AspectRatio"}, "VideoBitrate", {}, {{"MOIVersion", 5}}},
};

// Needs texts that start with a number, because std::stod throws std::invalid_argument on a word
// such as "auds". An empty or one-element list passes without any conversion, so items without
// choices can be handed in as they are.
bool numericallyAscending(const std::vector<std::string>& values) {
    // Comparing as numbers matters because text order would put "10" before "9". The strict
    // comparison lets equal neighbours pass, so this does not detect duplicates.
    return std::is_sorted(values.begin(), values.end(),
                          [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
}

} // namespace

// Takes the plain stream list, so a new stream must be added to kVideoStreams to be covered here,
// even if it already has rows in the other tables.
TEST(VideoStreams, ArraysAreWellFormed) {
    expectWellFormed(kVideoStreams);
}

// Failures here point at a change in the make-up of a stream, such as a different type or flag on
// an item, which the bare item counts would miss.
TEST(VideoStreams, TotalsPerStream) {
    expectTotals(kVideoTotals);
}

// Adds up the whole group, so a writable item in any of the eleven streams breaks the test.
TEST(VideoStreams, NoVideoItemIsWritable) {
    const auto slice = tally(kVideoStreams);
    // The sum of the counts in kVideoStreams: 177 + 210 + 166 + 26 + 7 + 43 + 50 + 73 + 13 + 11 +
    // 7. Checking it first shows that the zero below was not reached by tallying too few items.
    EXPECT_EQ(slice.items, 783u);
    EXPECT_EQ(slice.writable, 0u);
}

// Covers both ends of every stream's index range, for instance 0 and 12 in DV, so an index shift
// shows up even though only some items are named.
TEST(VideoStreams, NamedItems) {
    expectItems(kVideoItems);
}

// Guards the position of items, which the per-item checks cannot see because they reach each item
// through its own function.
TEST(VideoStreams, ArrayOrder) {
    expectOrders(kVideoOrders);
}

// Choices are vectors of text compared element by element, so their order counts as much as their
// content. The lists follow different orders, hence the separate checks for each.
TEST(VideoStreams, ChoiceListsKeepTheirStoredOrder) {
    const auto& encodings = TagItems::itemRIFFEncoding().choices;
    // A fatal check, because the subscripts below would be undefined on a shorter list. When it
    // fails, the rest of this test is skipped too.
    ASSERT_EQ(encodings.size(), 243u);
    EXPECT_EQ(encodings.front(), "1");
    EXPECT_EQ(encodings.back(), "65535");
    // Shows that a subscript is not a code: the list runs without a gap up to "11" at subscript
    // 10, then jumps to "16" at subscript 11.
    EXPECT_EQ(encodings[10], "11");
    EXPECT_EQ(encodings[11], "16");
    // Compares all 243 entries, whereas the kVideoItems rows for these two items only spell out
    // the first six.
    EXPECT_EQ(TagItems::itemASFAudioCodecID().choices, encodings);
    for (const auto& item : TagItems::allStreamsRIFF())
        if (item.name.key.rawValue != "StreamType") {
            // StreamType is left out because its choices are words that std::stod cannot convert.
            // Any further RIFF item with choices in words would have to be left out as well, or
            // the exception would fail the test. The key is streamed so that a failure names the
            // item.
            EXPECT_TRUE(numericallyAscending(item.choices)) << item.name.key.rawValue;
        }
    const auto& streamTypes = TagItems::itemRIFFStreamType().choices;
    // These are words, so plain text order applies: auds, iavs, mids, txts, vids.
    EXPECT_TRUE(std::is_sorted(streamTypes.begin(), streamTypes.end()));

    const auto& guids = TagItems::itemASFStreamType().choices;
    // Guards front and back, which are undefined on an empty vector.
    ASSERT_EQ(guids.size(), 7u);
    EXPECT_EQ(guids.front(), "35907DE0-E415-11CF-A917-00805F5C442B");
    EXPECT_EQ(guids.back(), "F8699E40-5B4D-11CF-A8FD-00805F5C442B");

    const auto& ratios = TagItems::itemMPEGAspectRatio().choices;
    // Only asks for enough entries to reach subscript 10; the exact size of 14 is checked through
    // kVideoItems.
    ASSERT_GE(ratios.size(), 11u);
    // This pair goes down, from 1.095 to 1.0255, so the list is in neither numeric nor text order
    // and numericallyAscending would reject it. Sorting the choices would break these two lines.
    EXPECT_EQ(ratios[9], "1.095");
    EXPECT_EQ(ratios[10], "1.0255");

    const auto& videoStreams = TagItems::itemM2TSVideoStreamType().choices;
    // The audio and video items must offer the same list, so a code added to just one of them
    // fails here, and the checks that follow hold for both.
    EXPECT_EQ(TagItems::itemM2TSAudioStreamType().choices, videoStreams);
    ASSERT_EQ(videoStreams.size(), 52u);
    // Subscript 34 holds "36", so codes are missing before this point and the value cannot be
    // worked out from the position.
    EXPECT_EQ(videoStreams[34], "36");
    EXPECT_EQ(videoStreams.back(), "234");

    const auto& audioEncodings = TagItems::itemFlashAudioEncoding().choices;
    ASSERT_EQ(audioEncodings.size(), 13u);
    // One code is skipped before this entry, which is why subscript 9 holds "10" and the
    // thirteenth and last entry is "15".
    EXPECT_EQ(audioEncodings[9], "10");
    EXPECT_EQ(audioEncodings.back(), "15");
    for (const auto& item : TagItems::allStreamsWTV())
        if (!item.choices.empty()) {
            // Items without choices are passed over, so this loop alone would also succeed if
            // every list were empty. The WTV row of kVideoTotals rules that out by asking for 17
            // items with choices.
            EXPECT_EQ(item.choices, (std::vector<std::string>{"0", "1"})) << item.name.key.rawValue;
        }
}

} // namespace catalogue
