/*
 * Tags the files of selected folders from a track file, or writes their positions out as tracks.
 * Each action checks the window, shows a file panel and does the rest in the panel's handler,
 * which queues one task per selected folder on the task manager. The handler holds the window
 * weakly and reads the selection again when the answer comes. Exporting also works out a separate
 * output path for each folder, so that several tracks of one run do not overwrite each other.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderExportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FolderImportGeotagTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/GeotagCaptureTimes.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditionErrorsBehavior.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Map/GeotagsSyncViewController.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QMainWindow>

#include <set>
#include <system_error>

// The geotag actions: the files of each selected folder tagged from a track file, or their positions written as a
// GPX or KML track; one task per folder.

namespace {

using Window = EditorWindowController;

// The selected folders' editors, in list order.
std::vector<std::shared_ptr<ETTagEditor>> selectedFolders(const Window& window) {
    std::vector<std::shared_ptr<ETTagEditor>> folders;
    // Two tests are needed: the cast picks the editor type that can be a folder, and isFolder()
    // then leaves out editors of that type that stand for files.
    for (const auto& editor : window.metadataFileList()->selectedEditors())
        if (auto folder = std::dynamic_pointer_cast<ETTagEditor>(editor); folder && folder->isFolder())
            folders.push_back(std::move(folder));
    return folders;
}

// The editors of every file the window lists, in list order.
std::vector<std::shared_ptr<TagEditor>> listedEditors(const Window& window) {
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : window.metadataFileList()->files())
        editors.push_back(file->editor());
    return editors;
}

std::string folderName(const ETTagEditor& folder) {
    const auto url = folder.source().url();
    const auto name = url.filename();
    // A path ending in a separator has an empty file name, so the parent's name is used:
    // "/trips/rome/" gives "rome", just as "/trips/rome" does.
    return (name.empty() ? url.parent_path().filename() : name).string();
}

bool isTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) || error == std::errc::permission_denied;
}

// The file of each folder: the chosen one for a single folder; else `<stem>-<folder name>.<ext>` beside it, a name
// that another folder of the run or a file on disk has getting "-2", "-3" …
std::vector<std::filesystem::path> exportURLs(const std::filesystem::path& chosen,
                                              const std::vector<std::shared_ptr<ETTagEditor>>& folders) {
    // The path picked in the panel is used unchanged, without a suffix or a look at the disk.
    if (folders.size() == 1)
        return {chosen};
    std::vector<std::filesystem::path> urls;
    // The names given out so far must be remembered, because the tasks have not written their
    // files yet and the disk alone would not show a clash between two folders of the same run.
    std::set<std::filesystem::path> used;
    const auto stem = chosen.stem().string();
    const auto extension = chosen.extension().string();
    for (const auto& folder : folders) {
        const auto base = stem + "-" + folderName(*folder);
        auto url = chosen.parent_path() / (base + extension);
        // For "/out/trip.gpx" and two folders named "rome", the first gets "trip-rome.gpx" and the
        // second "trip-rome-2.gpx". If "trip-rome.gpx" is already on disk, they get "-2" and "-3".
        for (int suffix = 2; used.contains(url) || isTaken(url); ++suffix)
            url = chosen.parent_path() / (base + "-" + std::to_string(suffix) + extension);
        used.insert(url);
        urls.push_back(url);
    }
    return urls;
}

void exportGeotags(Window& window, std::weak_ptr<Window> weak, FolderExportGeotagTask::Format format) {
    QMainWindow* shown = window.mainWindow();
    // Exporting asks for a folder in the selection but not for a section that edits metadata,
    // unlike importing.
    if (!window.selectionContainsFolder() || !shown)
        return;
    const std::string extension = format == FolderExportGeotagTask::Format::kml ? "kml" : "gpx";
    auto panel = FilePanel::savePanel();
    panel->allowedFileTypes = {extension};
    panel->nameFieldStringValue = "geotags." + extension;
    panel->directoryURL = window.selectedItemsFolder();
    panel->prompt = TL("ExportPanelExportButtonTitle");
    // The handler captures the panel so that it can read the chosen path from it after this
    // function has returned.
    panel->beginSheetModal(shown, [panel, format, weak = std::move(weak)](int response) {
        const auto url = panel->url();
        const auto controller = weak.lock();
        if (response != 1 || !url || !controller)
            return;
        // The folders are fetched once here and used for both the paths and the tasks, so
        // folders[index] and urls[index] belong together. If no folder is selected any more, both
        // are empty and nothing is queued.
        const auto folders = selectedFolders(*controller);
        const auto urls = exportURLs(*url, folders);
        for (std::size_t index = 0; index < folders.size(); ++index) {
            FolderExportGeotagTask::Settings settings(folders[index]);
            settings.outputURL = urls[index];
            settings.format = format;
            settings.ignoreMinorErrors = ignoresMinorErrors();
            TaskManager::shared().addTask(std::make_shared<FolderExportGeotagTask>(std::move(settings)));
        }
    });
}

void importGeotags(Window& window, std::weak_ptr<Window> weak) {
    QMainWindow* shown = window.mainWindow();
    if (!sectionSupportsMetadataEditing(window.effectiveSection()) || !window.selectionContainsFolder() || !shown)
        return;
    const auto& types = FolderImportGeotagTask::supportedGeotagTypes();
    auto panel = FilePanel::openPanel();
    panel->allowedFileTypes = {types.begin(), types.end()};
    panel->canChooseFiles = true;
    panel->canChooseDirectories = false;
    panel->allowsMultipleSelection = false;
    panel->prompt = TL("ImportPanelImportButtonTitle");
    panel->directoryURL = window.selectedItemsFolder();
    // The time offset control is installed before the panel is shown, and the handler keeps hold
    // of it to read the value entered.
    auto sync = std::make_shared<GeotagsSyncViewController>();
    sync->installOn(*panel);
    panel->beginSheetModal(shown, [panel, sync, weak = std::move(weak)](int response) {
        const auto url = panel->url();
        const auto controller = weak.lock();
        if (response != 1 || !url || !controller)
            return;
        // The offset is read once and applies to every folder of this run.
        const auto offset = sync->hhmmssValue();
        // The files the window lists are placed by the dates it shows, saved or not.
        const auto unsaved = GeotagCaptureTimes::unsaved(listedEditors(*controller));
        // The unsaved dates are gathered once from the whole list before this loop, and each
        // folder's task receives the same set.
        for (const auto& folder : selectedFolders(*controller)) {
            FolderImportGeotagTask::Settings settings(folder);
            settings.geotagFileURL = *url;
            settings.geoSyncString = offset;
            settings.ignoreMinorErrors = ignoresMinorErrors();
            settings.unsavedDates = unsaved;
            TaskManager::shared().addTask(std::make_shared<FolderImportGeotagTask>(std::move(settings)));
        }
    });
}

} // namespace

void EditorWindowController::setupGeotagActions() {
    // The window reference serves only until the panel is on screen; the handler, which runs
    // later, relies on the second argument, kept as a weak pointer.
    addAction("importGeotags:", [](Window& window, QObject*) { importGeotags(window, window.self()); });
    addAction("exportKMLGeotags:", [](Window& window, QObject*) {
        exportGeotags(window, window.self(), FolderExportGeotagTask::Format::kml);
    });
    addAction("exportGPXGeotags:", [](Window& window, QObject*) {
        exportGeotags(window, window.self(), FolderExportGeotagTask::Format::gpx);
    });
}
