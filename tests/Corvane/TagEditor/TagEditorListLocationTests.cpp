/*
 * Reads, sets, copies and pastes locations over a list of editors. Reading gives a value when the
 * editors agree on it, and each family of tags is compared separately, so a list can share its XMP
 * position while its EXIF positions differ. Setting goes to every editor of the list within one
 * session. The pasteboard tests pass a coordinate from one list to another through the shared
 * pasteboard, for which the fixture installs one held in memory.
 */
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/TagEdition/InstalledPasteboard.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"

#include <gtest/gtest.h>

namespace {

using testsupport::current;

class TagEditorListLocationTest : public ::testing::Test {
protected:
    // Declared first, the queue is built before the recorder and the pasteboard and destroyed
    // after them.
    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    testsupport::InstalledPasteboard pasteboard;
};

// The latitude is a magnitude and S makes it negative, so these four tags read as -33.8688,
// 151.2093.
const testsupport::RawValues sydneyExif{{"EXIF:GPSLatitude", "33.8688"},
                                        {"EXIF:GPSLatitudeRef", "S"},
                                        {"EXIF:GPSLongitude", "151.2093"},
                                        {"EXIF:GPSLongitudeRef", "E"}};

// The first list is taken by value, so adding to it leaves the shared constant as it is.
testsupport::RawValues with(testsupport::RawValues values, const testsupport::RawValues& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

} // namespace

TEST_F(TagEditorListLocationTest, EmptyListHasNoLocationAndStillEditsInOneSession) {
    const TagEditorList none;
    EXPECT_FALSE(location(none));
    EXPECT_FALSE(gpsCoordinate(none));
    EXPECT_FALSE(quicktimeLocationName(none));
    // There is no editor to change, but the call still opens and closes a session, and its three
    // notifications are expected.
    setGPSCoordinate(none, TypedTagValue<Coordinate>::clear());
    mainQueue.drain();
    EXPECT_EQ(recorder.names.size(), 3u);
}

TEST_F(TagEditorListLocationTest, EachFamilyIsJudgedOnItsOwn) {
    // Both photos have the same XMP position and XMP city, but different EXIF positions and IPTC
    // cities. Position and address can thus each be shared in one family and not in the other.
    const auto paris = testsupport::editorWithValues("a.jpg", {{"EXIF:GPSLatitude", "48.8584"},
                                                               {"EXIF:GPSLongitude", "2.2945"},
                                                               {"XMP:GPSLatitude", "-10.5"},
                                                               {"XMP:GPSLongitude", "20.25"},
                                                               {"IPTC:City", "Paris"},
                                                               {"XMP:City", "Somewhere"}});
    const auto sydney = testsupport::editorWithValues("b.jpg", with(sydneyExif, {{"XMP:GPSLatitude", "-10.5"},
                                                                                 {"XMP:GPSLongitude", "20.25"},
                                                                                 {"IPTC:City", "Sydney"},
                                                                                 {"XMP:City", "Somewhere"}}));
    const TagEditorList editors{paris, sydney};
    EXPECT_FALSE(exifGPSCoordinate(editors));
    const auto shared = location(editors);
    ASSERT_TRUE(shared);
    EXPECT_DOUBLE_EQ(shared->latitude, -10.5) << "the XMP position, which both share";
    EXPECT_DOUBLE_EQ(shared->longitude, 20.25);
    EXPECT_EQ(shared->city, "Somewhere") << "the XMP address, as the IPTC ones differ";
    // This differs from location(): each editor first picks its own coordinate and the picks are
    // compared afterwards, so the shared XMP position is not reached.
    EXPECT_FALSE(gpsCoordinate(editors)) << "each editor's own first coordinate is EXIF, and they differ";

    const auto cityOnly = TagEditorList{testsupport::editorWithValues("c.jpg", {{"IPTC:City", "Lyon"}}),
                                        testsupport::editorWithValues("d.jpg", {{"IPTC:City", "Lyon"}})};
    EXPECT_EQ(iptcTextLocation(cityOnly)->city, "Lyon");
    EXPECT_FALSE(location(cityOnly)) << "an address without a position is no location";

    // The first movie adds an altitude of 35 to the same position and the second has none. The
    // position is shared and the altitude is not, so the location comes without one.
    const auto movies =
        TagEditorList{testsupport::editorWithValues("a.mov", {{"QuickTime:GPSCoordinates", "+48.85840+002.29450+35/"},
                                                              {"QuickTime:LocationName", "Tower"}}),
                      testsupport::editorWithValues("b.mov", {{"QuickTime:GPSCoordinates", "+48.85840+002.29450/"},
                                                              {"QuickTime:LocationName", "Tower"}})};
    const auto movieLocation = location(movies);
    ASSERT_TRUE(movieLocation);
    EXPECT_NEAR(movieLocation->latitude, 48.8584, 1e-9);
    EXPECT_FALSE(movieLocation->altitude);
    EXPECT_FALSE(movieLocation->direction);
    EXPECT_FALSE(movieLocation->stamp);
    EXPECT_EQ(quicktimeLocationName(movies), "Tower");
}

TEST_F(TagEditorListLocationTest, SettersEditEveryEditorInOneSession) {
    const auto photo = testsupport::editorWithValues(
        "a.jpg", with(sydneyExif, {{"XMP:GPSLatitude", "-33.8688"}, {"XMP:GPSLongitude", "151.2093"}}));
    const auto movie = testsupport::editorWithValues("b.mov", {{"QuickTime:GPSCoordinates", "+48.85840+002.29450/"}});
    const TagEditorList editors{photo, movie};
    // Clearing reaches the families each editor has: EXIF and XMP in the photo, QuickTime in the
    // movie. A cleared tag reads as "".
    setGPSCoordinate(editors, TypedTagValue<Coordinate>::clear());
    mainQueue.drain();
    EXPECT_EQ(recorder.flushes.size(), 1u);
    for (const char* name : {"EXIF:GPSLatitude", "EXIF:GPSLongitudeRef", "XMP:GPSLatitude", "XMP:GPSLongitude"})
        EXPECT_EQ(current(*photo, name), "") << name;
    EXPECT_EQ(current(*movie, "QuickTime:GPSCoordinates"), "");

    // Restoring goes to each editor as a restore, which brings back the value that editor read
    // itself. Just the EXIF family is named, so the cleared XMP position stays empty.
    setExifGPSCoordinateFrom(editors, TypedTagValue<GPSLocation>::restore());
    EXPECT_EQ(current(*photo, "EXIF:GPSLatitude"), "33.8688") << "restore stays restore";
    EXPECT_EQ(current(*photo, "XMP:GPSLatitude"), "");
    setXmpGPSCoordinateFrom(editors, TypedTagValue<GPSLocation>::value(
                                         GPSLocation(Coordinate(1.5, 2.5), std::nullopt, std::nullopt, std::nullopt)));
    // The coordinate is written with eight decimals, so 1.5 becomes "1.50000000".
    EXPECT_EQ(current(*photo, "XMP:GPSLatitude"), "1.50000000");

    setQuicktimeLocationName(editors, std::string("Harbour"));
    EXPECT_EQ(current(*movie, "QuickTime:LocationName"), "Harbour");
    setQuicktimeLocationNameFrom(editors, TypedTagValue<TextLocation>::restore());
    // The movie was read without a location name, so restoring ends at no value at all and not at
    // an empty text.
    EXPECT_EQ(current(*movie, "QuickTime:LocationName"), std::nullopt);
}

TEST_F(TagEditorListLocationTest, CoordinatesThroughThePasteboard) {
    const auto first = testsupport::editorWithValues("a.jpg", sydneyExif);
    const auto second = testsupport::editorWithValues("b.jpg", {});
    // This text is a marker: if the copy wrote anything, the check below would no longer find it
    // alone.
    pasteboard.memory->writeString("untouched");
    copyGPSCoordinate({first, second});
    EXPECT_EQ(pasteboard.memory->readStrings(), std::vector<std::string>{"untouched"})
        << "the editors' coordinates differ";

    // The same editor twice makes a list whose coordinates are bound to agree, so this copy goes
    // through.
    copyExifGPSCoordinate({first, first});
    const auto copied = TagPasteboard::shared().readGPSCoordinate();
    ASSERT_TRUE(copied);
    EXPECT_NEAR(copied->latitude.value, -33.8688, 1e-4);

    const auto movie = testsupport::editorWithValues("c.mov", {});
    // A photo takes the pasted position in both EXIF and XMP, a movie in its QuickTime tag.
    pasteGPSCoordinate({second, movie});
    EXPECT_NEAR(exifGPSCoordinate(TagEditorList{second})->latitude.value, -33.8688, 1e-4);
    EXPECT_NEAR(xmpGPSCoordinate(TagEditorList{second})->longitude.value, 151.2093, 1e-4);
    EXPECT_NEAR(quicktimeGPSCoordinate(TagEditorList{movie})->latitude.value, -33.8688, 1e-4);

    const auto third = testsupport::editorWithValues("d.jpg", {});
    pasteXmpGPSCoordinate({third});
    EXPECT_FALSE(exifGPSCoordinate(TagEditorList{third})) << "one family only";
    EXPECT_TRUE(xmpGPSCoordinate(TagEditorList{third}));

    // Notifications of the pastes above have to be delivered and dropped first, or the emptiness
    // check in the loop would count them.
    mainQueue.drain();
    recorder.clear();
    // The first text has no numbers, and the others go beyond 90 degrees of latitude or 180 of
    // longitude: 91.5 and 200, -95.25, and 400 E. A range check on one axis alone would let some
    // of them through.
    for (const char* text : {"not a place", "91.5, 200.0", "-95.25, 10.5", "12.5 N, 400 E"}) {
        pasteboard.setText(text);
        pasteGPSCoordinate({third});
        pasteExifGPSCoordinate({third});
        mainQueue.drain();
        EXPECT_TRUE(recorder.names.empty()) << text << ": nothing pasted, no session";
    }
}
