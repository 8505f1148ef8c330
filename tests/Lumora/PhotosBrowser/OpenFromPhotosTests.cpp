/*
 * Drives the editor's openFilesFromPhotos: command from end to end: asking for a library folder,
 * browsing it, opening the chosen items, saving an edit to one, and starting over from a damaged
 * records file. MadeBrowsers takes the place of the browser factory, so that a test can reach the
 * browser the command creates. ModalScript answers panels and alerts and must be given its answers
 * before the step that raises them, while skipNextModalWindow keeps it away from the browser
 * sheet. Results arrive through the event loop, so the tests pump until a state shows.
 */
#include "BrowserWorld.hpp"
#include "EditorWorld.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/ItemViewHelpers.hpp"
#include "Lumora/Photos/OpenPhotosWindowController.hpp"
#include "Lumora/Photos/PhotoCollectionView.hpp"
#include "Lumora/Shared/OpenPhotosSheet.hpp"
#include "Lumora/Shared/PhotoLibraryFolder.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Support/Command.hpp"
#include "Support/TempDir.hpp"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QStandardPaths>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;

/// Registers a browser maker that keeps what it made, and takes it back at the end.
struct MadeBrowsers {
    MadeBrowsers() {
        OpenPhotosSheet::registerFactory([this] {
            last = std::make_shared<OpenPhotosWindowController>();
            return last;
        });
    }
    // The registered factory holds this object's address, so it must be withdrawn before the
    // object goes. The shared library is dropped too, so that the next test does not start with
    // this one's folder.
    ~MadeBrowsers() {
        OpenPhotosSheet::registerFactory(nullptr);
        platform::PhotoLibrary::installShared(nullptr);
    }
    std::shared_ptr<OpenPhotosWindowController> last;
};

// Gives null when no library is shared or it is of another kind. Otherwise it returns only once
// loading has finished, so a caller may query the library at once.
std::shared_ptr<platform::FolderPhotoLibrary> folderLibrary() {
    auto library = std::dynamic_pointer_cast<platform::FolderPhotoLibrary>(platform::PhotoLibrary::shared());
    if (library)
        library->waitUntilLoaded();
    return library;
}

// last keeps a browser alive after its sheet has closed, so the window's visibility decides, not
// the pointer.
bool showsBrowser(const MadeBrowsers& made) {
    if (!made.last)
        return false;
    QWidget* sheet = made.last->windowIfLoaded();
    return sheet && sheet->isVisible();
}

/// Selects the items of the identifiers in the browser's grid.
void selectItems(OpenPhotosWindowController& browser, const std::set<std::string>& identifiers) {
    // Row n of the grid is taken to be object n of the fetch. An identifier the fetch lacks is
    // passed over in silence, and a browser that has fetched nothing must not be passed in.
    platform::IndexSet rows;
    const auto& fetched = *browser.fetchedPhotos();
    for (std::size_t row = 0; row < fetched.count(); ++row)
        if (identifiers.contains(fetched.object(row)->localIdentifier))
            rows.insert(row);
    selectOnlyRows(*browser.outlets().collectionView, rows);
}

} // namespace

TEST(PhotosBrowser, WithoutALibraryOpenFromPhotosAsksForAPictureFolderInThePicturesFolderThenBrowsesIt) {
    const MadeBrowsers made;
    platform::PhotoLibrary::installShared(nullptr);
    editortest::EditorWorld world;
    const std::filesystem::path desktopPictures =
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
    // The folder may be missing on a test machine; it is made so that the panel has a real
    // directory to start in.
    std::filesystem::create_directories(desktopPictures);
    const auto pictures = world.folder() / "Pictures";
    browsertest::writeJpeg(pictures / "Trip/a.jpg", {"-EXIF:DateTimeOriginal=2021:05:03 10:34:56"});

    ModalScript::current().openPanel({pictures}, [&](QWidget& panel) {
        auto& dialog = static_cast<QFileDialog&>(panel);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), desktopPictures.string());
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        // The skip is used up by the next modal window. Set here, with the panel already showing,
        // it falls on the browser; set before the command, it would be spent on the panel.
        browsertest::skipNextModalWindow();
    });
    EXPECT_TRUE(world.window()->perform("openFilesFromPhotos:"));
    ASSERT_TRUE(pumpUntil([&] { return showsBrowser(made); }));
    // The chosen folder must become the library in use and also be stored in the defaults.
    EXPECT_EQ(PhotoLibraryFolder::current(), pictures);
    EXPECT_EQ(UserDefaultsKeys::photoLibraryFolder().read(), pictures.string());
    ASSERT_TRUE(pumpUntil([&] { return browsertest::BrowserWorld::shownItems(*made.last).size() == 1; }));
    made.last->cancel(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !showsBrowser(made); }));

    // A cancelled panel leaves the library unavailable.
    platform::PhotoLibrary::installShared(nullptr);
    // With the library from the first half taken away, the command has to ask again. An empty
    // script proves the panel did come up, so the missing folder below results from the cancel and
    // not from a command that did nothing.
    ModalScript::current().cancelPanel();
    EXPECT_TRUE(world.window()->perform("openFilesFromPhotos:"));
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    testsupport::pumpEvents();
    EXPECT_FALSE(PhotoLibraryFolder::current());
}

TEST(PhotosBrowser, ItemsChosenFromTheLibraryOpenAndAnEditSavedKeepsTheirPathAndFavourite) {
    const MadeBrowsers made;
    testsupport::TempDir tree;
    const auto root = tree / "Library";
    browsertest::writeJpeg(root / "Trip/a.jpg", {"-EXIF:DateTimeOriginal=2021:05:03 10:34:56"});
    browsertest::writeJpeg(root / "Trip/b.jpg", {"-EXIF:DateTimeOriginal=2022:07:01 08:00:00"});
    browsertest::writeJpeg(root / "Home/c.jpg", {"-EXIF:DateTimeOriginal=2020:01:01 10:00:00"});
    // The stream is a temporary, closed at the end of this statement, so the records are on disk
    // before the library reads them below. Keys are paths relative to the root.
    std::ofstream(root / ".lumora-library.json")
        << R"({"items": {"Trip/a.jpg": {"favorite": true, "location": {"latitude": 43.2965, "longitude": 5.3698}}}})";

    PhotoLibraryFolder::useAtLaunch({"lumora", "--photo-library", root.string()});
    const auto library = folderLibrary();
    ASSERT_TRUE(library);
    editortest::EditorWorld world;
    browsertest::skipNextModalWindow();
    EXPECT_TRUE(world.window()->perform("openFilesFromPhotos:"));
    ASSERT_TRUE(pumpUntil([&] { return showsBrowser(made); }));
    auto& browser = *made.last;
    selectItems(browser, {"Trip/a.jpg", "Trip/b.jpg"});
    browser.choose(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return world.files().files().size() == 2; }));
    std::set<std::string> opened;
    for (const auto& file : world.files().files()) {
        const auto& source = file->editor()->source();
        ASSERT_TRUE(source.asset());
        opened.insert(source.asset()->localIdentifier);
        // An item's identifier is its path under the root, so joining the two must give the very
        // file that was opened, not a copy.
        EXPECT_EQ(source.url(), root / source.asset()->localIdentifier);
    }
    EXPECT_EQ(opened, (std::set<std::string>{"Trip/a.jpg", "Trip/b.jpg"}));

    // The favourite gets a headline and is saved.
    const auto& files = world.files().files();
    // Order of opening is not assumed, so the item is looked up by identifier and its position
    // becomes the row to select. The iterator is read again after the save, so the list must keep
    // its elements in place until then.
    const auto favourite = std::find_if(files.begin(), files.end(), [](const auto& file) {
        return file->editor()->source().asset()->localIdentifier == "Trip/a.jpg";
    });
    const std::size_t row = static_cast<std::size_t>(favourite - files.begin());
    world.files().setSelection({row});
    // The edit runs as a task, so the test waits for the tasks to go idle before saving; a save
    // started sooner could find nothing changed.
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        world.window()->metadataFileList()->selectedEditors(), [](const std::shared_ptr<TagEditor>& editor) {
            editor->setValue(std::string("Harbour at dawn"), TagName("IPTC", "Headline"));
        }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    ModalScript::current().alert(Alert::firstButtonResponse, TL("ReplacePhotosWarningMessageText"));
    EXPECT_TRUE(world.window()->perform("saveAllEditedFiles:"));
    ASSERT_TRUE(pumpUntil([&] { return !world.window()->hasUnsavedChanges(); }));
    ASSERT_TRUE(testsupport::waitForTasksIdle());

    const auto saved = root / "Trip/a.jpg";
    EXPECT_FALSE(std::filesystem::exists(root / "a.jpg")) << "the saved item stays in its folder";
    // The tool's JSON is an array with one object per file, hence at(0), and -G1 puts the group in
    // the key, giving "IPTC:Headline".
    const auto json = nlohmann::json::parse(testsupport::exiftool({"-j", "-G1", "-IPTC:Headline", saved.string()}));
    EXPECT_EQ(json.at(0).value("IPTC:Headline", ""), "Harbour at dawn");
    // The favourite mark and the place were written to the records file alone, not into the JPEG,
    // so finding them here shows that the saved file is still tied to its old record.
    const auto kept = library->fetchAssets({"Trip/a.jpg"}, false);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0]->isFavorite);
    ASSERT_TRUE(kept[0]->location) << "the browser keeps its pin";
    EXPECT_DOUBLE_EQ(kept[0]->location->coordinate.latitude, 43.2965);
    EXPECT_EQ(favourite->get()->editor()->source().url(), saved);
}

// A library file cut short is named in an alert when the folder is read and again at Open from Photos: Not Now
// leaves it as it is; Start New Records keeps it beside, as it was, says where, and the browser opens.
TEST(PhotosBrowser, ADamagedLibraryFileIsNamedAndKeptBesideWhenTheUserStartsNewRecords) {
    const MadeBrowsers made;
    testsupport::TempDir tree;
    const auto root = tree / "Library";
    browsertest::writeJpeg(root / "Trip/a.jpg", {"-EXIF:DateTimeOriginal=2021:05:03 10:34:56"});
    const std::string whole = R"({"items": {"Trip/a.jpg": {"favorite": true, "hidden": false}}})";
    // Dropping 20 characters removes everything from the comma after "true" onwards. What is left
    // ends in "favorite": true with three braces open, so it cannot be parsed as JSON.
    const std::string cut = whole.substr(0, whole.size() - 20);
    const auto records = root / ".lumora-library.json";
    std::ofstream(records) << cut;

    // One past the first button is the second, Not Now. The alert is matched by the records file's
    // path, which its text has to contain.
    ModalScript::current().alert(Alert::firstButtonResponse + 1, records.string());
    PhotoLibraryFolder::useAtLaunch({"lumora", "--photo-library", root.string()});
    const auto library = folderLibrary();
    ASSERT_TRUE(library);
    editortest::EditorWorld world;
    ASSERT_TRUE(pumpUntil([] { return ModalScript::current().remaining() == 0; }));
    EXPECT_TRUE(library->recordsDamage());
    // Declining must leave the damaged file byte for byte as it was, with the damage still
    // reported.
    EXPECT_EQ(testsupport::readFile(records), cut);

    std::filesystem::path kept;
    ModalScript::current()
        .alert(Alert::firstButtonResponse, TL("PhotosLibraryRecordsDamagedMessageText"),
               [](QWidget& alert) { testsupport::Screenshot::write(alert, "photos-library-records-damaged"); })
        .alert(Alert::firstButtonResponse, TL("PhotosLibraryRecordsKeptMessageText"), [&](QWidget& alert) {
            // By the second alert the damaged file has been set aside, so its new name can be
            // looked for here. Only the start of the name is compared, as the rest is not known in
            // advance.
            testsupport::Screenshot::write(alert, "photos-library-records-kept");
            for (const auto& entry : std::filesystem::directory_iterator(root))
                if (entry.path().filename().string().starts_with(".lumora-library.json.damaged-"))
                    kept = entry.path();
            // The browser follows the alert.
            browsertest::skipNextModalWindow();
        });
    EXPECT_TRUE(world.window()->perform("openFilesFromPhotos:"));
    ASSERT_TRUE(pumpUntil([&] { return showsBrowser(made); }));
    ASSERT_FALSE(kept.empty());
    // The damaged text survives under the new name, and no new records file exists yet: starting
    // afresh does not write an empty one.
    EXPECT_EQ(testsupport::readFile(kept), cut);
    EXPECT_FALSE(std::filesystem::exists(records));
    EXPECT_FALSE(library->recordsDamage());
    ASSERT_TRUE(pumpUntil([&] { return browsertest::BrowserWorld::shownItems(*made.last).size() == 1; }));
    made.last->cancel(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !showsBrowser(made); }));
}
