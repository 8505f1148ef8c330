/*
 * Copies, pastes, clears and restores whole groups of tags, chosen by stream, by section or by
 * table row. The actions are performed by name on the window, and the results are mostly read from
 * each file's editor, where an edit stays pending until it is saved. The shared pasteboard carries
 * tags from one selection to the next, so a copy must settle before the selection moves on. The
 * later tests work on real pictures, and check that a clear or a paste from another file leaves
 * alone the tags that describe the target's own picture.
 */
#include "ActionsWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Lumora/TagInspector/TagValueTableView.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/TiffPictures.hpp"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QTest>

namespace {

using actionstest::ActionsWorld;
using actionstest::artist;
using actionstest::headline;
using testsupport::ModalScript;

const TagName rating("XMP", "Rating");

class WindowActionsTagGroups : public ::testing::Test {
protected:
    // The first file has one tag in each of three streams, so a test can show that acting on one
    // stream spares the others. The second has none and serves as the paste target.
    void SetUp() override {
        ASSERT_TRUE(world.open(
            {{"one.jpg", {"-IPTC:Headline=Harbour", "-EXIF:Artist=Ana", "-XMP:Rating=3"}}, {"two.jpg", {}}}));
    }

    // The index is the place in the window's file list: 0 for one.jpg and 1 for two.jpg.
    TagEditor& editor(std::size_t index) const { return *world.files().files()[index]->editor(); }

    ActionsWorld world;
};

TEST_F(WindowActionsTagGroups, AStreamIsCopiedAndPastedInEverySectionButRaw) {
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    EXPECT_TRUE(world.window().perform("copyEXIFTags:"));
    ASSERT_TRUE(world.settle());
    EXPECT_TRUE(TagPasteboard::shared().hasMultipleValues());
    EXPECT_EQ(TagPasteboard::shared().readStringValueFromPasteboard()->find("IPTC"), std::string::npos)
        << "only the EXIF stream";

    world.files().setSelection({1});
    ASSERT_TRUE(world.show(EditorContentSection::raw));
    EXPECT_FALSE(world.validates("pasteAndMergeTags:"));
    // This call goes straight to the window, around the validation that was just seen to refuse.
    world.window().pasteTags(false);
    ASSERT_TRUE(world.show(EditorContentSection::map));
    EXPECT_TRUE(world.validates("pasteAndMergeTags:"));
    EXPECT_TRUE(world.window().perform("pasteAndMergeTags:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(1).currentValue(artist), "Ana");
    // The editor gives no value at all here, which differs from the empty text of a cleared tag.
    EXPECT_FALSE(editor(1).currentValue(headline));

    EXPECT_TRUE(world.window().perform("clearAllStreams:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(1).currentValue(artist).value_or(""), "") << "cleared until saved";
    EXPECT_TRUE(editor(1).isEdited());
    // The paste was never saved, so the restore drops it together with the clear, and the editor
    // no longer counts as edited.
    EXPECT_TRUE(world.window().perform("restoreAllStreams:"));
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor(1).isEdited()) << "back to the file's values";
}

TEST_F(WindowActionsTagGroups, TheTagBarsDeleteKeysClearAndRestoreTheSelectedTagsAsTheMenusDo) {
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    const auto row = world.row(headline);
    ASSERT_TRUE(row);
    ASSERT_TRUE(world.selectRows({*row}));
    // A cast to a reference throws if another section is showing, which fails the test at once.
    // The table view may not exist yet, hence the wait on the next line.
    auto& section = dynamic_cast<EditorTagsViewController&>(*world.window().editorViewController());
    ASSERT_TRUE(testsupport::pumpUntil([&] { return section.tagBarController()->valueTableView(); }));
    EXPECT_TRUE(world.window().canDeleteBackward());
    TagValueTableView& table = *section.tagBarController()->valueTableView();
    QTest::keyClick(&table, Qt::Key_Delete);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor(0).isEdited()) << "forward delete restores: nothing was edited";
    EXPECT_TRUE(world.window().perform("clearSelectedTags:"));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(0).currentValue(headline), "");
    // Now there is an edit to take back, so the same key has a visible effect: the headline goes
    // from the empty text to "Harbour" again.
    QTest::keyClick(&table, Qt::Key_Delete);
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(0).currentValue(headline), "Harbour");

    EXPECT_TRUE(world.window().perform("copyDisplayedTags:"));
    ASSERT_TRUE(world.settle());
    const auto pasted = TagPasteboard::shared().readStringValueFromPasteboard();
    ASSERT_TRUE(pasted);
    // In the pasteboard's text a tag is written as its group and name, a colon and the quoted
    // value.
    EXPECT_NE(pasted->find("IPTC:Headline: \"Harbour\""), std::string::npos) << *pasted;
}

TEST_F(WindowActionsTagGroups, AChosenSectionComesFromItsMenuAndABadItemDoesNothing) {
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    // The menu is set up by hand with the window's responder as target, so that triggering an item
    // later takes the same way as a user's choice.
    SectionPopUpMenu menu;
    menu.applySectionAction = "clearChosenSection:";
    menu.applySectionTarget = world.window().responder();
    menu.reloadSectionItems();
    // The section that holds the headline.
    QAction* holding = nullptr;
    for (QAction* item : menu.actions()) {
        // An item may have no section names, so the result is tested before it is searched.
        const auto names = SectionPopUpMenu::sectionNames(item);
        if (names && std::find(names->begin(), names->end(), headline) != names->end())
            holding = item;
    }
    ASSERT_TRUE(holding);
    QAction outside;
    outside.setData(500);
    menu.addAction(&outside);
    // The window is called directly with an item whose number, 500, matches no section. Nothing
    // must be edited, and the item is taken out again before the real choice.
    world.window().applyToChosenSection(EditorWindowController::TagGroupOperation::clear, &outside);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor(0).isEdited()) << "a tag past the sections";
    menu.removeAction(&outside);

    holding->trigger();
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(0).currentValue(headline), "") << "through the menu and the window's validation";
    EXPECT_EQ(editor(0).currentValue(rating), "3") << "another section";
}

TEST_F(WindowActionsTagGroups, ChosenStreamsAreRememberedPerOperationAndACancelKeepsThem) {
    world.files().setSelection({0});
    ASSERT_TRUE(world.show(EditorContentSection::preview));
    // The stored choice is what the sheet starts from, as the script only closes the sheet and
    // picks no streams itself.
    UserDefaultsKeys::eraseTagsChosenStreams().write(std::vector<TagStream>{TagStream::streamXMP()});
    // Answering 0 cancels the sheet. The tags must stay unedited and the stored XMP choice must
    // survive.
    ModalScript::current().sheet(0);
    EXPECT_TRUE(world.window().perform("clearChosenStreams:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(editor(0).isEdited());
    EXPECT_EQ(UserDefaultsKeys::eraseTagsChosenStreams().read(), std::vector<TagStream>{TagStream::streamXMP()});

    // Answering 1 accepts the sheet as it stands, so the XMP stream is cleared: the rating goes
    // from "3" to the empty text while the IPTC headline stays.
    ModalScript::current().sheet(1);
    EXPECT_TRUE(world.window().perform("clearChosenStreams:"));
    ASSERT_TRUE(testsupport::pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    ASSERT_TRUE(world.settle());
    EXPECT_EQ(editor(0).currentValue(rating), "") << "the XMP stream picked last time";
    EXPECT_EQ(editor(0).currentValue(headline), "Harbour");
    EXPECT_TRUE(UserDefaultsKeys::restoreTagsChosenStreams().read().empty()) << "each operation has its own";
}

// Gives a null image when the file cannot be decoded, so a caller has to rule that out before
// comparing two results.
QImage decodedPicture(const std::filesystem::path& file) {
    return QImageReader(QString::fromStdString(file.string())).read();
}

// A clear of many tags keeps those that describe the file's own picture: the saved TIFF decodes as before.
TEST(WindowActionsPictureKeeping, ClearsOfManyTagsLeaveATiffThatDecodesAsBefore) {
    // A TIFF cannot be decoded without its width. The last two cases select this tag on purpose,
    // to show that naming it outright does not remove it either.
    const TagName imageWidth("EXIF", "ImageWidth");
    struct Clear {
        const char* action;
        std::vector<TagName> selectedRows;
    };
    // The first three clears pick their tags by themselves and need no rows. The other two work on
    // the selection, so they list the rows to select.
    for (const auto& clear :
         {Clear{"clearEXIFTags:", {}}, Clear{"clearAllStreams:", {}}, Clear{"clearDisplayedTags:", {}},
          Clear{"clearSelectedTags:", {imageWidth, artist}}, Clear{"clearSelectedTableValue:", {imageWidth, artist}}}) {
        SCOPED_TRACE(clear.action);
        // A new world for each action, so that none starts from a file that an earlier one has
        // already cleared.
        ActionsWorld world;
        const auto file = world.editor().folder().write("picture.tif", testsupport::packBitsTiff());
        // The tags are added before the window opens the file, so that they are among the values
        // it reads. The option -overwrite_original keeps exiftool from leaving a backup copy in
        // the folder.
        testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Ann", "-XMP:Title=Dawn", file.string()});
        // Decoded after exiftool's write, so the later comparison covers only what the window
        // saved. The null check matters because two failed decodes would compare as equal.
        const QImage before = decodedPicture(file);
        ASSERT_FALSE(before.isNull());
        ASSERT_TRUE(world.editor().openAndWait({file}, 1));
        world.files().setSelection({0});
        ASSERT_TRUE(world.show(EditorContentSection::tags));
        if (!clear.selectedRows.empty()) {
            platform::IndexSet rows;
            for (const auto& name : clear.selectedRows) {
                const auto row = world.row(name);
                ASSERT_TRUE(row) << name.rawValue();
                rows.insert(*row);
            }
            ASSERT_TRUE(world.selectRows(rows));
        }

        EXPECT_TRUE(world.window().perform(clear.action));
        ASSERT_TRUE(world.settle());
        // The clear is only pending in the editor. Without this save the checks below would read
        // the old file and prove nothing about what is written.
        EXPECT_TRUE(world.window().perform("saveAllEditedFiles:"));
        ASSERT_TRUE(world.settle());
        EXPECT_FALSE(world.window().hasUnsavedChanges());
        // The artist being gone shows that the clear took effect, so the kept width and picture
        // are not the result of an action that did nothing.
        EXPECT_EQ(actionstest::storedValue(file, "EXIF:Artist"), "");
        EXPECT_EQ(actionstest::storedValue(file, "EXIF:ImageWidth"), "160");
        EXPECT_EQ(decodedPicture(file), before);
    }
}

} // namespace

// Copy All Tags, then Paste Tags, Merging onto the same file edits nothing and says nothing, on every carried camera
// and program file.
TEST(WindowActionsOwnPaste, EveryCarriedFilesOwnTagsPastedBackAreNoEditAndNoMessage) {
    ActionsWorld world;
    const auto files = testsupport::copiedCarriedFiles(world.folder());
    // The count is pinned so that a shorter set of fixtures cannot pass unnoticed.
    ASSERT_EQ(files.size(), 20u);
    ASSERT_TRUE(world.editor().openAndWait(files, files.size()));
    ASSERT_TRUE(world.show(EditorContentSection::tags));
    // The spy on the base class supplies the tasks whose errors are read, and the one on
    // PasteTagsTask counts the pastes.
    editortest::TaskSpy<AbstractTask> tasks;
    editortest::TaskSpy<PasteTagsTask> pastes;
    for (std::size_t index = 0; index < files.size(); ++index) {
        world.files().setSelection({index});
        // The table follows the selection on a later turn, so the copy waits until it shows this
        // file.
        ASSERT_TRUE(world.waitForTable());
        EXPECT_TRUE(world.window().perform("copyAllStreams:"));
        ASSERT_TRUE(world.settle());
        EXPECT_TRUE(TagPasteboard::shared().hasMultipleValues()) << files[index];
        EXPECT_TRUE(world.window().perform("pasteAndMergeTags:"));
        ASSERT_TRUE(world.settle());
    }
    // One paste for each file proves that the pastes ran. Without it, the checks for no errors and
    // no edits would also pass if nothing had happened.
    EXPECT_EQ(pastes.tasks.size(), files.size());
    for (const auto& task : tasks.tasks)
        EXPECT_EQ(taskErrorLines(task->errors()), std::vector<std::string>{}) << task->title();
    // An empty list means that a save would have no tag to write, which is stricter than comparing
    // the values shown.
    for (const auto& file : world.files().files())
        EXPECT_EQ(file->editor()->writtenTagNames(), std::vector<TagName>{}) << file->editor()->source().url();
}

// Copy All Tags on a camera's picture, then Paste Tags, Merging or Clearing first, onto another camera's picture: the
// target keeps its own size, resolution and colour space without a word of them, and takes the source's other values
// (the other camera's maker notes are named as left out).
TEST(WindowActionsAnotherPicturesPaste, TheTargetKeepsWhatDescribesItsOwnPicture) {
    // Bare names, because "EXIF:" is put in front both when asking exiftool and when searching the
    // error lines.
    const std::vector<std::string> pictureTags{"ExifImageWidth", "ExifImageHeight", "XResolution",
                                               "YResolution",    "ResolutionUnit",  "ColorSpace"};
    struct Case {
        const char* source;
        const char* target;
        const char* paste;
    };
    // Both directions with both kinds of paste make four runs. In the first, Canon.jpg is copied
    // and merged onto Casio.jpg.
    for (const auto& [sourceName, targetName, paste] :
         {Case{"Canon.jpg", "Casio.jpg", "pasteAndMergeTags:"}, Case{"Canon.jpg", "Casio.jpg", "clearAndPasteTags:"},
          Case{"Casio.jpg", "Canon.jpg", "pasteAndMergeTags:"}, Case{"Casio.jpg", "Canon.jpg", "clearAndPasteTags:"}}) {
        SCOPED_TRACE(std::string(sourceName) + " onto " + targetName + ", " + paste);
        ActionsWorld world;
        const auto source = world.folder() / sourceName;
        const auto target = world.folder() / targetName;
        for (const auto& file : {source, target})
            std::filesystem::copy_file(testsupport::sharedFixture("carried/" + file.filename().string()), file);
        // Duplicates are included, groups and short names are printed, and numbers stay
        // unconverted, so the output can be compared as plain text. The same arguments are used
        // again after the save.
        std::vector<std::string> arguments{"-a", "-G1", "-s", "-n"};
        for (const auto& tag : pictureTags)
            arguments.push_back("-EXIF:" + tag);
        arguments.push_back(target.string());
        const auto before = testsupport::exiftool(arguments);
        const auto sourceDate = actionstest::storedValue(source, "ExifIFD:DateTimeOriginal");
        // The dates have to differ at the start, or finding the source's date in the target later
        // would prove nothing.
        ASSERT_NE(sourceDate, actionstest::storedValue(target, "ExifIFD:DateTimeOriginal"));
        ASSERT_TRUE(world.editor().openAndWait({source, target}, 2));
        ASSERT_TRUE(world.show(EditorContentSection::tags));
        // Looks the file up by its path, so the test does not depend on the order of the list, and
        // then waits for the table to show it.
        const auto select = [&](const std::filesystem::path& file) {
            const auto& files = world.files().files();
            for (std::size_t index = 0; index < files.size(); ++index)
                if (files[index]->editor()->source().url() == file)
                    world.files().setSelection({index});
            return world.waitForTable();
        };
        editortest::TaskSpy<PasteTagsTask> pastes;

        ASSERT_TRUE(select(source));
        EXPECT_TRUE(world.window().perform("copyAllStreams:"));
        ASSERT_TRUE(world.settle());
        ASSERT_TRUE(select(target));
        // The maker notes that are left out bring up the error alert. The answer is queued before
        // the paste, and the later count of zero proves that the alert did appear.
        ModalScript::current().alert(Alert::firstButtonResponse, TL("TaskErrorAlertMessageText"));
        EXPECT_TRUE(world.window().perform(paste));
        ASSERT_TRUE(world.settle());
        EXPECT_EQ(ModalScript::current().remaining(), 0u);
        EXPECT_TRUE(world.window().perform("saveAllEditedFiles:"));
        ASSERT_TRUE(world.settle());

        EXPECT_FALSE(world.window().hasUnsavedChanges());
        // Read from the saved file with the same query as before the paste, so a change to size,
        // resolution or colour space would show as different text.
        EXPECT_EQ(testsupport::exiftool(arguments), before);
        EXPECT_EQ(actionstest::storedValue(target, "ExifIFD:DateTimeOriginal"), sourceDate);
        ASSERT_EQ(pastes.tasks.size(), 1u);
        // The errors may name what was left out, but not a picture tag: a line with
        // "EXIF:XResolution", for instance, fails.
        for (const auto& line : taskErrorLines(pastes.tasks.front()->errors()))
            for (const auto& tag : pictureTags)
                EXPECT_EQ(line.find("EXIF:" + tag), std::string::npos) << line;
    }
}
