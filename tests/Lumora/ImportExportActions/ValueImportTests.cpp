/*
 * Follows tag values from a source file into the selected files, from the panel over the task to
 * what is stored after saving. The fixture opens two JPEGs and makes a source with a title and a
 * city; the tests script the source panel and, for the option variants, a picker sheet. The import
 * leaves edits in the editors, and only the save that follows writes them to the files. The
 * picker's choices live in the user defaults, which tests fill beforehand and read back. The last
 * test uses TIFFs to show that the target's own picture data survives.
 */
#include "EditorWorld.hpp"
#include "ImportExportFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagValuesTask.hpp"
#include "FileFixtures.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/UserDefaults.hpp"
#include "Support/Command.hpp"

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>

namespace {

using editortest::EditorWorld;
using importexporttest::city;
using importexporttest::storedTag;
using importexporttest::title;
using testsupport::ModalScript;
using testsupport::pumpUntil;

using ImportSpy = editortest::TaskSpy<ImportTagValuesTask>;

// Two files without the tags, both selected, and a source file beside them with a title and a city.
class ValueImport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}));
        world.files().selectAllFiles();
        // The title is an XMP tag and the city an IPTC one, so leaving out a name or a whole
        // stream removes one of them and keeps the other.
        source = editortest::makeJpeg(sources / "source.jpg", {"-XMP:Title=Harbour", "-IPTC:City=Bergen"});
    }

    // Runs the action up to its task, answering the source panel and then `pickers` as scripted by the test; saves
    // every file once the task has ended.
    void importAndSave(const Selector& action) {
        ASSERT_TRUE(world.window()->perform(action));
        ASSERT_TRUE(importexporttest::answerAll(*world.window()));
        // Task errors are looked at only after this wait, when the import has ended.
        ASSERT_TRUE(testsupport::waitForTasksIdle());
        // The spy collects over the whole test, so this helper fits one import per test.
        ASSERT_EQ(spy.tasks.size(), 1u);
        // Each error is reported with its text and without stopping, so the save still runs and
        // the stored values can be checked too.
        for (const auto& error : spy.tasks[0]->errors())
            ADD_FAILURE() << AbstractTask::localizedDescription(error);
        world.window()->saveAllEditedFiles();
        // Saving runs as tasks of its own, so the files may be read only after this second wait.
        ASSERT_TRUE(testsupport::waitForTasksIdle());
    }

    // Reads the file on disk, not the editor: the title first, then the city, the order used by
    // the expected lists in the tests.
    std::vector<std::string> stored(const char* name) const {
        return {storedTag(world.folder() / name, "XMP-dc:Title"), storedTag(world.folder() / name, "IPTC:City")};
    }

    EditorWorld world;
    // A temporary folder apart from the world's, so the source is not one of the files being
    // edited.
    testsupport::TempDir sources;
    std::filesystem::path source;
    ImportSpy spy;
};

TEST_F(ValueImport, FastOptionsCopyEveryValueIntoEachSelectedFile) {
    std::string prompt;
    ModalScript::current().openPanel({source}, [&](QWidget& panel) { prompt = importexporttest::panelPrompt(panel); });
    importAndSave("importTagsWithFastOptions:");
    EXPECT_EQ(prompt, TL("ImportPanelImportButtonTitle"));
    const auto& settings = spy.tasks[0]->settings();
    ASSERT_TRUE(settings.source);
    EXPECT_EQ(settings.source->url(), source);
    // The fast variant has no picker sheet, so nothing can be excluded by name or by stream.
    EXPECT_TRUE(settings.excludedTagNames.empty());
    EXPECT_TRUE(settings.excludedTagStreams.empty());
    EXPECT_EQ(stored("one.jpg"), (std::vector<std::string>{"Harbour", "Bergen"}));
    EXPECT_EQ(stored("two.jpg"), (std::vector<std::string>{"Harbour", "Bergen"}));
}

TEST_F(ValueImport, TagOptionsLeaveOutThePickedNamesAndForgetNamesTheCatalogueDoesNotKnow) {
    // The stored names are the picker's starting choice: one the catalogue knows and one it does
    // not.
    UserDefaultsKeys::tagsImportChosenNames().write(std::vector{title, TagName("XMP", "NoSuchTagAnywhere")});
    std::string instructions;
    // The number is the result the sheet ends with: 1 applies the choice, while the test of
    // cancelling uses 0. The callback only clicks Apply, so the outcome rests on the names stored
    // beforehand.
    ModalScript::current().openPanel({source}).sheet(1, [&](QWidget& sheet) {
        // Looks for a label with exactly the expected text. If none matches, the string stays
        // empty and the check after the import fails.
        for (const auto* label : sheet.findChildren<QLabel*>())
            if (label->text().toStdString() == TL("SelectSeveralExcludedTagNamesPickerTitle"))
                instructions = label->text().toStdString();
        testsupport::Screenshot::write(sheet, "import-excluded-tags-picker");
        EXPECT_TRUE(importexporttest::clickApply(sheet));
    });
    importAndSave("importTagsWithTagOptions:");
    EXPECT_FALSE(instructions.empty()) << "the picker says what the names are for";
    // Of the two stored names only the title reaches the task, and the next check finds the stored
    // list cut down in the same way.
    EXPECT_EQ(spy.tasks[0]->settings().excludedTagNames, std::unordered_set<TagName>{title});
    EXPECT_EQ(UserDefaultsKeys::tagsImportChosenNames().read(), std::vector<TagName>{title})
        << "the unknown name is gone";
    EXPECT_EQ(stored("one.jpg"), (std::vector<std::string>{"", "Bergen"})) << "only the city";
    EXPECT_EQ(stored("two.jpg"), (std::vector<std::string>{"", "Bergen"}));
}

TEST_F(ValueImport, StreamOptionsLeaveOutThePickedStreams) {
    // With the IPTC stream chosen beforehand, applying the sheet unchanged leaves out the city,
    // while the title comes through in XMP.
    UserDefaultsKeys::tagsImportChosenStreams().write(std::vector{TagStream::streamIPTC()});
    ModalScript::current().openPanel({source}).sheet(
        1, [](QWidget& sheet) { EXPECT_TRUE(importexporttest::clickApply(sheet)); });
    importAndSave("importTagsWithStreamOptions:");
    EXPECT_EQ(spy.tasks[0]->settings().excludedTagStreams, std::unordered_set<TagStream>{TagStream::streamIPTC()});
    EXPECT_EQ(stored("one.jpg"), (std::vector<std::string>{"Harbour", ""})) << "only the title";
    EXPECT_EQ(stored("two.jpg"), (std::vector<std::string>{"Harbour", ""}));
}

TEST_F(ValueImport, WithNothingStoredThePickerAppliesAnEmptyListThatExcludesNothing) {
    // Nothing is written to the defaults first, so the picker opens without a choice and Apply has
    // to work all the same.
    ModalScript::current().openPanel({source}).sheet(
        1, [](QWidget& sheet) { EXPECT_TRUE(importexporttest::clickApply(sheet)) << "nothing chosen can be applied"; });
    importAndSave("importTagsWithTagOptions:");
    EXPECT_TRUE(spy.tasks[0]->settings().excludedTagNames.empty());
    EXPECT_EQ(UserDefaultsKeys::tagsImportChosenNames().decode(*platform::UserDefaults::standard()),
              std::vector<TagName>{})
        << "the empty list is stored";
    EXPECT_EQ(stored("one.jpg"), (std::vector<std::string>{"Harbour", "Bergen"}));
}

TEST_F(ValueImport, ACancelledPanelOrPickerQueuesNothingAndStoresNothing) {
    // A value to recognise later: if a cancelled picker stored anything, this list would no longer
    // hold the city alone.
    UserDefaultsKeys::tagsImportChosenNames().write(std::vector{city});
    auto& window = *world.window();
    // The first attempt ends at the source panel. The next two choose a source and end at the
    // picker, whose result 0 means cancelled.
    ModalScript::current().cancelPanel();
    ASSERT_TRUE(window.perform("importTagsWithFastOptions:"));
    ASSERT_TRUE(importexporttest::answerAll(window));
    ModalScript::current().openPanel({source}).sheet(0);
    ASSERT_TRUE(window.perform("importTagsWithTagOptions:"));
    ASSERT_TRUE(importexporttest::answerAll(window));
    ModalScript::current().openPanel({source}).sheet(0);
    ASSERT_TRUE(window.perform("importTagsWithStreamOptions:"));
    ASSERT_TRUE(importexporttest::answerAll(window));
    // One check for all three attempts, since the spy has been listening from the start.
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_EQ(UserDefaultsKeys::tagsImportChosenNames().read(), std::vector<TagName>{city});
    EXPECT_TRUE(UserDefaultsKeys::tagsImportChosenStreams().read().empty());
}

TEST_F(ValueImport, TheFilesSelectedWhenThePanelOpenedReceiveTheValues) {
    auto& window = *world.window();
    // Both editors are remembered here, before the selection changes, to be compared with the ones
    // the task gets.
    const auto selected = world.files().selectedEditors();
    ModalScript::current().openPanel({source});
    ASSERT_TRUE(window.perform("importTagsWithFastOptions:"));
    // The panel has not been answered yet, so the selection shrinks to the second file while it is
    // open. That is why this test does not use importAndSave, which answers the panel straight
    // away.
    world.files().setSelection({1});
    ASSERT_TRUE(testsupport::pumpUntil([&] { return spy.tasks.size() == 1; }));
    EXPECT_EQ(spy.tasks[0]->settings().editors, selected);
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    // Editor 0 is no longer selected by now, yet it receives the title because it was selected
    // when the panel opened.
    EXPECT_EQ(selected[0]->currentValue(title), "Harbour");
    EXPECT_TRUE(selected[0]->isValueEdited(title)) << "an edit, written by the next save";
}

// The values of another picture describe its content; the target keeps its own pixels and the tags that say how
// they are stored, and still decodes as it did.
TEST(ValueImportOfAPicture, AnotherTiffsValuesLeaveTheTargetsPictureAsItWas) {
    EditorWorld world;
    testsupport::TempDir sources;
    const auto target = world.folder() / "target.tif";
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 10));
    QImageWriter lzw(QString::fromStdString(target.string()), "tiff");
    // Makes Qt's TIFF writer compress with LZW, as the layout check below confirms.
    lzw.setCompression(1);
    ASSERT_TRUE(lzw.write(picture)) << lzw.errorString().toStdString();
    const auto source = sources / "source.tif";
    // Size, number of samples and compression all differ from the target, so a layout tag copied
    // by mistake would show. The alpha channel provides the fourth sample.
    QImage other(200, 130, QImage::Format_ARGB32);
    other.fill(QColor(0, 0, 255, 128));
    // The unnamed writer is gone at the end of the statement, which closes the file before
    // exiftool rewrites it.
    ASSERT_TRUE(QImageWriter(QString::fromStdString(source.string()), "tiff").write(other));
    testsupport::exiftool({"-q", "-overwrite_original", "-EXIF:Artist=Source Artist", source.string()});
    // With -s3 exiftool prints bare values, one per line in the order asked for, so the target
    // gives LZW, 3 and 160x120.
    const auto layout = [](const std::filesystem::path& file) {
        return testsupport::exiftool(
            {"-s3", "-IFD0:Compression", "-IFD0:SamplesPerPixel", "-Composite:ImageSize", file.string()});
    };
    // Had the two files the same layout, the comparison after saving would prove nothing, so a
    // wrong starting point ends the test here.
    ASSERT_EQ(layout(source), "Uncompressed\n4\n200x130\n");
    ASSERT_EQ(layout(target), "LZW\n3\n160x120\n");

    ASSERT_TRUE(world.openAndWait({target}, 1));
    world.files().selectAllFiles();
    ImportSpy spy;
    ModalScript::current().openPanel({source});
    ASSERT_TRUE(world.window()->perform("importTagsWithFastOptions:"));
    ASSERT_TRUE(importexporttest::answerAll(*world.window()));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_TRUE(spy.tasks[0]->errors().empty());
    world.window()->saveAllEditedFiles();
    ASSERT_TRUE(testsupport::waitForTasksIdle());

    // Shows that the import really reached the file; otherwise the unchanged layout could simply
    // mean that nothing was written.
    EXPECT_EQ(storedTag(target, "IFD0:Artist"), "Source Artist");
    EXPECT_EQ(layout(target), "LZW\n3\n160x120\n");
    QImageReader reader(QString::fromStdString(target.string()));
    // Matching tags are not enough: the pixel data must still decode under them.
    const QImage decoded = reader.read();
    ASSERT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(decoded.size(), QSize(160, 120));
    // LZW loses nothing, so a pixel in the middle of the picture must have exactly the colour it
    // was filled with.
    EXPECT_EQ(decoded.pixelColor(80, 60), QColor(200, 40, 10));
}

} // namespace
