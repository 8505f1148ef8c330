/*
 * Follows a search result into the tags of real movie files. Movies writes small files, tags them
 * with exiftool and imports them; the sheet is opened for their editors, a scripted catalogue
 * answers the search, and applying the result queues an edition task. The editors hold the new
 * values only once that task has run, so the tests wait for the tasks to go idle before reading
 * them. A task spy collects the queued editions, which tells an edition that changes nothing from
 * none at all.
 */
#include "SheetWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"
#include "Lumora/CatalogueSearch/DownloadInfoEdition.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Platform/Base64.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace {

using cataloguetest::ArtworkServer;
using cataloguetest::movie;
using cataloguetest::SheetWorld;
using platform::MetadataResults;
using Key = platform::MetadataResultKey;

/// Movies written at test time, one per list of tool arguments, read by the import task in that order.
class Movies {
public:
    // An empty list leaves its file as the plain sample movie, without a call of the tool.
    explicit Movies(const std::vector<std::vector<std::string>>& arguments) {
        std::vector<std::filesystem::path> paths;
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            const auto path = folder_.write("movie" + std::to_string(index) + ".mp4", testsupport::tinyMp4());
            if (!arguments[index].empty()) {
                // Overwriting in place keeps the tool from leaving a backup copy beside the movie.
                auto command = std::vector<std::string>{"-q", "-overwrite_original"};
                command.insert(command.end(), arguments[index].begin(), arguments[index].end());
                command.push_back(path.string());
                testsupport::exiftool(command);
            }
            paths.push_back(path);
        }
        // Imported together after the last file is written, so that the editors read finished
        // files and their order matches that of the arguments.
        for (const auto& file : editortest::importFiles(paths))
            editors.push_back(file->editor());
    }

    TagEditorList editors;

private:
    // Holds the movies on disk, so a Movies object has to stay alive for as long as its editors
    // are being worked on.
    testsupport::TempDir folder_;
};

// What the editor holds now, including edits not yet saved to the file; no value if the tag is
// absent.
std::optional<std::string> current(const TagEditor& editor, const TagItem& item) {
    return editor.currentValue(item.name);
}

TEST(CatalogueEdition, TheNameStartsWithTheFirstOfNameTitleAndDisplayNameThatBeginsWithAText) {
    using namespace TagItems;
    struct Case {
        const char* description;
        std::vector<std::vector<std::string>> files;
        /// Per file, whether the user has emptied its Name (not saved yet).
        std::vector<bool> emptiedName;
        std::string expected;
    };
    // One file without a Name is enough to pass that tag over: Alpha in the first file and none in
    // the second leads on to Title. If the files all have one, the order of the values decides and
    // not that of the files, so Beta and Alpha give Alpha. An emptied Name is an empty text, not
    // an absent one: emptied in both files it wins over Title, and the search starts blank.
    const std::vector<Case> cases{
        {"no name at all", {{}, {}}, {false, false}, ""},
        {"a name in one file only passes on to Title",
         {{"-QuickTime:Name=Alpha", "-QuickTime:Title=Inception"}, {"-QuickTime:Title=Inception"}},
         {false, false},
         "Inception"},
        {"two names: the first in the set's order", {{"-QuickTime:Name=Beta"}, {"-QuickTime:Name=Alpha"}}, {}, "Alpha"},
        {"a name emptied in one file and none in the other passes on to Title",
         {{"-QuickTime:Name=Alpha", "-QuickTime:Title=Inception"}, {"-QuickTime:Title=Inception"}},
         {true, false},
         "Inception"},
        {"a name emptied in every file is the name",
         {{"-QuickTime:Name=Alpha", "-QuickTime:Title=Inception"}, {"-QuickTime:Name=Beta"}},
         {true, true},
         ""},
        {"DisplayName last", {{"-QuickTime:DisplayName=Breaking Bad"}}, {}, "Breaking Bad"},
    };
    for (const Case& entry : cases) {
        Movies movies(entry.files);
        ASSERT_EQ(movies.editors.size(), entry.files.size()) << entry.description;
        // Runs over the flags and not the files, so a case with an empty list of flags empties
        // nothing.
        for (std::size_t index = 0; index < entry.emptiedName.size(); ++index)
            if (entry.emptiedName[index])
                movies.editors[index]->setValue(std::string(), itemQuickTimeName().name);
        EXPECT_EQ(initialSearchTitle(movies.editors), entry.expected) << entry.description;
    }

    // The sheet shows it in its name field.
    Movies titled({{"-QuickTime:Title=Inception"}});
    // Opens the sheet for a movie with only a Title, to show that the computed text reaches the
    // field and enables the search button without any typing.
    SheetWorld world;
    auto& sheet = world.openFor(titled.editors);
    EXPECT_EQ(sheet.initialSearchTitle(), "Inception");
    EXPECT_EQ(sheet.outlets().nameSearchField->text().toStdString(), "Inception");
    EXPECT_TRUE(sheet.outlets().searchButton->isEnabled());
}

TEST(CatalogueEdition, ApplyingWithArtworkWritesEveryValueThenTheCoverArtIntoEveryFile) {
    // The artwork is passed as bare base64 text, and the prefix that marks it as such in a tag
    // value is added here: "QUJD" becomes "base64:QUJD".
    const auto values = editionValues(
        {{TagItems::itemQuickTimeName(), "Inception"}, {TagItems::itemQuickTimeGenre(), "Action"}}, "QUJD");
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].first, TagItems::itemQuickTimeName());
    EXPECT_EQ(values[1].first, TagItems::itemQuickTimeGenre());
    EXPECT_EQ(values[2].first, TagItems::itemQuickTimeCoverArt()) << "the cover art last";
    EXPECT_EQ(values[2].second, "base64:QUJD");
    // The list passed in already ends in a cover art; without an artwork it keeps its three
    // entries and gains no fourth.
    EXPECT_EQ(editionValues(values, std::nullopt).size(), 3u) << "no artwork, no cover art";

    Movies movies({{}, {"-QuickTime:Title=Old"}});
    SheetWorld world;
    ArtworkServer pictures;
    // The answer has to be in place before the search runs, and it carries one value each of text,
    // date and integer.
    world.movieDB->answerSearches(
        MetadataResults{movie("Inception",
                              {{Key::genre, std::string("Action")},
                               {Key::releaseDate, platform::Date::fromUnixTime(1279263600)},
                               {Key::mediaKind, std::int64_t{9}}},
                              {pictures.artwork(1, platform::MetadataArtwork::Kind::poster)})});
    // Set up before the sheet is used, so that it sees the edition being queued.
    editortest::TaskSpy<EditionTask> editions;
    world.openFor(movies.editors);
    ASSERT_EQ(world.applyFound("Inception", true), 1);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // One task covers both files, so the edit is a single step and not one per movie.
    ASSERT_EQ(editions.tasks.size(), 1u);
    EXPECT_EQ(editions.tasks[0]->label(), std::nullopt);
    EXPECT_EQ(editions.tasks[0]->title(), "Untitled edit");
    for (const auto& editor : movies.editors) {
        EXPECT_EQ(current(*editor, TagItems::itemQuickTimeName()), "Inception");
        EXPECT_EQ(current(*editor, TagItems::itemQuickTimeGenre()), "Action");
        EXPECT_EQ(current(*editor, TagItems::itemQuickTimeMediaType()), "9");
        // The seconds given above, 1279263600, are 16 July 2010 at 07:00 in UTC, written out with
        // the offset.
        EXPECT_EQ(current(*editor, TagItems::itemQuickTimeReleaseDate()), "2010:07:16 07:00:00+00:00");
        // A missing cover becomes an empty text, which then fails the prefix check instead of
        // throwing.
        const auto cover = current(*editor, TagItems::itemQuickTimeCoverArt()).value_or("");
        // Must stop the test on a mismatch: cutting off the seven characters of "base64:" below
        // would throw on a shorter text.
        ASSERT_EQ(cover.rfind("base64:", 0), 0u);
        const auto jpeg = platform::decodeBase64(cover.substr(7)).value_or("");
        EXPECT_EQ(jpeg.compare(0, 3, "\xFF\xD8\xFF"), 0) << "a JPEG";
        // The size of the full picture; the thumbnail of these artworks is 60 by 90, so this shows
        // which of the two was embedded.
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(jpeg)).size(), QSize(300, 450));
    }
    EXPECT_EQ(current(*movies.editors[1], TagItems::itemQuickTimeTitle()), "Old") << "other tags stay";
}

TEST(CatalogueEdition, CancelWritesNothingAndAResultWithoutValuesChangesNothing) {
    Movies movies({{"-QuickTime:Name=Kept"}});
    SheetWorld world;
    editortest::TaskSpy<EditionTask> editions;
    world.movieDB->answerSearches(MetadataResults{movie("Inception", {{Key::genre, std::string("Action")}})});
    // A pointer, because the test opens three sheets one after the other and each takes the place
    // of the last.
    auto* sheet = &world.openFor(movies.editors);
    world.search("Inception");
    SheetWorld::click(sheet->outlets().cancelButton);
    ASSERT_EQ(world.waitForEnd(), 0);
    // Gives an edition queued late, through the event loop, the chance to appear before the list
    // is checked.
    testsupport::pumpEvents();
    EXPECT_TRUE(editions.tasks.empty()) << "cancel queues nothing";

    sheet = &world.openFor(movies.editors);
    SheetWorld::click(sheet->outlets().cancelButton);
    ASSERT_EQ(world.waitForEnd(), 0);
    // Called directly on a sheet that was opened and cancelled without a search, so there is no
    // chosen result to take values from.
    sheet->performEdition(movies.editors);
    EXPECT_TRUE(editions.tasks.empty()) << "no result chosen, nothing to write";

    // Only values that no tag shows: an edition that changes nothing.
    world.movieDB->answerSearches(MetadataResults{std::make_shared<const platform::MetadataResult>(
        platform::MetadataMediaKind::movie, platform::MetadataResult::Values{{Key::serviceSeriesID, std::int64_t{7}}},
        std::vector<platform::MetadataArtwork>{})});
    sheet = &world.openFor(movies.editors);
    ASSERT_EQ(world.applyFound("Inception", false), 1);
    // The series identifier is the result's sole value and has no tag, so nothing is left to
    // write.
    ASSERT_EQ(sheet->infoValues(), std::vector<DownloadInfoValue>());
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // Applying still queues an edition, unlike the two cancelled sheets; it just leaves the editor
    // unedited, with its Name as it was.
    EXPECT_EQ(editions.tasks.size(), 1u);
    EXPECT_FALSE(movies.editors[0]->isEdited());
    EXPECT_EQ(current(*movies.editors[0], TagItems::itemQuickTimeName()), "Kept");
}

TEST(CatalogueEdition, AValueItsTagCannotTakeLeavesTheUsersEdit) {
    // One file with an empty list of arguments; the count is spelled out because nested empty
    // braces could be read in more than one way.
    Movies movies(std::vector<std::vector<std::string>>(1));
    TagEditor& editor = *movies.editors[0];
    // An unsaved edit made before the sheet opens, which the edition could overwrite.
    editor.setValue(std::string("10"), TagItems::itemQuickTimeMediaType().name);
    SheetWorld world;
    // The media kind comes as words, where the tag takes a number, so this value cannot be
    // converted.
    world.movieDB->answerSearches(MetadataResults{movie("Inception", {{Key::mediaKind, std::string("feature film")}})});
    world.openFor(movies.editors);
    ASSERT_EQ(world.applyFound("Inception", false), 1);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // The refused value does not stop the others: the name from the same result is still written.
    EXPECT_EQ(current(editor, TagItems::itemQuickTimeName()), "Inception");
    EXPECT_EQ(current(editor, TagItems::itemQuickTimeMediaType()), "10") << "the user's edit stays";
    // The value must also still count as edited, or the user's change would no longer be seen as
    // waiting to be saved.
    EXPECT_TRUE(editor.isValueEdited(TagItems::itemQuickTimeMediaType().name));
}

} // namespace
