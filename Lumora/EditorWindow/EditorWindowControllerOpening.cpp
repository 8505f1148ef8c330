/*
 * Brings files into the window in two stages: a request becomes an import task, and the editors it
 * has read are inserted into the file list later. Paths go through openFiles, which drops those
 * already listed and may ask for folder options, then through openNewURLs, which adds the
 * password, to importFiles. Items from the Photos sheet arrive as ready sources and join at
 * importFiles. insertImportedEditors ends the second stage by filtering once more, sorting the
 * batch and selecting its first file. Sheet callbacks that outlive a call hold the window weakly
 * and do nothing once it is gone.
 */
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileImportOptions.hpp"
#include "Lumora/FileBrowser/FileImportOptionsViewController.hpp"
#include "Lumora/FileBrowser/FileLocation.hpp"
#include "Lumora/FileBrowser/FileNameOrder.hpp"
#include "Lumora/Kestrel/Keychain/UserKeychain.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shared/DamagedRecordsQuestion.hpp"
#include "Lumora/Shared/DocumentRoute.hpp"
#include "Lumora/Shared/OpenPhotosSheet.hpp"
#include "Lumora/Shared/PhotoLibraryFolder.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/ASCIIText.hpp"
#include "Platform/FolderPhotoLibrary.hpp"

#include <QMainWindow>
#include <QStandardPaths>

#include <algorithm>
#include <set>

// How files, folders and Photos items enter the window: the new ones among them, the folder import options, the
// keychain's decoding password, the import task and, once it has ended, the insertion of what it read.

void EditorWindowController::openFiles(const std::vector<std::filesystem::path>& urls) {
    if (urls.empty())
        return;
    std::vector<std::filesystem::path> normal;
    normal.reserve(urls.size());
    // Paths are normalised before the comparison with the list, and the normalised form is also
    // what gets opened.
    std::transform(urls.begin(), urls.end(), std::back_inserter(normal), FileLocation::normalPath);
    const auto fresh = newURLs(normal);
    if (fresh.empty())
        return;
    // One folder among the new paths is enough to bring up the options sheet; plain files open
    // without it.
    if (std::none_of(fresh.begin(), fresh.end(), FileLocation::isFolder)) {
        openNewURLs(fresh);
        return;
    }
    // Any response other than 1 drops the whole request, including plain files chosen along with
    // the folder.
    beginSheet(std::static_pointer_cast<ViewController>(std::make_shared<FileImportOptionsViewController>()),
               [weak = std::weak_ptr<EditorWindowController>(self()), fresh](int response) {
                   if (const auto controller = weak.lock(); controller && response == 1)
                       controller->openNewURLs(fresh);
               });
}

// The password is read once per request and the same value is given to every source made from it.
void EditorWindowController::openNewURLs(const std::vector<std::filesystem::path>& urls) {
    // No item, or a keychain that cannot be read, gives no password; the import goes on.
    const auto password = UserKeychain::standard().read(UserKeychain::Key::filePassword());
    importFiles(makeStorageSources(urls, password));
}

// One acceptable path is enough: a folder, or a file whose extension belongs to a supported type.
// Files without an extension never count, and unsupported ones beside an acceptable one don't turn
// the answer to false.
bool EditorWindowController::canOpenFiles(const std::vector<std::filesystem::path>& urls) const {
    if (std::any_of(urls.begin(), urls.end(), FileLocation::isFolder))
        return true;
    const auto types = KitSettings::shared().supportedFileTypes();
    return std::any_of(urls.begin(), urls.end(), [&](const std::filesystem::path& url) {
        const std::string extension = MediaType::pathExtension(url);
        return !extension.empty() &&
               std::any_of(types.begin(), types.end(), [&](const MediaType& type) { return type.isFormat(extension); });
    });
}

std::vector<std::filesystem::path>
EditorWindowController::newURLs(const std::vector<std::filesystem::path>& urls) const {
    return metadataFileList_->newURLs(urls);
}

std::vector<TagStorageSource> EditorWindowController::newSources(const std::vector<TagStorageSource>& sources) const {
    return metadataFileList_->newSources(sources);
}

std::vector<TagStorageSource> EditorWindowController::makeStorageSources(const std::vector<std::filesystem::path>& urls,
                                                                         const std::optional<std::string>& password) {
    std::vector<TagStorageSource> sources;
    sources.reserve(urls.size());
    for (const auto& url : urls)
        sources.emplace_back(url, nullptr, password);
    return sources;
}

// Only queues the work: the method returns before the files are in the list. An empty list adds no
// task, which lets callers pass on the result of a filter untested.
void EditorWindowController::importFiles(const std::vector<TagStorageSource>& sources) {
    if (sources.empty())
        return;
    ImportTagEditorsTask::Settings settings(sources);
    settings.ignoreMinorErrors =
        UserDefaultsKeys::editionUserChoiceErrorsBehavior().read() == ErrorsBehaviorEditionUserChoice::ignore;
    // The folder options are applied to every import, also to one for which no options sheet was
    // shown.
    FileImportOptions::current().apply(settings);
    TaskManager::shared().addTask(std::make_shared<ImportTagEditorsTask>(std::move(settings)));
}

// Gives the place where a batch goes: the drop position if there is one, else the end. With 5
// files listed, a drop index of 8 becomes 5, while 2 stays 2.
std::size_t EditorWindowController::importInsertionIndex() {
    const std::size_t count = metadataFileList_->files().size();
    const auto dropped = editorViewController_ ? editorViewController_->takeDropFilesIndex() : std::nullopt;
    // A drop index left from before files were removed is taken as the end.
    return dropped ? std::min(*dropped, count) : count;
}

void EditorWindowController::insertImportedEditors(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    if (editors.empty())
        return;
    // Two requests may have read the same location: only its first arrival is listed.
    std::vector<std::filesystem::path> urls;
    urls.reserve(editors.size());
    for (const auto& editor : editors)
        urls.push_back(editor->source().url());
    // The list may have changed while the task was reading, so the filter applied to the request
    // is repeated on what arrived.
    const auto kept = metadataFileList_->newURLs(urls);
    std::set<std::filesystem::path> fresh(kept.begin(), kept.end());
    MetadataFileList::Files files;
    // Erasing a path from the set succeeds once only. For arrivals a, b, a with both paths new,
    // the first a and b are taken, and the second a finds nothing left to erase and is skipped.
    for (std::size_t index = 0; index < editors.size(); ++index)
        if (fresh.erase(urls[index]) != 0)
            files.push_back(std::make_shared<MetadataFile>(editors[index]));
    if (files.empty())
        return;
    const FileNameOrder order;
    // Only the new batch is sorted; files already listed keep their places. Stability keeps files
    // of equal name, say from different folders, in order of arrival.
    std::stable_sort(files.begin(), files.end(), [&order](const auto& first, const auto& second) {
        return order(first->filename(), second->filename());
    });
    // Asked for only now that there is something to insert, so a batch that was filtered away
    // leaves the drop index untouched.
    const std::size_t index = importInsertionIndex();
    metadataFileList_->insertFiles(files, index);
    // The batch is not empty here, so `index` is the position of its first file.
    metadataFileList_->setSelection({index});
}

void EditorWindowController::openFilesFromFinder(QObject*) {
    QMainWindow* window = mainWindow();
    if (!window)
        return;
    auto panel = FilePanel::openPanel();
    panel->allowsMultipleSelection = true;
    panel->canChooseDirectories = true;
    panel->canChooseFiles = true;
    // Beside the pictures already chosen.
    panel->directoryURL = selectedItemsFolder();
    for (const auto& type : KitSettings::shared().supportedFileTypes()) {
        // A format spelt JPG is listed as both JPG and jpg; one that is already lower case is
        // listed once.
        std::string lower = platform::ASCIIText::lowercased(type.format());
        panel->allowedFileTypes.push_back(type.format());
        if (lower != type.format())
            panel->allowedFileTypes.push_back(std::move(lower));
    }
    // The documents the application takes as the command line gives them (presets, a tag set).
    for (const auto& extension : DocumentRoute::extensions())
        panel->allowedFileTypes.insert(panel->allowedFileTypes.end(),
                                       {extension, platform::ASCIIText::uppercased(extension)});
    std::sort(panel->allowedFileTypes.begin(), panel->allowedFileTypes.end());
    panel->allowedFileTypesName = TL("EditorWindowOpenPanelFileTypes");
    panel->beginSheetModal(window, [weak = std::weak_ptr<EditorWindowController>(self()), panel](int response) {
        const auto controller = weak.lock();
        if (!controller || response != 1 || panel->urls().empty())
            return;
        // The selection is offered to DocumentRoute as a whole first; only when that returns false
        // are the paths opened as files.
        if (!DocumentRoute::open(panel->urls()))
            controller->openFiles(panel->urls());
    });
}

void EditorWindowController::openFilesFromPhotos(QObject*) {
    QMainWindow* window = mainWindow();
    if (!window)
        return;
    // Without a registered sheet there is nothing to present, so the user is told before being
    // asked for a folder.
    if (!OpenPhotosSheet::isRegistered()) {
        showPhotosLibraryUnavailable();
        return;
    }
    // With a library folder already set, the folder panel below is skipped. The cast yields null
    // when the shared library is of another kind, and the question is then asked with that null.
    if (PhotoLibraryFolder::current()) {
        // A damaged library file is asked about first: the user may start new records before opening items.
        DamagedRecordsQuestion::ask(
            std::dynamic_pointer_cast<platform::FolderPhotoLibrary>(platform::PhotoLibrary::shared()), window,
            [weak = std::weak_ptr<EditorWindowController>(self())] {
                if (const auto controller = weak.lock())
                    controller->presentPhotosBrowser();
            });
        return;
    }
    auto panel = FilePanel::openPanel();
    panel->canChooseDirectories = true;
    panel->canChooseFiles = false;
    panel->directoryURL = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
    panel->message = TL("PhotosLibraryFolderPanelMessage");
    panel->prompt = TL("PhotosLibraryFolderPanelPrompt");
    panel->beginSheetModal(window, [weak = std::weak_ptr<EditorWindowController>(self()), panel](int response) {
        const auto controller = weak.lock();
        if (!controller || response != 1 || !panel->url())
            return;
        // The browser opens only if the chosen folder was accepted; a refusal ends in the same
        // message as a missing sheet.
        if (PhotoLibraryFolder::use(*panel->url()))
            controller->presentPhotosBrowser();
        else
            controller->showPhotosLibraryUnavailable();
    });
}

// The completion holds the sheet, so its sources can still be read when the response comes.
// Sources already in the list are removed before the import.
void EditorWindowController::presentPhotosBrowser() {
    auto sheet = OpenPhotosSheet::make();
    if (!sheet)
        return;
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response == 1)
            window.importFiles(window.newSources(sheet->sources()));
    });
}

// The empty last argument makes showWindowAlert add no button of its own.
void EditorWindowController::showPhotosLibraryUnavailable() {
    showWindowAlert(Alert::Style::informational, TL("PhotosLibraryUnavailableMessageText"),
                    TL("PhotosLibraryUnavailableInformativeText"), {});
}
