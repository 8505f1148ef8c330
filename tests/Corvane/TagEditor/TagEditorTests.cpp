/*
 * Follows a single editor through its edits: what it registers, what counts as written or
 * original, and how flushing, reloading and cleaning move values between the two. Each call that
 * edits a value is checked twice, by the editor's own state and, after the queue is drained, by
 * the recorder's names and flushes. Refused edits still make a session, so the difference lies in
 * whether the flush has editions. The fixture's editor starts with Make and Model only, and
 * further tests set it beside a folder, an editor for the same path and an image editor.
 */
#include "Corvane/Kit/Sources/TagEditor/CGTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Support/TestTagNames.hpp"
#include "EditionRecorder.hpp"
#include "EditorFixtures.hpp"
#include "Platform/ManualMainQueue.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

namespace {

using testtags::artist;
using testtags::make;
using testtags::model;
const TagName city{"IPTC", "City"};
using testtags::xmpTitle;

class TagEditorTest : public ::testing::Test {
protected:
    // Hands over the names collected so far and empties them, but leaves the recorded flushes. A
    // test that wants flush 0 to be that of its next call has to clear the recorder itself.
    std::vector<std::string> drainNames() {
        mainQueue.drain();
        auto names = recorder.names;
        recorder.names.clear();
        return names;
    }

    platform::ManualMainQueue mainQueue;
    testsupport::EditionRecorder recorder;
    // Must stay above the editor, whose initializer already uses the directory; members are built
    // in the order they are declared.
    testsupport::TempDir dir;
    std::shared_ptr<ETTagEditor> editor =
        ETTagEditor::make(testsupport::storageWithValues(dir / "photo.jpg", {{make, "Canon"}, {model, "EOS"}}));
};

using testsupport::oneSession;

} // namespace

TEST_F(TagEditorTest, SetValueRegistersExactlyTheEditsTheStorageTakes) {
    struct Case {
        std::optional<std::string> value;
        TagName name;
        bool registered;
        std::optional<std::string> current;
    };
    // The rows run in order on one editor, and each builds on the state left by the one before.
    // Nikon is an edit the first time and no change the second, and the row without a value then
    // brings back Canon.
    const Case cases[] = {
        {"Canon", make, false, "Canon"},     // the value read again
        {"Nikon", make, true, "Nikon"},      // an edit
        {"Nikon", make, false, "Nikon"},     // the same edit again
        {std::nullopt, make, true, "Canon"}, // restore
        {TagValueClear(), model, true, ""},  // clear
        {"Bob", artist, true, "Bob"},        // a new tag the format can hold
        {"x", TagName{"EXIF", "NoSuchTag"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        recorder.clear();
        editor->setValue(c.value, c.name);
        // The names are the same for a refused edit as for an accepted one; only the editions in
        // the flush tell them apart.
        EXPECT_EQ(drainNames(), oneSession) << c.name.rawValue();
        ASSERT_EQ(recorder.flushes.size(), 1u);
        EXPECT_EQ(recorder.flushes[0].hasEditions({editor}), c.registered) << c.name.rawValue();
        EXPECT_EQ(editor->currentValue(c.name), c.current) << c.name.rawValue();
    }
    EXPECT_EQ(editor->writtenValue(make), std::nullopt);
    EXPECT_EQ(editor->originalValue(make), "Canon");
    // Make was restored and has no written value left. Artist comes before Model here although
    // Model was edited first, so the names do not follow the order of the edits.
    EXPECT_EQ(editor->writtenTagNames(), (std::vector<TagName>{artist, model}));
    EXPECT_TRUE(editor->isEdited());
}

TEST_F(TagEditorTest, UnsafeAndForcedValues) {
    // The plain setter registers nothing when the value stays the same. This one registers the tag
    // without comparing, even when it removes an edit that was never there.
    editor->unsafeSetValue(std::nullopt, artist);
    mainQueue.drain();
    EXPECT_TRUE(recorder.flushes.at(0).hasEditions({editor}, {artist})) << "registered although nothing changed";
    EXPECT_FALSE(editor->isEdited());

    editor->unsafeSetValue("Canon", make);
    EXPECT_TRUE(editor->isEdited()) << "a written value equal to the original one still counts";

    // Forcing turns the current value into a written one. Artist has none, so the clear marker is
    // written, which reads as an empty text; Model already has an edit, and that edit is kept.
    editor->forceValue(artist);
    EXPECT_EQ(editor->writtenValue(artist), "") << "forced without any value: the clear marker";
    editor->setValue("EOS R", model);
    editor->forceValue(model);
    EXPECT_EQ(editor->writtenValue(model), "EOS R");
    // Delivers what is still queued and then forgets it, so that flush 0 below is that of the
    // unknown tag.
    mainQueue.drain();
    recorder.clear();
    editor->forceValue(TagName{"EXIF", "NoSuchTag"});
    mainQueue.drain();
    EXPECT_FALSE(recorder.flushes.at(0).hasEditions());
}

// Forcing a tag without a value writes a clear for a file but nothing for a folder. Once the
// folder has a written value, forcing leaves it as it is.
TEST_F(TagEditorTest, ForcingAFolderTagWithoutValueDoesNothing) {
    const auto folder = ETTagEditor::make(testsupport::storageWithValues(dir.path(), {}));
    ASSERT_TRUE(folder->isFolder());
    folder->forceValue(artist);
    EXPECT_FALSE(folder->isValueEdited(artist));
    folder->setValue("Bob", artist);
    folder->forceValue(artist);
    EXPECT_EQ(folder->writtenValue(artist), "Bob");
}

TEST_F(TagEditorTest, FolderIsToldByTheFileSystem) {
    // The names are chosen to mislead: a directory with what looks like an extension, and files
    // without one. The directory has to exist before its editor is asked.
    std::filesystem::create_directories(dir / "Holiday.2024");
    EXPECT_TRUE(ETTagEditor::make(testsupport::storageWithValues(dir / "Holiday.2024", {}))->isFolder());
    EXPECT_FALSE(ETTagEditor::make(testsupport::storageWithValues(dir / "README", {}))->isFolder())
        << "a path that does not exist";
    dir.write("Makefile", "all:");
    EXPECT_FALSE(ETTagEditor::make(testsupport::storageWithValues(dir / "Makefile", {}))->isFolder());
}

TEST_F(TagEditorTest, FlushReloadAndClean) {
    editor->setValue("Nikon", make);
    editor->setValue("Bob", artist);
    recorder.clear();
    // The written values become the original ones, and the storage as it was before is returned.
    // The editor then counts as unedited although its current values are the same.
    const auto before = editor->flushChanges();
    EXPECT_EQ(before.writtenValue(make), "Nikon") << "the copy keeps the written values";
    EXPECT_FALSE(editor->isEdited());
    EXPECT_EQ(editor->originalValue(make), "Nikon");
    mainQueue.drain();
    EXPECT_EQ(recorder.flushedNames(editor), (HistoryEdition::TagNames{make, artist}));

    recorder.clear();
    editor->flushChanges();
    mainQueue.drain();
    EXPECT_FALSE(recorder.flushes.at(0).hasEditions()) << "nothing to fold";

    editor->setValue("Sony", make);
    recorder.clear();
    // The new reading has Canon where the original was Nikon, lacks Model and Artist, and adds
    // City, so four names are reported. The pending Sony lies over the new original and stays
    // current.
    editor->reloadValues(testsupport::storageWithValues(dir / "photo.jpg", {{make, "Canon"}, {city, "Paris"}}));
    EXPECT_EQ(editor->currentValue(make), "Sony") << "edits survive a reload";
    EXPECT_EQ(editor->originalValue(make), "Canon");
    EXPECT_FALSE(editor->originalValue(model));
    mainQueue.drain();
    EXPECT_EQ(recorder.flushedNames(editor), (HistoryEdition::TagNames{make, model, artist, city}));

    recorder.clear();
    // Neither an empty list of streams nor a stream without values registers anything. Cleaning
    // EXIF then takes both the original Make and its pending edit, and only the IPTC City is left.
    editor->cleanStorage({});
    editor->cleanStorage({TagStream::streamXMP()});
    mainQueue.drain();
    EXPECT_FALSE(recorder.flushes.at(0).hasEditions());
    editor->cleanStorage({TagStream::streamEXIF()});
    EXPECT_EQ(editor->currentTagNames(), std::vector<TagName>{city});
}

TEST_F(TagEditorTest, IdentityNotUrlMakesTheKey) {
    // Same path and same Make as the fixture's editor, so only the object itself can tell the two
    // apart in the recorded editions.
    const auto twin = ETTagEditor::make(testsupport::storageWithValues(dir / "photo.jpg", {{make, "Canon"}}));
    twin->setValue("Nikon", make);
    mainQueue.drain();
    EXPECT_TRUE(recorder.flushes.at(0).hasEditions({twin}));
    EXPECT_FALSE(recorder.flushes.at(0).hasEditions({editor}));
}

TEST_F(TagEditorTest, SourceAndFolderSettingsPostWithoutHistory) {
    std::vector<std::string> posted;
    auto& center = platform::NotificationCenter::defaultCenter();
    // Holds the subscriptions until the end of the test. It is declared after the list of posted
    // names, which the callbacks use by reference, so the subscriptions are destroyed first.
    std::vector<platform::NotificationCenter::Subscription> subscriptions;
    for (const char* name :
         {TagEditor::didChangeSourceNotification, ETTagEditor::didChangeRecurseSubfoldersNotification,
          ETTagEditor::didChangeFilePathFilterNotification})
        subscriptions.push_back(
            center.subscribe(name, editor.get(), [&](const auto& note) { posted.push_back(note.name); }));

    EXPECT_FALSE(editor->recurseSubfolders());
    // Stores an explicit false and posts, although the answer was false before. Setting an equal
    // filter or the editor's own source posts as well, which makes one, three and two notices.
    editor->setRecurseSubfolders(false);
    EXPECT_FALSE(editor->recurseSubfolders());
    EXPECT_EQ(editor->storage().recurseSubfolders(), std::optional<bool>(false));
    editor->setFilePathFilter(ETPathFilter::suffix({"jpg"}));
    editor->setFilePathFilter(ETPathFilter::suffix({"jpg"}));
    editor->setFilePathFilter(std::nullopt);
    EXPECT_FALSE(editor->filePathFilter());
    editor->updateSource(editor->source());
    editor->updateSource(TagStorageSource(dir / "moved.jpg", nullptr, std::nullopt));
    EXPECT_EQ(editor->source().url(), dir / "moved.jpg");
    // Compared before the queue is drained: these notices arrive during the call itself. The drain
    // at the end then finds no session.
    EXPECT_EQ(posted,
              (std::vector<std::string>{
                  ETTagEditor::didChangeRecurseSubfoldersNotification, ETTagEditor::didChangeFilePathFilterNotification,
                  ETTagEditor::didChangeFilePathFilterNotification, ETTagEditor::didChangeFilePathFilterNotification,
                  TagEditor::didChangeSourceNotification, TagEditor::didChangeSourceNotification}));
    EXPECT_FALSE(editor->isEdited());
    EXPECT_EQ(drainNames(), std::vector<std::string>{});
}

TEST_F(TagEditorTest, ImageEditorNarrowsAccessAndRefusesWhatItCannotWrite) {
    const auto image =
        CGTagEditor::make(testsupport::storageWithValues(dir / "photo.jpg", {{make, "Canon"}, {xmpTitle, "Title"}}));
    // The narrowed access stops edits but not reading, so the title is still shown. Setting and
    // forcing it both leave the editor unedited.
    EXPECT_EQ(image->access(xmpTitle), TagAccess::n);
    EXPECT_EQ(image->currentValue(xmpTitle), "Title");
    EXPECT_TRUE(image->canReadValue(xmpTitle));
    EXPECT_EQ(image->access(make), editor->access(make));
    EXPECT_FALSE(image->canEditValue(xmpTitle));
    image->setValue("Other", xmpTitle);
    image->forceValue(xmpTitle);
    EXPECT_FALSE(image->isEdited());
    image->setValue("Nikon", make);
    EXPECT_EQ(image->currentValue(make), "Nikon");
    // Three calls were made on the image editor, two of them refused, and each gives three names.
    EXPECT_EQ(drainNames().size(), 9u) << "every call, refused or not, begins and ends a session";
}

TEST_F(TagEditorTest, TheStorageSnapshotCanBeIteratedInPlace) {
    editor->setValue("Jane", artist);
    std::vector<std::string> original;
    // A range-for keeps only the final result of its expression alive. If storage() returns a
    // temporary, originalValues() must hand over a map that outlives it, or the loop would read
    // freed memory.
    for (auto& [name, value] : editor->storage().originalValues())
        original.push_back(name.rawValue() + "=" + value);
    EXPECT_EQ(original, (std::vector<std::string>{"EXIF:Make=Canon", "EXIF:Model=EOS"}));
    std::vector<std::string> written;
    for (const auto& [name, value] : editor->storage().writtenValues())
        written.push_back(name.rawValue() + "=" + value);
    EXPECT_EQ(written, std::vector<std::string>{"EXIF:Artist=Jane"});
    const auto& streams = editor->storage().originalStreams();
    EXPECT_EQ(streams, editor->originalStreams());

    // A named snapshot still hands out its fields themselves.
    const TagStorage snapshot = editor->storage();
    // Two calls give the same address, so a named snapshot returns a reference to its own map and
    // not a fresh copy.
    EXPECT_EQ(&snapshot.originalValues(), &snapshot.originalValues());
}
