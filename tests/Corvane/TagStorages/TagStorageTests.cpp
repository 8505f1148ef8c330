/*
 * Checks which edits a TagStorage takes, how it keeps the values read from a file apart from those
 * waiting to be written, and what it hands to the code that reads and saves. Most tests build a
 * storage in a temporary folder, seed what a read would have found with fillOriginalValue, edit
 * with setValue, then ask writtenValue, originalValue and isEdited. The seeding mostly comes
 * first, because an edit is judged against the original value. A result of true from setValue
 * means the call was taken, which is not the same as an edit being left behind, so the tests ask
 * for both.
 */
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include "Corvane/Kit/Sources/TagStorages/PositionTags.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Platform/XdgPaths.hpp"

#include "Corvane/Support/TestTagNames.hpp"
#include "Corvane/TagStorages/StorageFixtures.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using storagetest::source;

using testtags::artist;
using testtags::keywords;

// The extension of the name decides the format the storage reckons with: the default gives a JPEG,
// and "file.unknownext" a format that sets no limits.
TagStorage fileStorage(const testsupport::TempDir& dir, const std::string& name = "photo.jpg") {
    return TagStorage(source(dir / name));
}

// Makes the folder on disk before the source is built on it. Calling it again with the same
// directory is fine, since create_directories accepts a folder that is already there.
TagStorage folderStorage(const testsupport::TempDir& dir) {
    std::filesystem::create_directories(dir / "folder");
    return TagStorage(source(dir / "folder"));
}

} // namespace

// A JPEG may get a new EXIF:Artist, but QuickTime:Title can only be changed where the file already
// has one, never created. Access is therefore a matter of the tag, the format and the values read,
// and can change during a storage's life.
TEST(TagStorage, AccessFollowsTheFormatAndWhatTheFileHolds) {
    testsupport::TempDir dir;
    auto jpeg = fileStorage(dir);
    const TagName quickTime("QuickTime", "Title");
    EXPECT_EQ(jpeg.access(artist), TagAccess::rwc);
    EXPECT_EQ(jpeg.access(quickTime), TagAccess::r);
    EXPECT_FALSE(jpeg.canEditValue(quickTime));
    // This value alone lifts the tag from r to rw. The missing c still says that the format would
    // not take it anew.
    jpeg.fillOriginalValue(quickTime, "t");
    EXPECT_EQ(jpeg.access(quickTime), TagAccess::rw);
    EXPECT_TRUE(jpeg.canEditValue(quickTime));
    EXPECT_EQ(jpeg.access(TagName("File", "FileModifyDate")), TagAccess::rwc);

    // A folder and an unknown extension have no single known format to limit them, so the tag that
    // was read-only in the empty JPEG is fully open here.
    EXPECT_EQ(folderStorage(dir).access(quickTime), TagAccess::rwc);
    EXPECT_EQ(fileStorage(dir, "file.unknownext").access(quickTime), TagAccess::rwc);
    EXPECT_TRUE(jpeg.canReadValue(TagName("Nothing", "Known")));
}

TEST(TagStorage, EditsAreTakenOnlyWhenTheyChangeSomething) {
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    storage.fillOriginalValue(artist, "A");
    // The text equals the original and no edit is pending, so there is nothing to change.
    EXPECT_FALSE(storage.setValue("A", artist));
    EXPECT_TRUE(storage.setValue("B", artist));
    EXPECT_EQ(storage.writtenValue(artist), "B");
    EXPECT_FALSE(storage.setValue("B", artist));
    // Going back to the original text is taken, because it replaces the pending "B", but it leaves
    // the tag unedited.
    EXPECT_TRUE(storage.setValue("A", artist));
    EXPECT_FALSE(storage.isValueEdited(artist));
    EXPECT_TRUE(storage.setValue(TagValueRestore(), artist));
    EXPECT_FALSE(storage.isEdited());

    const TagName copyright("EXIF", "Copyright");
    EXPECT_FALSE(storage.setValue(TagValueRestore(), copyright));
    // Clearing a tag that has no value is taken but leaves no edit. The same clear after "new"
    // simply takes the pending text away.
    EXPECT_TRUE(storage.setValue(TagValueClear(), copyright));
    EXPECT_FALSE(storage.isValueEdited(copyright));
    EXPECT_TRUE(storage.setValue("new", copyright));
    EXPECT_TRUE(storage.setValue(TagValueClear(), copyright));
    EXPECT_FALSE(storage.isValueEdited(copyright));

    // For a folder the clear is kept as an empty text to write, even though no original value was
    // filled. For the single file above it came to nothing.
    auto folder = folderStorage(dir);
    EXPECT_TRUE(folder.setValue(TagValueClear(), copyright));
    EXPECT_EQ(folder.writtenValue(copyright), "");

    for (auto* any : {&storage, &folder}) {
        // Both refusals come back as false and not as an exception, for the file and the folder
        // alike.
        EXPECT_FALSE(any->setValue("x", TagName("EXIF", "NoSuchTag")));
        EXPECT_FALSE(any->setValue("x", TagName("EXIF", "ThumbnailLength")));
    }
}

// The value read of an XMP tag the file holds more than once, as its read found it, is one of several: given again it
// is an edit, once; a restore takes it back, and a reload or a save of the tag makes it a value like any other. Until
// it is edited, a write of another XMP value would keep one of its values.
TEST(TagStorage, TheValueReadOfAnXMPTagHeldMoreThanOnceIsAnEdit) {
    testsupport::TempDir dir;
    const TagName city("XMP", "City");
    const TagName rating("XMP", "RatingPercent");
    auto storage = fileStorage(dir);
    storage.fillOriginalValue(city, "İzmir");
    storage.fillOriginalValue(rating, "75");
    storage.fillOriginalValue(artist, "A");
    // The copies are listed under the names with the XMP namespace group, as in
    // "XMP-photoshop:City", while the storage knows the tag as XMP:City. Each copy is a quoted
    // text, and the values filled above, "İzmir" and "75", are the last of their lists.
    storage.setHeldXMPCopies(HeldXMPCopies{
        std::nullopt,
        {{"XMP-photoshop:City", {R"("Ankara")", R"("İzmir")"}}, {"XMP-microsoft:RatingPercent", {"63", "75"}}}});
    EXPECT_EQ(storage.xmpTagsHeldMoreThanOnce(), (std::set<TagName>{city, rating}));
    EXPECT_EQ(storage.uneditedXMPTagsHeldMoreThanOnce(),
              (std::vector<std::string>{"XMP-microsoft:RatingPercent", "XMP-photoshop:City"}));
    EXPECT_FALSE(storage.setValue("A", artist)) << "a tag held once";
    EXPECT_TRUE(storage.setValue("İzmir", city));
    EXPECT_EQ(storage.writtenValue(city), "İzmir");
    // The edit of the city takes only that name off the unedited list. The rating still waits for
    // an edit of its own.
    EXPECT_EQ(storage.uneditedXMPTagsHeldMoreThanOnce(), std::vector<std::string>{"XMP-microsoft:RatingPercent"});
    EXPECT_FALSE(storage.setValue("İzmir", city));
    EXPECT_TRUE(storage.setValue(TagValueRestore(), city));
    EXPECT_FALSE(storage.isValueEdited(city));
    // The pending clear is what the typed text now replaces, so the value read is taken once more.
    EXPECT_TRUE(storage.setValue(TagValueClear(), city));
    EXPECT_TRUE(storage.setValue("İzmir", city));
    EXPECT_EQ(storage.writtenValue(city), "İzmir") << "cleared, then typed again";

    // Works on a copy, so that the reload and the save below both start from the same pending city
    // edit. The fresh storage has no copies recorded, and the reload takes over that state.
    auto reloaded = storage;
    reloaded.reloadValues(fileStorage(dir));
    EXPECT_TRUE(reloaded.xmpTagsHeldMoreThanOnce().empty());
    // Only the city had an edit to save, so only the city stops being held more than once. The
    // rating keeps its copies, and giving its own value "75" again is still an edit.
    storage.flushChanges();
    EXPECT_EQ(storage.xmpTagsHeldMoreThanOnce(), std::set<TagName>{rating}) << "the saved city has one value";
    EXPECT_FALSE(storage.setValue("İzmir", city));
    EXPECT_TRUE(storage.setValue("75", rating));
}

TEST(TagStorage, OriginalValuesRecordTheirStreamAndDropMatchingEdits) {
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    // An empty text where there was no original value changes nothing, and its stream is not
    // recorded either.
    EXPECT_FALSE(storage.setOriginalValue("", artist));
    EXPECT_TRUE(storage.originalStreams().empty());
    storage.setValue("B", artist);
    storage.setValue("k", keywords);
    // The original now equals the pending "B", so that edit is dropped. The original "other"
    // differs from the pending "k", so the keywords edit stays and is still what gets written.
    EXPECT_TRUE(storage.setOriginalValue("B", artist));
    EXPECT_TRUE(storage.setOriginalValue("other", keywords));
    EXPECT_TRUE(storage.originalStreams().contains(TagStream("EXIF")));
    EXPECT_FALSE(storage.isValueEdited(artist));
    EXPECT_EQ(storage.writtenValue(keywords), "k");
}

TEST(TagStorage, FlushFoldsEditsAndOnlyTheClearRemoves) {
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    const TagName copyright("EXIF", "Copyright");
    const TagName title("XMP", "Title");
    storage.fillOriginalValue(artist, "A");
    storage.fillOriginalValue(copyright, "C");
    storage.setValue(TagValueClear(), artist);
    storage.setValue(" kept ", copyright);
    storage.setValue("   ", title);
    storage.setValue(TagValueClear(), keywords);
    // Four edits were given, but the keywords had no value to clear. The three left are the
    // cleared artist, " kept " with its blanks, and the title made of blanks.
    EXPECT_EQ(storage.flushChanges().size(), 3u);
    EXPECT_FALSE(storage.originalValue(artist));
    EXPECT_EQ(storage.originalValue(copyright), " kept ");
    // Blanks are a text like any other: the file holds them after a save.
    EXPECT_EQ(storage.originalValue(title), "   ");
    EXPECT_FALSE(storage.isEdited());

    // Fills a value after the flush, so that this time the clear of the keywords has something to
    // remove and stays pending.
    storage.fillOriginalValue(keywords, "k");
    storage.setValue(TagValueClear(), keywords);
    // A stream whose only value is about to be cleared still counts as having values. The
    // description shows that pending clear as "IPTC:Keywords:" with nothing after it, while the
    // artist, whose clear was already flushed, is gone.
    EXPECT_TRUE(storage.hasValues(TagStream("IPTC")));
    EXPECT_TRUE(storage.hasValues(TagStream("XMP")));
    EXPECT_EQ(storage.debugDescription(), "EXIF:Copyright: kept \nIPTC:Keywords:\nXMP:Title:   \n");
    EXPECT_EQ(fileStorage(dir).debugDescription(), "");
}

TEST(TagStorage, ATextWithANulCharacterIsRefusedWithItsTag) {
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    try {
        // The length 3 is needed: built from the literal alone, the string would end at the NUL
        // and be just "a". The next line is reached only if nothing was thrown.
        storage.setValue(std::string("a\0b", 3), artist);
        ADD_FAILURE() << "taken";
    } catch (const TagStorage::ValueError& error) {
        EXPECT_NE(std::string(error.what()).find("EXIF:Artist"), std::string::npos) << error.what();
    }
    // The refusal comes before anything is stored, so the exception leaves the storage as it was.
    EXPECT_FALSE(storage.isEdited());
}

TEST(TagStorage, FileTagsOfWhichOneHoldsACommaAreNotTaken) {
    testsupport::TempDir dir;
    const TagName fileTags("File", "MDItemUserTags");
    // Each round edits its own copy, because the elements of a braced list are const and setValue
    // changes the storage.
    for (auto storage : {fileStorage(dir), folderStorage(dir)}) {
        SCOPED_TRACE(storage.source().url().string());
        storage.fillOriginalValue(fileTags, "red,blue");
        // The file system joins the tags with commas: "Smith, John" would come back as "Smith" and " John".
        EXPECT_FALSE(storage.setValue("Smith\\, John,Red", fileTags));
        // In the list text a bare comma parts two items and a backslash before it makes it part of
        // one, so this is "red" and "a,b". One such item refuses the whole edit, and "red" is not
        // taken alone.
        EXPECT_FALSE(storage.setValue("red,a\\,b", fileTags));
        EXPECT_FALSE(storage.isEdited());
        EXPECT_TRUE(storage.setValue("Smith John,Red", fileTags));
        EXPECT_EQ(storage.writtenValue(fileTags), "Smith John,Red");
        EXPECT_TRUE(storage.setValue("a\\,b", keywords)) << "another list keeps its commas";
    }
}

// Latitudes reach 90 and longitudes 180 to either side, the limits included: "90" is taken and
// "90.000001" is not. QuickTime:GPSCoordinates has both in one text, so "95 2.2945 35" fails on
// the first number and "48.8584 -190" on the second.
TEST(TagStorage, APositionBeyondTheGlobeIsNoEdit) {
    testsupport::TempDir dir;
    // `taken` stands for three results that must agree: what setValue returns, whether an edit is
    // left, and that beyondTheGlobe finds nothing to report.
    const struct {
        TagName name;
        const char* text;
        bool taken;
    } cases[] = {
        {TagName("EXIF", "GPSLatitude"), "95", false},
        {TagName("EXIF", "GPSLatitude"), "90", true},
        {TagName("EXIF", "GPSLatitude"), "90.000001", false},
        {TagName("EXIF", "GPSLongitude"), "180.5", false},
        {TagName("EXIF", "GPSLongitude"), "180", true},
        {TagName("EXIF", "GPSDestLatitude"), "91", false},
        {TagName("EXIF", "GPSDestLongitude"), "179.5", true},
        {TagName("XMP", "GPSLatitude"), "-95", false},
        {TagName("XMP", "GPSLatitude"), "-33.865", true},
        {TagName("XMP", "GPSLongitude"), "-200", false},
        {TagName("XMP", "GPSLongitude"), "inf", false},
        {TagName("XMP", "LocationCreatedGPSLatitude"), "100", false},
        {TagName("XMP", "LocationShownGPSLongitude"), "181", false},
        {TagName("XMP", "LocationShownGPSLongitude"), "2.2945", true},
        {TagName("QuickTime", "GPSCoordinates"), "95 2.2945 35", false},
        {TagName("QuickTime", "GPSCoordinates"), "48.8584 -190", false},
        {TagName("QuickTime", "GPSCoordinates"), "48.8584 2.2945 35", true},
        // A reference, an altitude, a clear and a text of no number are no matter of this rule.
        {TagName("EXIF", "GPSLatitudeRef"), "N", true},
        {TagName("EXIF", "GPSAltitude"), "9000", true},
        {TagName("EXIF", "GPSLatitude"), "", true},
        {TagName("XMP", "GPSLatitude"), "95,0.0N", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.rawValue() + " " + c.text);
        auto storage = fileStorage(dir);
        // The value "1" differs from every text in the table, so a refusal can't be mistaken for
        // an unchanged value. It also gives the empty text something to clear, and gives the
        // QuickTime tag the held value that QuickTime:Title needed for editing in a JPEG.
        storage.fillOriginalValue(c.name, "1");
        EXPECT_EQ(storage.setValue(std::string(c.text), c.name), c.taken);
        EXPECT_EQ(storage.isEdited(), c.taken);
        EXPECT_EQ(PositionTags::beyondTheGlobe(c.name, c.text).has_value(), !c.taken);
    }
    EXPECT_EQ(PositionTags::beyondTheGlobe(TagName("EXIF", "GPSLatitude"), "95"), "EXIF:GPSLatitude 95");
    // One bad coordinate condemns the position it belongs to. The latitude 95 brings its reference
    // and the longitude 2 along, though that longitude is in range. The altitude and the XMP
    // position are not listed.
    EXPECT_EQ(PositionTags::positionsBeyondTheGlobe({{TagName("EXIF", "GPSLatitude"), "95"},
                                                     {TagName("EXIF", "GPSLatitudeRef"), "N"},
                                                     {TagName("EXIF", "GPSLongitude"), "2"},
                                                     {TagName("EXIF", "GPSAltitude"), "35"},
                                                     {TagName("XMP", "GPSLatitude"), "45"},
                                                     {TagName("XMP", "GPSLongitude"), "2"}}),
              (std::vector<TagName>{TagName("EXIF", "GPSLatitude"), TagName("EXIF", "GPSLatitudeRef"),
                                    TagName("EXIF", "GPSLongitude")}))
        << "the whole position, and only it";
}

TEST(TagStorage, ReloadAndCleanKeepTheEdits) {
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    storage.fillOriginalValue(artist, "A");
    storage.setValue("B", keywords);
    auto fresh = fileStorage(dir);
    fresh.fillOriginalValue(TagName("XMP", "Title"), "T");
    fresh.addOriginalStream(TagStream("XMP"));
    // The result names the tags whose original value changed: the artist, which the fresh storage
    // lacks, and the title, which it adds. The keywords have only an edit, so they are not listed
    // and keep it.
    EXPECT_EQ(storage.reloadValues(fresh), (std::vector<TagName>{artist, TagName("XMP", "Title")}));
    EXPECT_EQ(storage.writtenValue(keywords), "B");
    EXPECT_FALSE(storage.originalValue(artist));
    // The clean goes by stream and reports pending and original values alike: the keywords were
    // only an edit, and the title only an original value.
    EXPECT_EQ(storage.cleanStorage({TagStream("IPTC"), TagStream("XMP")}),
              (std::vector<TagName>{keywords, TagName("XMP", "Title")}));
    EXPECT_TRUE(storage.currentTagNames().empty());
}

TEST(TagStorage, DescriptionsAndWriterFiles) {
    testsupport::TempDir dir;
    auto folder = folderStorage(dir);
    dir.write("folder/a.jpg", "x");
    dir.write("folder/b.png", "x");
    dir.write("folder/c.unknownext", "x");
    dir.write("folder/sub/d.jpg", "x");
    // A folder with the name of a picture: it must stay out of both lists below, even when the
    // search goes into subfolders.
    std::filesystem::create_directories(dir / "folder/e.jpg");
    EXPECT_EQ(folder.listWriterFileURLs(),
              (std::vector<std::filesystem::path>{dir / "folder/a.jpg", dir / "folder/b.png"}));
    // Going into subfolders brings in sub/d.jpg, while the suffix filter takes b.png out. The two
    // settings work together on one list.
    folder.setRecurseSubfolders(true);
    folder.setFilePathFilter(ETPathFilter::suffix({"jpg"}));
    EXPECT_EQ(folder.listWriterFileURLs(),
              (std::vector<std::filesystem::path>{dir / "folder/a.jpg", dir / "folder/sub/d.jpg"}));
    EXPECT_EQ(folder.nameDescription(), "folder/**.jpg");
    // A suffix may be given with or without its dot; the description drops it and joins the
    // suffixes with a bar. The two asterisks tell that subfolders are included.
    folder.setFilePathFilter(ETPathFilter::suffix({"jpg", ".png"}));
    EXPECT_EQ(folder.pathDescription(), (dir / "folder").string() + "/**.jpg|png");

    const auto home = platform::homeFolder();
    EXPECT_EQ(TagStorage(source(home / "Pictures/x.jpg")).pathDescription(), "~/Pictures/x.jpg");

    auto file = fileStorage(dir);
    EXPECT_EQ(file.listWriterFileURLs(), (std::vector<std::filesystem::path>{dir / "photo.jpg"}));
    // The temporary path keeps the extension of the file, and asking for it creates nothing on
    // disk.
    EXPECT_EQ(file.temporaryURL().extension(), ".jpg");
    EXPECT_FALSE(std::filesystem::exists(file.temporaryURL()));
}

TEST(TagStorage, FileSystemValuesBothWays) {
    // Must stand before any conversion: the date texts name no zone, so the Unix times below match
    // them only in UTC.
    storagetest::ScopedTimeZone zone("UTC");
    testsupport::TempDir dir;
    auto storage = fileStorage(dir);
    FinderResources resources;
    resources.modifyDate = platform::Date::fromUnixTime(1600000000);
    resources.finderTags = std::vector<std::string>{"red", "blue"};
    storage.storeFinderResourcesValues(resources);
    EXPECT_EQ(storage.originalValue(TagName("File", "FileModifyDate")), "2020:09:13 12:26:40");
    // The create date was not set in the resources, and it is stored as an empty text, not left
    // without a value.
    EXPECT_EQ(storage.originalValue(TagName("File", "FileCreateDate")), "");
    EXPECT_EQ(storage.originalValue(TagName("File", "MDItemUserTags")), "red,blue");
    // No name was set in the resources either; this one comes from the storage's own path.
    EXPECT_EQ(storage.originalValue(TagName("File", "FileName")), "photo.jpg");
    // Values stored from the file system are originals, not edits, so there is nothing to prepare
    // for writing.
    EXPECT_TRUE(storage.prepareFinderResourcesValues().isEmpty());

    // A clear of the file tags on its own leaves the prepared resources empty, even with a value
    // there to clear.
    storage.setValue(TagValueClear(), TagName("File", "MDItemUserTags"));
    EXPECT_TRUE(storage.prepareFinderResourcesValues().isEmpty());
    storage.setValue("2021:01:02 03:04:05", TagName("File", "FileModifyDate"));
    const auto prepared = storage.prepareFinderResourcesValues();
    ASSERT_TRUE(prepared.modifyDate);
    EXPECT_EQ(prepared.modifyDate->unixTime(), 1609556645);
    // Only the date that was edited is prepared. The create date stays unset instead of becoming
    // an empty date.
    EXPECT_FALSE(prepared.createDate);
}
