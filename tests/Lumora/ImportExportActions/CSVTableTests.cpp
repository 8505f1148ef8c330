/*
 * Runs the CSV export and import actions of an editor window from the menu action to the tags
 * stored in the files. Each test first scripts the answers to the sheets and panels, then performs
 * the action, and waits until the answers are used up and the tasks are done. Spies record the
 * queued tasks, so a test can check their settings as well as the table written. The stored tag
 * choice and the application's tag set are shared by the process, so a test sets the one it
 * depends on.
 */
#include "EditorWorld.hpp"
#include "ImportExportFixtures.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportCSVTableTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportCSVTableTask.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>

#include <QAction>
#include <QLineEdit>

#include <fstream>

namespace {

using editortest::EditorWorld;
using importexporttest::city;
using importexporttest::storedTag;
using importexporttest::title;
using testsupport::ModalScript;
using testsupport::pumpUntil;

using ExportSpy = editortest::TaskSpy<ExportCSVTableTask>;

std::vector<std::string> namesOf(const std::vector<TagItem>& items) {
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item.name.rawValue());
    return names;
}

std::string firstLine(const std::filesystem::path& file) {
    const std::string text = testsupport::readFile(file);
    // Without a line break `find` gives npos, and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

// The application's tag set during one test.
class ApplicationTagSet {
public:
    explicit ApplicationTagSet(std::vector<TagSet::FlatEntry> entries) { use(TagSet(std::move(entries))); }
    // Leaves an empty set behind, not the one that was there before.
    ~ApplicationTagSet() { use(TagSet()); }
    ApplicationTagSet(const ApplicationTagSet&) = delete;
    ApplicationTagSet& operator=(const ApplicationTagSet&) = delete;

    static void use(const TagSet& set) {
        // The edit ignores the current set and replaces it whole. Events are pumped afterwards so
        // that whatever follows the tag set has caught up before the test goes on.
        TagSetManager::shared().edit(TagSetManager::Domain::application, [&](const TagSet&) { return set; });
        testsupport::pumpEvents();
    }
};

// Two files with a title and a city, none selected: the tables take every file of the window.
class CSVTables : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.openJpegs({"one.jpg", "two.jpg"}, {"-XMP:Title=Harbour", "-IPTC:City=Bergen"}));
        world.files().deselectAllFiles();
    }

    // The answers come before the wait for tasks, because it is the answers that add them. A
    // failed assertion here leaves only this helper, and the calling test continues.
    void runUntilAnswered(const Selector& action, QObject* sender = nullptr) {
        ASSERT_TRUE(world.window()->perform(action, sender));
        ASSERT_TRUE(importexporttest::answerAll(*world.window()));
        ASSERT_TRUE(testsupport::waitForTasksIdle());
    }

    EditorWorld world;
    testsupport::TempDir out;
    ExportSpy spy;
};

TEST_F(CSVTables, AnExportWithOptionsEditedAndImportedIsSavedIntoEveryFile) {
    // The middle name belongs to no known tag. Applying the picker drops it, so the stored choice
    // read in the save panel is title and city.
    UserDefaultsKeys::tagsImportCSVTableNames().write(std::vector{title, TagName("XMP", "NoSuchTagAnywhere"), city});
    std::string proposed;
    std::filesystem::path shownFolder;
    // The script has to stand before the action runs. Its answers are taken in order: the picker
    // sheet, then the save panel.
    ModalScript::current()
        .sheet(1, [](QWidget& sheet) { EXPECT_TRUE(importexporttest::clickApply(sheet)); })
        .savePanel(out / "table.csv", [&](QWidget& panel) {
            EXPECT_EQ(UserDefaultsKeys::tagsImportCSVTableNames().read(), (std::vector<TagName>{title, city}))
                << "the choice is stored before the file is chosen";
            if (const auto* name = panel.findChild<QLineEdit*>("fileNameEdit"))
                proposed = name->text().toStdString();
            shownFolder = static_cast<QFileDialog&>(panel).directory().absolutePath().toStdString();
            testsupport::Screenshot::write(panel, "csv-export-dialog");
        });
    runUntilAnswered("exportCSVTableWithOptions:");
    EXPECT_EQ(proposed, "table.csv");
    EXPECT_TRUE(std::filesystem::equivalent(shownFolder, world.folder().path()))
        << "the files' folder: " << shownFolder;
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(spy.tasks[0]->settings().editors.size(), 2u) << "every file, none selected";
    EXPECT_EQ(namesOf(spy.tasks[0]->settings().tagItems), (std::vector<std::string>{"XMP:Title", "IPTC:City"}));
    // The title is chosen as XMP:Title, but its column also names the XMP-dc group.
    EXPECT_EQ(firstLine(out / "table.csv"), "File:FileName,File:FilePath,XMP:XMP-dc:Title,IPTC:City");

    std::string table = testsupport::readFile(out / "table.csv");
    // Ends because the new text does not contain the old one. Both are six letters long, so the
    // rest of the table keeps its place.
    for (std::size_t at; (at = table.find("Bergen")) != std::string::npos;)
        table.replace(at, 6, "Tromso");
    // The stream is a temporary that closes at the end of this statement, so the table is complete
    // on disk before the import opens it.
    std::ofstream(out / "edited.csv", std::ios::binary) << table;
    editortest::TaskSpy<ImportCSVTableTask> imports;
    ModalScript::current().openPanel({out / "edited.csv"});
    runUntilAnswered("importCSVTable:");
    ASSERT_EQ(imports.tasks.size(), 1u);
    EXPECT_TRUE(imports.tasks[0]->errors().empty());
    // The import changes the editors only. The files get the values with this save, which runs as
    // tasks and has to be waited for.
    world.window()->saveAllEditedFiles();
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    for (const char* name : {"one.jpg", "two.jpg"}) {
        EXPECT_EQ(storedTag(world.folder() / name, "IPTC:City"), "Tromso") << name;
        EXPECT_EQ(storedTag(world.folder() / name, "XMP-dc:Title"), "Harbour") << name;
    }
}

TEST_F(CSVTables, AnExportOfOneSectionTakesItsNamesAndASectionOfUnknownNamesShowsNoPanel) {
    // The list is flat: a section owns the names that follow it up to the next section. Places
    // holds the city, and Nowhere holds only a name that no tag has.
    ApplicationTagSet tagSet({TagSet::FlatEntry::section(TagSection("Places")), TagSet::FlatEntry::name(city),
                              TagSet::FlatEntry::section(TagSection("Nowhere")),
                              TagSet::FlatEntry::name(TagName("XMP", "NoSuchTagAnywhere"))});
    SectionPopUpMenu menu;
    menu.applySectionAction = "exportCSVTableWithSection:";
    // Builds the items from the tag set installed above, so it must come after it.
    menu.reloadSectionItems();
    QAction* places = nullptr;
    QAction* nowhere = nullptr;
    for (QAction* item : menu.actions()) {
        if (item->text() == "Places")
            places = item;
        if (item->text() == "Nowhere")
            nowhere = item;
    }
    ASSERT_TRUE(places && nowhere);

    ModalScript::current().savePanel(out / "places.csv");
    // The menu item goes along as the sender, and that is how the action learns which section to
    // export.
    runUntilAnswered("exportCSVTableWithSection:", places);
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(namesOf(spy.tasks[0]->settings().tagItems), std::vector<std::string>{"IPTC:City"});
    EXPECT_EQ(firstLine(out / "places.csv"), "File:FileName,File:FilePath,IPTC:City");

    // A panel shown here would fail the test as unexpected.
    EXPECT_TRUE(world.window()->perform("exportCSVTableWithSection:", nowhere));
    EXPECT_TRUE(world.window()->perform("exportCSVTableWithSection:", &menu)) << "no section item";
    testsupport::pumpEvents();
    // Still the one task of Places: neither the section without known tags nor the menu itself as
    // sender added another.
    EXPECT_EQ(spy.tasks.size(), 1u);
}

TEST_F(CSVTables, AnExportOfAllTagsTakesTheTagListAsItIsWhenTheFileIsChosen) {
    ApplicationTagSet tagSet({TagSet::FlatEntry::section(TagSection("Main")), TagSet::FlatEntry::name(title)});
    // The callback runs while the panel is open and adds the city. The export contains it, so the
    // tag list is read after the panel and not when the action starts.
    ModalScript::current().savePanel(out / "all.csv", [](QWidget&) {
        TagSetManager::shared().append(TagSetManager::Domain::application, {TagSet::FlatEntry::name(city)});
    });
    runUntilAnswered("exportCSVTableWithAllTags:");
    ASSERT_EQ(spy.tasks.size(), 1u);
    EXPECT_EQ(namesOf(spy.tasks[0]->settings().tagItems), (std::vector<std::string>{"XMP:Title", "IPTC:City"}));
    EXPECT_EQ(firstLine(out / "all.csv"), "File:FileName,File:FilePath,XMP:XMP-dc:Title,IPTC:City");
}

TEST_F(CSVTables, CancellingThePickerOrThePanelQueuesNothing) {
    UserDefaultsKeys::tagsImportCSVTableNames().write(std::vector{city});
    // Dismissing the picker must end the export, so no panel is scripted for this run. The next
    // run applies the picker and cancels the panel, and the last cancels the import's panel.
    ModalScript::current().sheet(0);
    runUntilAnswered("exportCSVTableWithOptions:");
    ModalScript::current()
        .sheet(1, [](QWidget& sheet) { EXPECT_TRUE(importexporttest::clickApply(sheet)); })
        .cancelPanel();
    runUntilAnswered("exportCSVTableWithOptions:");
    ModalScript::current().cancelPanel();
    runUntilAnswered("importCSVTable:");
    EXPECT_TRUE(spy.tasks.empty());
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

} // namespace
