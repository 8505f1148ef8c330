/*
 * Checks the cells of the file list: their column settings, the texts they show, the cells an edit
 * redraws, and the save button. The table tests put cell types into a FileTable, fill its list and
 * wait for the texts, because a cell reads "-" until its text is made. Edits run as tasks go
 * through the shared task manager, after which events are pumped until the new text has arrived.
 * Dates and paths depend on the environment, so the fixture sets the time zone and home folder,
 * and the test of formats sets the locale as well.
 */
#include "FileFixtures.hpp"
#include "FileTable.hpp"

#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/FileGPSTableCellView.hpp"
#include "Lumora/FileBrowser/FileListHost.hpp"
#include "Lumora/FileBrowser/FileSaveTableCellView.hpp"
#include "Lumora/FileBrowser/FileSourceTableCellView.hpp"
#include "Lumora/FileBrowser/FileStateValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileTagValueTableCellView.hpp"
#include "Lumora/FileBrowser/FileThumbnailSource.hpp"
#include "Lumora/FileBrowser/FileThumbnailTableCellView.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/NotificationCenter.hpp"
#include "Platform/OperationQueue.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"
#include "Support/Gate.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Support/TempDir.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <fstream>

namespace {

using filelisttest::ChangedCells;
using filelisttest::FileTable;
using testsupport::pumpUntil;
using testsupport::ScopedEnvironment;
using Cells = std::set<std::pair<int, std::string>>;
using Editors = std::vector<std::shared_ptr<TagEditor>>;

// The tests look cells up by these identifiers; the first test ties each of them to the type that
// reports it.
const std::string thumbnail = "FileThumbnailTableColumn";
const std::string source = "FileSourceTableColumn";
const std::string gps = "FileGPSTableColumn";
const std::string save = "FileSaveTableColumn";
const std::string make = "FileExifMakeTableColumn";
const std::string lens = "FileExifLensTableColumn";
const std::string exifDate = "FileExifDateTimeTableColumn";
const std::string movieName = "FileQuicktimeNameTableColumn";
const std::string movieDate = "FileQuicktimeDateTimeTableColumn";
const std::string originalTags = "FileOriginalTagsTableColumn";
const std::string editedTags = "FileEditedTagsTableColumn";

// Each call allocates new cell objects, which the caller must take over. The order matters too:
// the first test pairs types with its cases by position, and the second uses column 3 as the save
// column.
std::vector<FileItemTableCellView*> everyCellType() {
    return {
        new FileThumbnailTableCellView,    new FileSourceTableCellView,        new FileGPSTableCellView,
        new FileSaveTableCellView,         new FileExifMakeTableCellView,      new FileExifLensTableCellView,
        new FileExifDateTimeTableCellView, new FileQuicktimeNameTableCellView, new FileQuicktimeDateTimeTableCellView,
        new FileOriginalTagsTableCellView, new FileEditedTagsTableCellView};
}

/// ICU writes a narrow no-break space before "AM"; a plain one reads the same in a test.
std::string plainSpaces(std::string text) {
    // U+202F takes three bytes in UTF-8, hence the 3 in the replacement. Each pass removes one, so
    // the loop ends when none is left.
    for (std::size_t found; (found = text.find("\u202F")) != std::string::npos;)
        text.replace(found, 3, " ");
    return text;
}

std::shared_ptr<MetadataFile> fileOf(const std::shared_ptr<TagEditor>& editor) {
    return std::make_shared<MetadataFile>(editor);
}

/// Runs the edit as an edition task, as the window's edits run, and waits until it is flushed.
void editAsTask(std::function<void()> edit) {
    // The wait makes the edit complete before the caller goes on. If it fails, the failure is
    // recorded but the calling test continues.
    TaskManager::shared().addTask(std::make_shared<EditionTask>("Edit", std::move(edit)));
    EXPECT_TRUE(testsupport::waitForTasksIdle());
}

// One row whose every cell holds an empty value, so the cell types meet a row with no file behind
// it. A valid parent has no rows, as Qt expects of a table.
class EmptyRows : public FileItemTableModel {
public:
    using FileItemTableModel::FileItemTableModel;
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant objectValue(int, int) const override { return {}; }
};

TEST(FileCells, EachTypeNamesItsColumnAndCellAndSizesItsColumn) {
    struct Case {
        std::string column;
        std::string cell;
        int width;
        bool fixed;
        std::string title;
    };
    // Listed in the order of everyCellType(). The lens and EXIF date titles are taken from the tag
    // catalogue, while the other titles are spelled out.
    const std::vector<Case> cases = {
        {thumbnail, "FileThumbnailTableCellView", 58, true, ""},
        {source, "FileSourceTableCellView", 200, false, "Name"},
        {gps, "FileGPSTableCellView", 154, true, "Coordinates"},
        {save, "FileSaveTableCellView", 24, true, ""},
        {make, "FileExifMakeTableCellView", 150, true, "EXIF Make"},
        {lens, "FileExifLensTableCellView", 150, true, TagItems::itemEXIFLens().displayName()},
        {exifDate, "FileExifDateTimeTableCellView", 150, true, TagItems::itemEXIFDateTimeOriginal().displayName()},
        {movieName, "FileQuicktimeNameTableCellView", 150, true, "QuickTime Name"},
        {movieDate, "FileQuicktimeDateTimeTableCellView", 150, true, "QuickTime Content Create Date"},
        {originalTags, "FileOrginalTagsTableCellView", 66, true, "Original"},
        {editedTags, "FileEditedTagsTableCellView", 66, true, "Edited"},
    };
    const auto types = everyCellType();
    ASSERT_EQ(types.size(), cases.size());
    for (std::size_t position = 0; position < cases.size(); ++position) {
        // The vector holds raw pointers, so each pass takes over its own type and frees it at the
        // end.
        const std::unique_ptr<FileItemTableCellView> type(types[position]);
        const Case& expected = cases[position];
        EXPECT_EQ(type->columnIdentifier(), expected.column);
        EXPECT_EQ(type->defaultIdentifier(), expected.cell);
        const TableColumn column = type->makeTableColumn();
        EXPECT_EQ(column.identifier, expected.column);
        EXPECT_EQ(column.width, expected.width) << expected.column;
        EXPECT_EQ(column.isFixedWidth(), expected.fixed) << expected.column;
        EXPECT_EQ(column.title, expected.title) << expected.column;
        EXPECT_TRUE(column.headerToolTip.empty());
        EXPECT_EQ(type->height({}), 42);
    }
    // The name column is the one in the list above that is not fixed: it starts at its minimum of
    // 200 and may grow to 10000.
    const TableColumn names = FileSourceTableCellView().makeTableColumn();
    EXPECT_EQ(names.minWidth, 200);
    EXPECT_EQ(names.maxWidth, 10000);
    // This type is not in everyCellType(), so it is checked on its own.
    const FileStateValueTableCellView state;
    EXPECT_EQ(state.columnIdentifier(), "FileStateTableColumn");
    EXPECT_EQ(state.defaultIdentifier(), "FileStateTableCellView");
    EXPECT_EQ(state.makeTableColumn().width, 0);
}

TEST(FileCells, ACellWithoutAFileShowsDashesAndSavesNothing) {
    const auto types = everyCellType();
    // The columns are derived while all the types are alive; the loop below then frees the types
    // one by one.
    EmptyRows model(FileTableRowView::columns(types));
    for (std::size_t position = 0; position < types.size(); ++position) {
        const std::unique_ptr<FileItemTableCellView> type(types[position]);
        const QModelIndex cell = model.index(0, static_cast<int>(position));
        std::string texts;
        for (const auto& component : type->components(cell))
            if (component.kind == FileItemTableCellView::Component::Kind::text)
                texts += (texts.empty() ? "" : " | ") + component.text.toStdString();
            else
                EXPECT_FALSE(component.interactive) << type->columnIdentifier() << ": nothing to click";
        const std::string& column = type->columnIdentifier();
        // Text components are joined with " | ", so the source cell, which has two, reads "- | -"
        // and a cell with one reads "-". The thumbnail and save cells have no text at all.
        if (column == thumbnail || column == save)
            EXPECT_EQ(texts, "") << column;
        else
            EXPECT_EQ(texts, column == source ? "- | -" : "-") << column;
    }
    EXPECT_FALSE(FileSaveTableCellView::isFileEdited(model.index(0, 3)));
    // There is neither a file nor a host here, so the call has nothing to save and must simply
    // return.
    FileSaveTableCellView::saveFileChanges(model.index(0, 3));
}

/// A table of every column over files made with the tool, a Photos item and a file under the home folder.
class FileCellsOverFiles : public ::testing::Test {
protected:
    // Tests address the files by position: 0 is a.jpg with its tags, 1 is the plain b.jpg, 2 is
    // the movie, 3 is the library item and 4 is d.jpg under the home folder.
    void SetUp() override {
        // The longitude is written as 6.25 with the reference W, so the cell must show it as
        // -6.25.
        const auto photo = editortest::makeJpeg(folder / "Trip" / "a.jpg",
                                                {"-EXIF:Make=Lumix", "-EXIF:Lens=12-60mm",
                                                 "-EXIF:DateTimeOriginal=2021:05:03 10:34:56", "-GPSLatitude=45.5",
                                                 "-GPSLatitudeRef=N", "-GPSLongitude=6.25", "-GPSLongitudeRef=W"});
        const auto plain = editortest::makeJpeg(folder / "Trip" / "b.jpg");
        const auto movie = folder.write("Trip/c.mp4", testsupport::tinyMp4());
        testsupport::exiftool({"-QuickTime:Name=Holiday", "-QuickTime:ContentCreateDate=2020:01:02 03:04:05+01:00",
                               "-overwrite_original", movie.string()});
        files = editortest::importFiles({photo, plain, movie});
        // A fatal failure in SetUp keeps the test body from running, so tests can index the files
        // without checking again.
        ASSERT_EQ(files.size(), 3u);

        // The library is local to SetUp; the file made from it goes on with the URL and asset
        // handed to its source.
        platform::FolderPhotoLibrary library(folder / "Library",
                                             std::make_shared<const ImageSourcePhotoItemDescriber>());
        const auto asset = library.addAsset(plain, platform::PhotoAsset{});
        const auto url = library.fileURL(asset->localIdentifier);
        ASSERT_TRUE(url);
        files.push_back(fileOf(ETTagEditor::make(TagStorage(TagStorageSource(*url, asset, std::nullopt)))));
        files.push_back(editortest::emptyFile(folder / "home" / "Pictures" / "d.jpg"));
        // A written value that is no date.
        files.back()->editor()->unsafeSetValue("sometime", TagItems::itemEXIFDateTimeOriginal().name);
    }

    std::map<std::string, std::string> row(FileTable& table, int position) {
        std::map<std::string, std::string> shown;
        // Keyed by column identifier, so a whole row compares with one expected map, and a column
        // missing on either side fails the comparison.
        for (auto* type : table.model.tableCellTypes())
            shown[type->columnIdentifier()] = plainSpaces(table.shown(position, type->columnIdentifier()));
        return shown;
    }

    // Declared first because home is initialised from it. Members are built in this order and
    // destroyed in reverse, so the files go first and the folder last.
    testsupport::TempDir folder;
    ScopedEnvironment zone{"TZ", "Europe/Paris"};
    ScopedEnvironment home{"HOME", (folder / "home").c_str()};
    editortest::Files files;
};

TEST_F(FileCellsOverFiles, EachCellShowsItsFilesValueInTheLocalesFormats) {
    const std::string trip = (folder / "Trip").string();
    // How many tags the tool reads from a file is not fixed here, so the expected number comes
    // from the editor itself.
    const auto count = [&](std::size_t position) {
        return std::to_string(files[position]->editor()->originalTagNames().size());
    };
    ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    FileTable table(everyCellType());
    table.list.setFiles(files);
    ASSERT_TRUE(table.makeAllTexts());

    using Row = std::map<std::string, std::string>;
    // In the last row the value "sometime" counts as an edit, hence the 1, but no date can be made
    // from it, so the date cell shows a dash.
    const std::vector<Row> expected = {
        {{thumbnail, ""},
         {source, "a.jpg | " + trip},
         {gps, "45.50000°, -6.25000°"},
         {save, ""},
         {make, "Lumix"},
         {lens, "12-60mm"},
         {exifDate, "5/3/21, 10:34 AM"},
         {movieName, "-"},
         {movieDate, "-"},
         {originalTags, count(0)},
         {editedTags, "0"}},
        {{thumbnail, ""},
         {source, "b.jpg | " + trip},
         {gps, "-"},
         {save, ""},
         {make, "-"},
         {lens, "-"},
         {exifDate, "-"},
         {movieName, "-"},
         {movieDate, "-"},
         {originalTags, count(1)},
         {editedTags, "0"}},
        {{thumbnail, ""},
         {source, "c.mp4 | " + trip},
         {gps, "-"},
         {save, ""},
         {make, "-"},
         {lens, "-"},
         {exifDate, "-"},
         {movieName, "Holiday"},
         {movieDate, "1/2/20, 3:04 AM"},
         {originalTags, count(2)},
         {editedTags, "0"}},
        {{thumbnail, ""},
         {source, files[3]->editor()->filename() + " | Stored in Photos"},
         {gps, "-"},
         {save, ""},
         {make, "-"},
         {lens, "-"},
         {exifDate, "-"},
         {movieName, "-"},
         {movieDate, "-"},
         {originalTags, "0"},
         {editedTags, "0"}},
        {{thumbnail, ""},
         {source, "d.jpg | ~/Pictures"},
         {gps, "-"},
         {save, ""},
         {make, "-"},
         {lens, "-"},
         {exifDate, "-"},
         {movieName, "-"},
         {movieDate, "-"},
         {originalTags, "0"},
         {editedTags, "1"}},
    };
    for (std::size_t position = 0; position < expected.size(); ++position)
        EXPECT_EQ(row(table, static_cast<int>(position)), expected[position]) << "row " << position;
    // Guards the counts above: if no tags had been read, the cell and the expectation would agree
    // on 0 and prove nothing.
    EXPECT_NE(count(0), "0");
    for (int position = 0; position < 5; ++position)
        EXPECT_EQ(FileSaveTableCellView::isFileEdited(table.index(position, save)), position == 4);

    ScopedEnvironment german("LC_ALL", "de_DE.UTF-8");
    // German texts get a table of their own, since the first one holds texts already made in
    // English.
    FileTable other(everyCellType());
    other.list.setFiles(files);
    ASSERT_TRUE(other.makeAllTexts());
    EXPECT_EQ(other.shown(0, exifDate), "03.05.21, 10:34");
    EXPECT_EQ(other.shown(2, movieDate), "02.01.20, 03:04");
    {
        // Paris is at +01:00 in January, so the check above cannot tell the date's own clock from
        // the machine's. Tokyo can: 03:04 at +01:00 is 11:04 there, and the cell must still show
        // 03:04.
        ScopedEnvironment tokyo("TZ", "Asia/Tokyo");
        FileTable eastern({new FileQuicktimeDateTimeTableCellView});
        eastern.list.setFiles(files);
        ASSERT_TRUE(eastern.makeAllTexts());
        EXPECT_EQ(eastern.shown(2, movieDate), "02.01.20, 03:04") << "a date with its offset shows on its own clock";
    }
    // A time that Paris skips shows as the file holds it, as the tag table shows it.
    files[1]->editor()->unsafeSetValue("2024:03:31 02:30:00", TagItems::itemEXIFDateTimeOriginal().name);
    // On 31 March 2024 Paris clocks go from 02:00 straight to 03:00, so 02:30 never occurs there.
    // Tokyo's setting ended with its block, which makes Paris the zone in force again.
    FileTable skipped({new FileExifDateTimeTableCellView});
    skipped.list.setFiles(files);
    ASSERT_TRUE(skipped.makeAllTexts());
    EXPECT_EQ(skipped.shown(1, exifDate), "31.03.24, 02:30");
}

// Each take() is compared with the exact set of cells changed since the one before, so a needless
// redraw fails the test just as a missed one does.
TEST_F(FileCellsOverFiles, AnEditRedrawsOnlyTheCellsThatShowWhatChanged) {
    // Importing the folder itself gives a single file, which becomes row 5.
    const auto folders = editortest::importFiles({folder / "Trip"});
    ASSERT_EQ(folders.size(), 1u);
    files.push_back(folders.front());
    FileTable table(everyCellType());
    table.list.setFiles(files);
    ASSERT_TRUE(table.makeAllTexts());
    // Created after the first texts are made, so their arrival is not counted as a change.
    ChangedCells changes(table);

    const auto photo = files[1]->editor();
    editAsTask([photo] { photo->setValue("Lumix", TagItems::itemEXIFMake().name); });
    // Waits for the other texts as well: the make may arrive while the counts are still being
    // made, and take() would then miss cells.
    ASSERT_TRUE(pumpUntil([&] { return table.shown(1, make) == "Lumix" && table.model.textsInFlight() == 0; }));
    // One tag edit touches four cells of its row: the value, both tag counts and the save cell.
    EXPECT_EQ(changes.take(), (Cells{{1, make}, {1, originalTags}, {1, editedTags}, {1, save}}));
    EXPECT_EQ(table.shown(1, editedTags), "1");
    EXPECT_TRUE(FileSaveTableCellView::isFileEdited(table.index(1, save)));

    const auto movie = files[2]->editor();
    editAsTask([movie] { setGPSCoordinate(*movie, TypedTagValue<Coordinate>::value(Coordinate(-33.25, 151.5))); });
    ASSERT_TRUE(pumpUntil([&] { return table.shown(2, gps) != "-" && table.model.textsInFlight() == 0; }));
    EXPECT_EQ(table.shown(2, gps), "-33.25000°, 151.50000°");
    EXPECT_EQ(changes.take(), (Cells{{2, gps}, {2, originalTags}, {2, editedTags}, {2, save}}));

    // The path filter and the subfolder setting are reached through this concrete type, not
    // through the general editor.
    auto folderEditor = std::dynamic_pointer_cast<ETTagEditor>(files[5]->editor());
    ASSERT_TRUE(folderEditor);
    // The source cell shows the filter as part of the name: "*.jpg" for the folder alone and
    // "**.jpg" with its subfolders. No tag is edited, so the counts and the save cell stay as they
    // are.
    folderEditor->setFilePathFilter(ETPathFilter::suffix({"jpg"}));
    testsupport::pumpEvents();
    EXPECT_EQ(changes.take(), (Cells{{5, source}}));
    EXPECT_EQ(table.shown(5, source), "Trip/*.jpg | " + folder.path().string());
    folderEditor->setRecurseSubfolders(true);
    EXPECT_EQ(changes.take(), (Cells{{5, source}}));
    EXPECT_EQ(table.shown(5, source), "Trip/**.jpg | " + folder.path().string());

    // The file moves from ~/Pictures to the home folder itself, which the cell shortens to a bare
    // "~".
    files[4]->editor()->updateSource(TagStorageSource(folder / "home" / "e.jpg", nullptr, std::nullopt));
    EXPECT_EQ(changes.take(), (Cells{{4, source}}));
    EXPECT_EQ(table.shown(4, source), "e.jpg | ~");

    // The file is passed as the notification's object, which ties it to row 0; only the picture is
    // redrawn, not the texts.
    platform::NotificationCenter::defaultCenter().post(FileThumbnailSource::didChangeThumbnailNotification,
                                                       files[0].get());
    EXPECT_EQ(changes.take(), (Cells{{0, thumbnail}}));
}

TEST_F(FileCellsOverFiles, TextsMadeDuringAReSortLandOnTheRowsThatHoldTheirFiles) {
    // The queue's first operation waits at the gate and holds back the texts added after it, so
    // the list can be changed while they are pending. The gate is declared before the queue
    // because that operation refers to it.
    Gate gate;
    platform::OperationQueue queue(1, "Held texts");
    queue.addOperation([&gate] { gate.pass(); });
    {
        // The table lives in an inner block, so it is gone before the queue that makes its texts.
        FileTable table({new FileExifMakeTableCellView, new FileGPSTableCellView}, &queue);
        const auto photo = files[0];
        // Gives each of the first three files a different make, so a text landing on the wrong row
        // is noticed. The fourth has none.
        files[1]->editor()->unsafeSetValue("Second", TagItems::itemEXIFMake().name);
        files[2]->editor()->unsafeSetValue("Third", TagItems::itemEXIFMake().name);
        table.list.setFiles({files[0], files[1], files[2], files[4]});
        // Asking for the display text is what starts its making; the returned value is not needed.
        for (int position = 0; position < 4; ++position)
            table.index(position, make).data(Qt::DisplayRole);
        ASSERT_TRUE(gate.waitForWaiting(1));
        EXPECT_EQ(table.model.textsInFlight(), 4u);
        EXPECT_EQ(table.shown(0, make), "-") << "nothing shows before its text is made";

        // Reversing a, b, c, d gives d, c, b, a, and removing position 1 drops c. Texts placed by
        // their old row would put "Lumix" on row 0, but a.jpg is now row 2.
        table.list.reverseFilesOrder();
        table.list.removeFiles(platform::IndexSet{1});
        ASSERT_EQ(editortest::names(table.list.files()), "d.jpg b.jpg a.jpg");
        gate.open();
        ASSERT_TRUE(pumpUntil([&] { return table.model.textsInFlight() == 0; }));
        EXPECT_EQ(table.shown(0, make), "-");
        EXPECT_EQ(table.shown(1, make), "Second");
        EXPECT_EQ(table.shown(2, make), "Lumix");

        // The list is now c, d, b, a. The text made for c.jpg while it was out of the list is not
        // reused, so its cell starts at a dash again.
        table.list.insertFiles({files[2]}, 0);
        EXPECT_EQ(table.shown(0, make), "-") << "a file listed again makes its text again";
        ASSERT_TRUE(pumpUntil([&] { return table.shown(0, make) == "Third"; }));
        // Reading the cell is itself the first request for this column, so it returns a dash and
        // starts the text that the next line waits for.
        EXPECT_EQ(table.shown(3, gps), "-") << "a column not drawn yet has made nothing";
        ASSERT_TRUE(pumpUntil([&] { return table.shown(3, gps) == "45.50000°, -6.25000°"; }));
    }
    // Lets any remaining operation finish before the queue and the gate go out of scope.
    queue.waitUntilAllOperationsAreFinished();
}

/// The window's part of saving, with the task the window queues.
class SavingHost : public FileListHost {
public:
    void saveFiles(const Editors& editors) override {
        // Recorded before the filter below, so a test sees what the cell asked for and not only
        // what had edits to save.
        calls.push_back(editors);
        Editors edited;
        for (const auto& editor : editors)
            if (editor->isEdited())
                edited.push_back(editor);
        // A save task is queued only when an edited file remains after filtering.
        if (!edited.empty())
            TaskManager::shared().addTask(
                std::make_shared<SaveTagEditorsTask>(SaveTagEditorsTask::Settings(std::move(edited))));
    }
    std::vector<Editors> calls;
};

// Reads the makes back from disk, so an edit held only in memory does not count as saved. One run
// of the tool handles all paths and the results are read in its output order; a file without the
// tag gives "-".
std::vector<std::string> savedMakes(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::string> arguments{"-j", "-G1", "-EXIF:Make"};
    for (const auto& path : paths)
        arguments.push_back(path.string());
    std::vector<std::string> makes;
    for (const auto& entry : nlohmann::json::parse(testsupport::exiftool(arguments)))
        makes.push_back(entry.value("IFD0:Make", "-"));
    return makes;
}

TEST(FileSaveCell, TheButtonOfASelectedFileSavesTheSelectionAndElseItsOwnFile) {
    testsupport::TempDir folder;
    std::vector<std::filesystem::path> paths;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        paths.push_back(editortest::makeJpeg(folder / name, {"-EXIF:Make=Old"}));
    const auto files = editortest::importFiles(paths);
    ASSERT_EQ(files.size(), 3u);
    Editors editors;
    for (const auto& file : files)
        editors.push_back(file->editor());

    FileTable table({new FileSourceTableCellView, new FileSaveTableCellView});
    const auto host = std::make_shared<SavingHost>();
    table.model.setHost(host);
    table.list.setFiles(files);
    table.table.resize(400, 200);
    // The table has to be laid out and shown, because the clicks below need real cell positions.
    table.table.show();
    testsupport::pumpEvents();
    editAsTask([editors] {
        for (const auto& editor : editors)
            editor->setValue("New", TagItems::itemEXIFMake().name);
    });
    // Rows 0 and 1 are selected and row 2 is not; the clicks below cover both situations.
    table.list.setSelection({0, 1});

    // Asks the cell type where its first component, the button, lies and clicks its centre.
    // visualRect uses viewport coordinates, so the click goes to the viewport. Waiting for the
    // tasks lets callers read the saved files straight away.
    const auto clickSave = [&](int row) {
        const QModelIndex cell = table.index(row, save);
        auto& type = table.type(save);
        QStyleOptionViewItem option;
        option.rect = table.table.visualRect(cell);
        const QRect button = type.componentRects(type.components(cell), option.rect, option).front();
        QTest::mouseClick(table.table.viewport(), Qt::LeftButton, {}, button.center());
        EXPECT_TRUE(testsupport::waitForTasksIdle());
    };
    clickSave(1);
    ASSERT_EQ(host->calls.size(), 1u);
    EXPECT_EQ(host->calls[0], (Editors{editors[0], editors[1]})) << "the whole selection";
    EXPECT_EQ(savedMakes(paths), (std::vector<std::string>{"New", "New", "Old"}));
    // The tasks are done, but the row's edited state may settle through later events, so it is
    // polled.
    ASSERT_TRUE(pumpUntil([&] { return !FileSaveTableCellView::isFileEdited(table.index(1, save)); }));

    clickSave(2);
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[1], Editors{editors[2]}) << "an unselected file saves alone";
    EXPECT_EQ(savedMakes(paths), (std::vector<std::string>{"New", "New", "New"}));

    // All edits are saved by now, so the click does not even reach the host, which would have
    // recorded the call.
    clickSave(0);
    EXPECT_EQ(host->calls.size(), 2u) << "a file without edits saves nothing";
}

/// Pictures for one file.
class OnePictureSource : public FileThumbnailSource {
public:
    explicit OnePictureSource(std::shared_ptr<MetadataFile> file)
        : file_(std::move(file)) {}
    // Files are matched by identity, not by path; any other file gets an empty picture.
    QPixmap thumbnail(const std::shared_ptr<MetadataFile>& file, const QSize& size) override {
        if (file != file_)
            return {};
        // Half as high as asked for, so the picture does not fill the cell; its centre is still
        // expected to be red.
        QPixmap picture(size.width(), size.height() / 2);
        picture.fill(Qt::red);
        return picture;
    }

private:
    std::shared_ptr<MetadataFile> file_;
};

TEST_F(FileCellsOverFiles, TheThumbnailCellDrawsWhatTheSourceHasAndTheTableShowsEveryColumn) {
    FileTable table(everyCellType());
    // install() returns the source used before, which is put back once the drawing is done so that
    // later tests do not get this one.
    const auto previous = FileThumbnailSource::install(std::make_shared<OnePictureSource>(files[0]));
    table.list.setFiles(files);
    table.list.setSelection({1});
    table.table.resize(1500, 260);
    table.table.show();
    ASSERT_TRUE(table.makeAllTexts());
    testsupport::Screenshot::write(table.table, "file-list-cells");
    // Grabbed while the test's source is still installed, because drawing asks it for the
    // pictures.
    const QImage drawn = table.table.grab().toImage();
    FileThumbnailSource::install(previous);

    // The grabbed image includes the headers while visualRect does not, so the point is mapped
    // from the viewport to the whole table.
    const auto centreOf = [&](int row) {
        const QRect cell = table.table.visualRect(table.index(row, thumbnail));
        return table.table.viewport()->mapTo(&table.table, cell.center());
    };
    EXPECT_EQ(drawn.pixelColor(centreOf(0)), QColor(Qt::red)) << "the source's picture, fitted in the cell";
    EXPECT_NE(drawn.pixelColor(centreOf(2)), QColor(Qt::red)) << "no picture, nothing drawn";
    // The table is 1500 wide, yet the fixed columns keep the widths their types give, 58 and 154.
    EXPECT_EQ(table.table.horizontalHeader()->sectionSize(table.column(thumbnail)), 58);
    EXPECT_EQ(table.table.horizontalHeader()->sectionSize(table.column(gps)), 154);
    EXPECT_EQ(table.table.verticalHeader()->defaultSectionSize(), 42);
}

} // namespace
