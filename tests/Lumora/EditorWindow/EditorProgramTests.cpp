/*
 * Launches the application inside the test process with a command line's arguments and checks the
 * window it brings up, from the order of the files to quitting. Program installs the test's own
 * window as the main window, then makes the controller and the launcher, launches, and hands over
 * the documents. When it goes, it waits for tasks and the tag table, releases these objects and
 * puts the process-wide settings back. Factories for sections, sidebar and file bars are also
 * process-wide: a test registers them before its Program and removes them at its end. Dialogs
 * opened during the launch need their answers queued before Program is constructed.
 */
#include "EditorWorld.hpp"
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditingWizard/EditorEditStepEditValueViewController.hpp"
#include "Lumora/EditorWindow/EditorFileBars.hpp"
#include "Lumora/EditorWindow/EditorFileGridBarController.hpp"
#include "Lumora/EditorWindow/EditorRawViewController.hpp"
#include "Lumora/EditorWindow/EditorSections.hpp"
#include "Lumora/EditorWindow/EditorTagBarController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/EditorWindow/EditorTagsViewController.hpp"
#include "Lumora/FileBrowser/FileCollectionView.hpp"
#include "Lumora/FileBrowser/FileCollectionViewItem.hpp"
#include "Lumora/FileBrowser/FileThumbnailLoader.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/MapSection/EditorMapViewController.hpp"
#include "Lumora/Shared/MainBundle.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/Shell/AppController.hpp"
#include "Lumora/Shell/ApplicationLauncher.hpp"
#include "Lumora/Support/ModalScript.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Lumora/Support/Screenshot.hpp"
#include "Lumora/TagInspector/TagValueTableModel.hpp"
#include "Lumora/ValueEditors/TextEditionViewController.hpp"
#include "Platform/BundleInfo.hpp"
#include "Support/Command.hpp"
#include "Support/ScopedEnvironment.hpp"
#include "Tagwright/Kit/Generated/StreamItems/EXIFItems.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QImage>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

using testsupport::ModalScript;
using testsupport::pumpUntil;

/// What a launch sets for the whole process, put back as it was when the launched application goes, so that the
/// tests after it in the same process start as before it.
class LaunchedSettings {
public:
    ~LaunchedSettings() {
        QGuiApplication::setApplicationDisplayName(displayName_);
        QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed_);
        platform::BundleInfo::setMain(bundle_);
        auto& kit = KitSettings::shared();
        // The user defaults are the exception: they are taken away rather than put back, so the
        // kit does not go on using those of the launched application.
        kit.setUserDefaults(nullptr);
        kit.setSupportedFileTypes(supportedFileTypes_);
        kit.setEngineOption(engineOption_);
        kit.setXmpToolkit(xmpToolkit_);
    }

private:
    // These initialisers read the current values when the object is made, so it must exist before
    // the launch changes them.
    const QString displayName_ = QGuiApplication::applicationDisplayName();
    const bool quitOnLastWindowClosed_ = QGuiApplication::quitOnLastWindowClosed();
    const platform::BundleInfo::Dictionary bundle_ = platform::BundleInfo::main();
    const std::unordered_set<MediaType> supportedFileTypes_ = KitSettings::shared().supportedFileTypes();
    const EngineOption engineOption_ = KitSettings::shared().engineOption();
    const std::string xmpToolkit_ = KitSettings::shared().xmpToolkit();
};

/// The application launched in this process as the program launches it, with the command line's documents, over an
/// editor window of the test's own.
class Program {
public:
    // The data folder is created before the environment variable that names it, by the order in
    // which the members are declared. Both are in place before the window is made.
    explicit Program(std::vector<std::string> arguments)
        : xdgData_("XDG_DATA_HOME", data_.path().c_str())
        , window_(EditorWindowController::make()) {
        // Set before the controller and the launcher exist, so that whoever asks for the main
        // window gets this one. The function holds a shared pointer of its own and thereby keeps
        // the window alive.
        MainWindowHost::setFactory([window = window_] { return window; });
        controller_ = std::make_shared<AppController>(arguments);
        // Quitting would end the test process; here it only adds to a counter. The function
        // captures `this`, so the controller must not outlive the Program.
        controller_->terminateApplication = [this] { ++terminations_; };
        launcher_ = std::make_unique<ApplicationLauncher>(controller_);
        launcher_->launch();
        // Documents are handed over after the launch. The argument list still begins with the
        // program's name, and documentArguments picks the documents out of it.
        launcher_->openFiles(ApplicationLauncher::documentArguments(arguments));
    }
    ~Program() {
        // Tasks and table loads are waited for while everything they may report to is still alive.
        // A failure here is noted, and the clean-up below goes on.
        EXPECT_TRUE(testsupport::waitForTasksIdle());
        EXPECT_TRUE(editortest::waitForTable(*window_));
        // Released from the outside in: the launcher was made with the controller and goes first.
        // The factory is cleared before the window's pointer, because it holds a second one and
        // the window would otherwise stay alive.
        launcher_.reset();
        controller_.reset();
        MainWindowHost::setFactory(nullptr);
        window_.reset();
        // Deals with events still posted after the window has gone, before the members restore the
        // settings.
        testsupport::pumpEvents();
    }

    EditorWindowController& window() const { return *window_; }
    // False when the wait runs out, so the tests assert it before they use the window.
    bool launched() const {
        return pumpUntil([&] { return launcher_->hasFinishedLaunching(); });
    }
    /// How many times the application would have quit.
    int terminations() const { return terminations_; }

private:
    // The first member is made first and destroyed last. It therefore reads the settings before
    // the launch and restores them after all the other members have gone.
    LaunchedSettings launched_;
    testsupport::TempDir data_;
    testsupport::ScopedEnvironment xdgData_;
    std::shared_ptr<EditorWindowController> window_;
    std::shared_ptr<AppController> controller_;
    std::unique_ptr<ApplicationLauncher> launcher_;
    int terminations_ = 0;
};

std::vector<std::string> listedNames(const MetadataFileList& list) {
    std::vector<std::string> shown;
    for (const auto& file : list.files())
        shown.push_back(file->filename());
    return shown;
}

// Compares the translated title, so it works with whatever text TL gives for the key. Null when no
// button has it, which the caller has to check.
QRadioButton* radioTitled(QWidget& window, const char* key) {
    for (auto* radio : window.findChildren<QRadioButton*>())
        if (radio->text().toStdString() == TL(key))
            return radio;
    return nullptr;
}

TEST(EditorProgram, AFolderOnTheCommandLineIsUnfoldedAndListedByNaturalNameOnce) {
    testsupport::TempDir folder;
    const auto dir = folder / "DIR";
    // Made in an order that differs from the expected one, a2, A10, b. Plain byte order would put
    // A10.jpg first, since capitals come before small letters and "1" before "2".
    for (const char* name : {"b.jpg", "A10.jpg", "a2.jpg"})
        editortest::makeJpeg(dir / name);
    std::filesystem::create_directory_symlink(dir, folder / "Link");

    // Queued before Program is constructed, because its constructor already opens the folder and
    // brings up the sheet. The handler runs before the sheet is accepted, so the choice made in it
    // counts for the import.
    ModalScript::current().sheet(1, [](QWidget& sheet) {
        QRadioButton* unfold = radioTitled(sheet, "FileImportOptionsUnfoldFoldersRadio");
        ASSERT_TRUE(unfold);
        // Without this click the folder would be listed as a single item.
        unfold->click();
        testsupport::Screenshot::write(sheet, "Editor-FolderOptionsSheet");
    });
    Program program({"lumora", dir.string()});
    ASSERT_TRUE(program.launched());
    auto& window = program.window();
    ASSERT_TRUE(pumpUntil([&] { return window.metadataFileList()->files().size() == 3; }));
    EXPECT_EQ(listedNames(*window.metadataFileList()), (std::vector<std::string>{"a2.jpg", "A10.jpg", "b.jpg"}));
    EXPECT_EQ(window.metadataFileList()->selection(), platform::IndexSet{0}) << "the first of them selected";
    ASSERT_TRUE(pumpUntil([&] { return window.effectiveSection() == EditorContentSection::preview; }));
    EXPECT_TRUE(window.mainWindow()->isVisible());
    EXPECT_FALSE(window.mainWindow()->menuBar()->actions().isEmpty()) << "the application's menus";
    ASSERT_TRUE(testsupport::waitForTasksIdle());
    testsupport::Screenshot::write(*window.mainWindow(), "Editor-WindowWithFiles");

    // The same file again, through the link or with a "." step: nothing is asked, nothing is read.
    int added = 0;
    // Subscribed after the first import has ended, so the counter sees only tasks added by the
    // calls below. `counting` has to stay in scope for as long as notices are wanted.
    const auto counting = platform::NotificationCenter::defaultCenter().subscribe(
        TaskManager::didAddTaskNotification(), nullptr, [&](const platform::Notification&) { ++added; });
    // The path through Link can be matched to the listed file only with the file system's help, as
    // its text differs; the "." step is a matter of spelling.
    window.openFiles({folder / "Link" / "a2.jpg", dir / "." / "a2.jpg"});
    window.openFiles({dir / "a2.jpg", dir / "A10.jpg"});
    testsupport::pumpEvents();
    EXPECT_EQ(added, 0);
    EXPECT_EQ(window.metadataFileList()->files().size(), 3u);
}

TEST(EditorProgram, TheWindowIsTitledInEverySectionAndClosingItQuits) {
    EditorTagsViewController::registerSection();
    EditorMapViewController::registerSection();
    testsupport::TempDir folder;
    editortest::makeJpeg(folder / "photos/Nikon.jpg");
    // The path is given with a "." step, so the launch is also checked to list it in its plain
    // form.
    Program program({"lumora", (folder / "photos/./Nikon.jpg").string()});
    ASSERT_TRUE(program.launched());
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Lumora");
    auto& window = program.window();
    ASSERT_TRUE(pumpUntil([&] { return window.metadataFileList()->files().size() == 1; }));
    EXPECT_EQ(window.metadataFileList()->files()[0]->url(), folder / "photos/Nikon.jpg") << "lexically normal";
    for (const auto section : {EditorContentSection::preview, EditorContentSection::tags, EditorContentSection::map,
                               EditorContentSection::raw}) {
        window.setSection(section);
        ASSERT_TRUE(pumpUntil([&] { return window.effectiveSection() == section; }));
        // The section may be in effect before its title has reached the window, so the events in
        // between are dealt with first.
        testsupport::pumpEvents();
        const QString title = window.mainWindow()->windowTitle();
        EXPECT_FALSE(title.isEmpty()) << static_cast<int>(section);
        EXPECT_NE(title, "lumora") << "not the program's file name";
    }

    window.setSection(EditorContentSection::tags);
    ASSERT_TRUE(pumpUntil([&] { return window.mainWindow()->windowTitle() == "Lumora"; }))
        << "a section that hides its title shows the application's name";
    // A shortcut is delivered to the active window only. Without this wait the key press could be
    // lost and no termination would be counted.
    window.mainWindow()->activateWindow();
    ASSERT_TRUE(pumpUntil([&] { return QApplication::activeWindow() == window.mainWindow(); }));
    QTest::keyClick(window.mainWindow(), Qt::Key_W, Qt::ControlModifier);
    ASSERT_TRUE(pumpUntil([&] { return program.terminations() == 1; })) << "Ctrl+W closes the window: the Quit command";
    EXPECT_TRUE(window.mainWindow()->isVisible()) << "the window stays until the application ends";
    // An empty factory undoes the registration made at the start, so that later tests in this
    // process do not get these sections.
    EditorSections::registerFactory(EditorContentSection::tags, nullptr);
    EditorSections::registerFactory(EditorContentSection::map, nullptr);
}

// File > Open… takes what the command line takes, and its panel lists them: a preset document is added to the
// presets after the question, the picture chosen with it opens in the window.
TEST(EditorProgram, FileOpenAddsPresetDocumentsAsTheCommandLineDoes) {
    testsupport::TempDir folder;
    PresetFile document;
    // A group without presets is enough: the test looks for its name only.
    document.groups.push_back(std::make_shared<PresetGroup>("Agency", "", PresetGroup::Presets{}));
    const auto presets = folder.write("Agency.lupresets", document.jsonData());
    const auto picture = editortest::makeJpeg(folder / "photo.jpg");
    Program program({"lumora"});
    ASSERT_TRUE(program.launched());
    // Reads the shared manager anew at each call, so the same function gives the names before and
    // after.
    const auto groupNames = [] {
        std::vector<std::string> names;
        for (const auto& group : PresetManager::shared().groups())
            names.push_back(group->name());
        return names;
    };
    const auto before = groupNames();
    // The manager is shared by the process. The group must not be there yet, or the count of 1 at
    // the end would prove nothing.
    ASSERT_EQ(std::count(before.begin(), before.end(), "Agency"), 0);
    QString filter;
    // Queued in the order of appearance: the panel, where both documents are chosen, then the
    // question about the presets.
    ModalScript::current()
        .openPanel({presets, picture},
                   [&](QWidget& panel) {
                       if (const auto* dialog = qobject_cast<QFileDialog*>(&panel))
                           filter = dialog->nameFilters().join(' ');
                   })
        .alert(Alert::firstButtonResponse, TL("ImportingPresetFilesAlertMessageText"));
    program.window().openFilesFromFinder(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return program.window().metadataFileList()->files().size() == 1; }));
    EXPECT_EQ(program.window().metadataFileList()->files()[0]->url(), picture);
    // There is no wait for the presets: the group has to be in place by the time the picture is
    // listed.
    const auto names = groupNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Agency"), 1);
    EXPECT_TRUE(filter.contains("*.lupresets")) << filter.toStdString();
    EXPECT_TRUE(filter.contains("*.lutagset")) << filter.toStdString();
}

// A picture of `size` in a gradient of the two colours, top to bottom, written as a JPEG.
std::filesystem::path gradientPicture(const std::filesystem::path& path, QColor top, QColor bottom) {
    // The image starts out with undefined pixels; the gradient fills the whole of it.
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    // Start and end share x = 0 and run from y = 0 to y = 480, so the colour changes from top to
    // bottom only.
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    // Ended before the image is saved, so that all drawing has reached it and nothing paints on it
    // any longer.
    painter.end();
    std::filesystem::create_directories(path.parent_path());
    EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "JPEG"));
    return path;
}

// The README's picture of the editor window, made from the program as it is (`editor-window.png` in the build's
// screenshots, copied to docs/): three pictures in the tags section's grid, one of them placed, and an artist typed
// in the editing sidebar for the first.
TEST(EditorProgram, TheREADMEPictureShowsThreePicturesInTheTagsSectionAndAnArtistTypedInTheSidebar) {
    // What the program registers at its start.
    EditorRawViewController::registerSection();
    EditorTagsViewController::registerSection();
    EditorMapViewController::registerSection();
    EditorTagSidebarController::registerSidebar();
    EditorFileGridBarController::registerAsGridBar();
    testsupport::TempDir folder;
    const auto photos = folder / "photos";
    const auto harbour = gradientPicture(photos / "harbour.jpg", QColor(135, 206, 235), QColor(20, 140, 40));
    // The position is written before the program reads the file. The numbers carry no sign, so N
    // and E say which side they lie on, and -overwrite_original leaves no second copy beside the
    // picture.
    testsupport::exiftool({"-q", "-overwrite_original", "-GPSLatitude=43.2951", "-GPSLatitudeRef=N",
                           "-GPSLongitude=5.3744", "-GPSLongitudeRef=E", harbour.string()});
    const auto market = gradientPicture(photos / "market.jpg", QColor(230, 60, 120), QColor(40, 160, 200));
    const auto sunset = gradientPicture(photos / "sunset.jpg", QColor(250, 160, 20), QColor(110, 20, 120));
    {
        // Inside a block of its own, so that the window and its sections are gone before their
        // factories are removed below.
        Program program({"lumora", harbour.string(), market.string(), sunset.string()});
        ASSERT_TRUE(program.launched());
        auto& window = program.window();
        // A fixed size keeps the picture's proportions the same from run to run.
        window.mainWindow()->resize(1100, 700);
        ASSERT_TRUE(pumpUntil([&] { return window.metadataFileList()->files().size() == 3; }));
        // As the quick start goes: the tags section, then View > Show Editing Sidebar.
        window.setSection(EditorContentSection::tags);
        ASSERT_TRUE(pumpUntil([&] { return window.effectiveSection() == EditorContentSection::tags; }));
        ASSERT_TRUE(editortest::waitForTable(window));
        auto* section = dynamic_cast<EditorTagsViewController*>(window.editorViewController());
        ASSERT_TRUE(section);
        // The sidebar follows the preference, not a direct call. It has to exist and be visible
        // before the wait ends.
        UserDefaultsKeys::tagEditingSidebarState().write(EditingSidebarState::enabled);
        ASSERT_TRUE(pumpUntil(
            [&] { return section->currentSidebarController() && section->sidebarContainerView()->isVisible(); }));
        auto* grid = dynamic_cast<EditorFileGridBarController*>(section->fileBarController());
        ASSERT_TRUE(grid) << "the tags section shows its files as the grid";
        FileThumbnailLoader& loader = grid->fileCollectionView()->fileItem()->loader();
        // Repainted on each turn so that the view draws its files while their thumbnails load. The
        // wait ends when all of them are loaded, or the picture could show empty places.
        ASSERT_TRUE(pumpUntil([&] {
            grid->fileCollectionView()->viewport()->repaint();
            const auto& files = window.metadataFileList()->files();
            return std::all_of(files.begin(), files.end(), [&](const auto& file) {
                return loader.state(file) == FileThumbnailLoader::LoadingState::loaded;
            });
        }));
        EXPECT_EQ(window.metadataFileList()->files()[0]->url(), harbour);
        EXPECT_EQ(window.metadataFileList()->selection(), platform::IndexSet{0});

        // The artist's row selected in the tag table, its value typed in the sidebar's text editor.
        const auto& table = window.tagValueTable();
        // A copy of the request already shown, in which only the selection is changed. The table
        // then reloads for the same files and options.
        auto request = table->latestRequest();
        const auto& entries = section->tagBarController()->tableModel()->content()->entries;
        // Entries that hold no value give null from asValue and are passed over. The rest is
        // compared by tag name.
        const auto artist = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
            const auto* value = entry.asValue();
            return value && value->tagItem.name == TagItems::itemEXIFArtist().name;
        });
        ASSERT_NE(artist, entries.end());
        // The selection is given as a position among the entries, hence the distance from the
        // first one. It is worked out before the reload, which may replace the content that
        // `entries` refers to.
        request.selection = {static_cast<std::size_t>(artist - entries.begin())};
        table->reload(request);
        auto* sidebar = dynamic_cast<EditorTagSidebarController*>(section->currentSidebarController());
        ASSERT_TRUE(sidebar);
        // Null until the sidebar has reached the step for editing a value and that step has a text
        // editor. It is looked up anew at each call, because the sidebar changes its controllers
        // as the selection changes.
        const auto textEditor = [&]() -> std::shared_ptr<TextEditionViewController> {
            const auto step =
                std::dynamic_pointer_cast<EditorEditStepEditValueViewController>(sidebar->currentViewController());
            return step ? std::dynamic_pointer_cast<TextEditionViewController>(step->editionViewController()) : nullptr;
        };
        // The table has to be settled first; only then does the test look for the editor that
        // follows from the new selection.
        ASSERT_TRUE(pumpUntil([&] { return editortest::waitForTable(window) && textEditor(); }));
        // The keys are sent to the text view itself; the focus lets the sidebar appear in the
        // picture as it does while someone types.
        section->focusSidebar();
        QTest::keyClicks(textEditor()->customValueTextView(), "Ada Example");
        EXPECT_EQ(sidebar->editionContinueButton()->text().toStdString(), "Apply");
        // Lets the typed text and the button be drawn before the picture is taken.
        testsupport::pumpEvents();
        testsupport::Screenshot::write(*window.mainWindow(), "editor-window");
    }
    // Undoes the registrations from the start of the test. The sidebar and the grid bar are held
    // elsewhere than the sections and need calls of their own.
    EditorSections::registerFactory(EditorContentSection::raw, nullptr);
    EditorSections::registerFactory(EditorContentSection::tags, nullptr);
    EditorSections::registerFactory(EditorContentSection::map, nullptr);
    EditorTagsViewController::setSidebarFactory(nullptr);
    EditorFileBars::registerFactory(FileViewModeUserChoice::grid, nullptr);
}

TEST(EditorProgram, TheShellsMainWindowIsTheApplicationsEditorWindow) {
    // Installs the factory here because a Program of an earlier test clears it when it goes.
    EditorWindowController::installAsMainWindow();
    const auto host = MainWindowHost::make();
    EXPECT_EQ(host, EditorWindowController::shared());
    EXPECT_EQ(MainWindowHost::make(), host) << "one window for the whole run";
    EXPECT_FALSE(host->isWindowLoaded()) << "made, not shown";
    // Presets are aimed at the window's responder, and this holds before the window has been
    // loaded.
    EXPECT_EQ(host->presetTarget(), EditorWindowController::shared()->responder());
    // Checks the state without a factory and at the same time leaves none behind for later tests.
    MainWindowHost::setFactory(nullptr);
    EXPECT_EQ(MainWindowHost::make(), nullptr) << "no main window until the program installs one";
}

} // namespace
