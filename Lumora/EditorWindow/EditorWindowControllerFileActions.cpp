/*
 * Carries out the commands on the window's file list and decides which of them are enabled.
 * Commands are registered by name and lead to methods that repeat their own checks, so a direct
 * call with nothing to act on does nothing. Selection, sorting and removal go to the shared file
 * list, while re-reading and restoring are queued as tasks on the task manager. Removal first asks
 * about unsaved files and finishes in a callback, which holds the list weakly because it may be
 * gone by then.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/MetadataFileListSort.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Tagwright/Kit/Generated/StreamItems/FileItems.hpp"

#include <QMainWindow>

#include <algorithm>
#include <set>
#include <system_error>

// The actions on the window's file list as a whole: moving and changing the selection, sorting, inspecting in the
// raw section, revealing, re-reading, restoring and removing files, and the validation of them all.

namespace {

// At most this many files are inspected at once.
constexpr std::size_t inspectionLimit = 20;

bool isFile(const MetadataFile& file) {
    return !file.isFolderReference();
}

} // namespace

// The result has three states: true or false for an action decided here, and no value for one this
// method does not know, so the caller can tell a disabled action from one to be decided elsewhere.
std::optional<bool> EditorWindowController::validateFileSelectionAction(const ValidatedItem& item) const {
    const MetadataFileList& list = *metadataFileList_;
    const auto& action = item.action;
    const bool editing = sectionSupportsMetadataEditing(effectiveSection_);
    // These depend on the section as well as on the selection, matching the guards in the methods
    // that carry them out.
    if (action == "reloadSelectedFiles:" || action == "restoreSelectedFiles:" || action == "inspectSelectedFiles:")
        return editing && !list.isFileSelectionEmpty();
    if (action == "removeSelectedFiles:" || action == "revealSelectedFilesInFinder:" || action == "deselectAllFiles:")
        return !list.isFileSelectionEmpty();
    // These act on the list as a whole, so one listed file is enough and the selection does not
    // matter.
    if (action == "removeAllFiles:" || action == "invertFileSelection:" ||
        action == "sortFilesUsingAscendingFilename:" || action == "sortFilesUsingDescendingFilename:" ||
        action == "sortFilesUsingAscendingPath:" || action == "sortFilesUsingDescendingPath:" ||
        action == "showFileSelectPanel:" || action == "showFileSortPanel:")
        return !list.files().empty();
    if (action == "selectPreviousFile:")
        return list.canSelectPreviousFile();
    if (action == "selectNextFile:")
        return list.canSelectNextFile();
    if (action == "selectAllFiles:")
        return list.canSelectAllFiles();
    // Leaving the raw section needs no selected file; being in that section is the whole
    // condition.
    if (action == "uninspectSelectedFiles:")
        return effectiveSection_ == EditorContentSection::raw;
    // A folder item must be the single selected item, since the settings sheet edits one folder's
    // values.
    if (action == "showFolderSettingsPanel:") {
        const auto single = list.singleSelectedFile();
        return single && single->isFolderReference();
    }
    if (action == "exportFilesToPhotosApp:")
        return hasSelectedFileItems();
    // Looked up each time: an edition installed or removed while the window is open counts at once.
    if (action == "transferFilesToWrenlow:")
        return hasSelectedFileItems() && wrenlowApplicationURL().has_value();
    // No value rather than false: returning false here would disable actions that this method
    // knows nothing about.
    return std::nullopt;
}

// The names must equal those tested in validateFileSelectionAction to the last character, colon
// included; a name that differs gets no answer there. The handlers receive the window as an
// argument and capture nothing, so registering them keeps no window alive.
void EditorWindowController::setupFileListActions() {
    using Window = EditorWindowController;
    addAction("invertFileSelection:", [](Window& window, QObject*) { window.invertFileSelection(); });
    addAction("removeAllFiles:", [](Window& window, QObject*) { window.removeAllFiles(); });
    // The flag means descending, so the ascending commands pass false.
    addAction("sortFilesUsingAscendingFilename:", [](Window& window, QObject*) { window.sortFilesByName(false); });
    addAction("sortFilesUsingDescendingFilename:", [](Window& window, QObject*) { window.sortFilesByName(true); });
    addAction("sortFilesUsingAscendingPath:", [](Window& window, QObject*) { window.sortFilesByPath(false); });
    addAction("sortFilesUsingDescendingPath:", [](Window& window, QObject*) { window.sortFilesByPath(true); });
    addAction("showFileSelectPanel:", [](Window& window, QObject*) { window.showFileSelectPanel(); });
    addAction("showFileSortPanel:", [](Window& window, QObject*) { window.showFileSortPanel(); });
    addAction("showFolderSettingsPanel:", [](Window& window, QObject*) { window.showFolderSettingsPanel(); });
    addAction("inspectSelectedFiles:", [](Window& window, QObject*) { window.inspectSelectedFiles(); });
    addAction("uninspectSelectedFiles:", [](Window& window, QObject*) { window.uninspectSelectedFiles(); });
    addAction("reloadSelectedFiles:", [](Window& window, QObject*) { window.reloadSelectedFiles(); });
    addAction("restoreSelectedFiles:", [](Window& window, QObject*) { window.restoreSelectedFiles(); });
    addAction("exportFilesToPhotosApp:", [](Window& window, QObject*) { window.exportFilesToPhotosApp(); });
    addAction("transferFilesToWrenlow:", [](Window& window, QObject*) { window.transferFilesToWrenlow(); });
}

// Selection.

void EditorWindowController::selectPreviousFile() {
    // The test is made again here because the method can be called without validation having run;
    // when no such step is possible the selection stays as it is.
    if (metadataFileList_->canSelectPreviousFile())
        metadataFileList_->selectPreviousFile();
}

void EditorWindowController::selectNextFile() {
    if (metadataFileList_->canSelectNextFile())
        metadataFileList_->selectNextFile();
}

void EditorWindowController::selectAllFiles() {
    if (metadataFileList_->canSelectAllFiles())
        metadataFileList_->selectAllFiles();
}

void EditorWindowController::deselectAllFiles() {
    if (metadataFileList_->canDeselectAllFiles())
        metadataFileList_->deselectAllFiles();
}

void EditorWindowController::invertFileSelection() {
    if (metadataFileList_->canInvertFileSelection())
        metadataFileList_->invertFileSelection();
}

// Sorting.

namespace {

// Name and path sorting share this helper and differ only in the tag passed in. The tag's name
// becomes the sort key, and an empty list is left alone.
void sortFiles(MetadataFileList& list, const TagItem& item, bool descending) {
    if (list.files().empty())
        return;
    using Order = MetadataFileListSort::SortOrder;
    list.sortFiles(MetadataFileListSort(item.name, descending ? Order::descending : Order::ascending));
}

} // namespace

void EditorWindowController::sortFilesByName(bool descending) {
    sortFiles(*metadataFileList_, TagItems::itemFileFileName(), descending);
}

void EditorWindowController::sortFilesByPath(bool descending) {
    sortFiles(*metadataFileList_, TagItems::itemFileFilePath(), descending);
}

// Inspection.

void EditorWindowController::inspectSelectedFiles() {
    if (!sectionSupportsMetadataEditing(effectiveSection_) || metadataFileList_->isFileSelectionEmpty() || !mainWindow_)
        return;
    // The limit is inclusive: 20 selected files open the raw section, while 21 bring up the alert
    // and leave the section unchanged.
    if (metadataFileList_->selection().size() <= inspectionLimit) {
        setSection(EditorContentSection::raw);
        return;
    }
    showWindowAlert(Alert::Style::warning, TL("EditorInspectIsLimitedTo20FilesMessageText"),
                    TL("EditorInspectIsLimitedTo20FilesInformativeText"),
                    TL("EditorInspectIsLimitedTo20FilesOKButton"));
}

void EditorWindowController::uninspectSelectedFiles() {
    // Goes back to the preferred section, and only from the raw one, so a stray call elsewhere
    // does not switch sections.
    if (effectiveSection_ == EditorContentSection::raw)
        setSection(preferredSection_);
}

// Revealing, re-reading and restoring.

std::vector<std::filesystem::path> EditorWindowController::urlsOfFiles(const platform::IndexSet& indexes) const {
    std::vector<std::filesystem::path> urls;
    const auto& files = metadataFileList_->files();
    // Indexes past the end are dropped, so the paths keep the order of the indexes but may be
    // fewer; do not match the two by position.
    for (const std::size_t index : indexes)
        if (index < files.size())
            urls.push_back(files[index]->url());
    return urls;
}

void EditorWindowController::revealSelectedFilesInFinder() {
    if (!metadataFileList_->isFileSelectionEmpty())
        Workspace::shared().activateFileViewerSelecting(urlsOfFiles(metadataFileList_->selection()));
}

void EditorWindowController::reloadSelectedFiles() {
    // The editors are fetched once and used both for the empty test and for the reading, so both
    // see the same selection.
    const auto editors = metadataFileList_->selectedEditors();
    if (!sectionSupportsMetadataEditing(effectiveSection_) || editors.empty())
        return;
    readFilesAgain(editors);
}

// Takes the files a task reports as changed, finds those that are listed and has them read again.
// Files the task touched that are not in the list are ignored, and no task is queued when nothing
// matches.
void EditorWindowController::readChangedFilesAgain(const AbstractTask& task) {
    const auto changed = task.changedFiles();
    if (changed.empty())
        return;
    // Compared as the file system resolves them: a file may be listed through a link or a path with "..".
    std::set<std::filesystem::path> paths;
    // Resolving once into a set means each listed file needs a single lookup. The form taking an
    // error code does not throw, and a path whose last parts do not exist can still be resolved.
    // With b a plain folder, "/a/b/../c.jpg" and "/a/c.jpg" become the same entry.
    for (const auto& path : changed) {
        std::error_code error;
        paths.insert(std::filesystem::weakly_canonical(path, error));
    }
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : metadataFileList_->files()) {
        std::error_code error;
        // Folder items are left out even when their own path is among the changed ones; only file
        // items are read again.
        if (!file->editor()->isFolder() && paths.contains(std::filesystem::weakly_canonical(file->url(), error)))
            editors.push_back(file->editor());
    }
    if (!editors.empty())
        readFilesAgain(editors);
}

// Queues one import task for all the editors given and returns without waiting for it. The callers
// make sure that the list is not empty.
void EditorWindowController::readFilesAgain(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    std::vector<TagStorageSource> sources;
    // Sources are collected in the order of the editors, so position n in both lists means the
    // same file. Filter or reorder one and the other must follow.
    for (const auto& editor : editors)
        sources.push_back(editor->source());
    ImportTagEditorsTask::Settings settings(std::move(sources));
    // The user's choice is read for every run, so a change in the settings applies from the next
    // reading on.
    settings.ignoreMinorErrors =
        UserDefaultsKeys::editionUserChoiceErrorsBehavior().read() == ErrorsBehaviorEditionUserChoice::ignore;
    settings.sourceEditors = editors;
    TaskManager::shared().addTask(std::make_shared<ImportTagEditorsTask>(std::move(settings)));
}

void EditorWindowController::restoreSelectedFiles() {
    const auto editors = metadataFileList_->selectedEditors();
    if (!sectionSupportsMetadataEditing(effectiveSection_) || editors.empty())
        return;
    // The editors are captured by value: the task may run after this method has returned, and the
    // selection may have changed by then. It restores the files selected when the command was
    // given, over all tag streams.
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(std::nullopt, [editors] { restoreValues(editors, TagStream::allCases()); }));
}

// Removal.

MetadataFileList::Files EditorWindowController::stillListed(const MetadataFileList::Files& files) const {
    // Keeps the files of the argument that the list still holds, in the argument's order. For A,
    // B, C against a list of C, A the result is A, C. The entries themselves are compared, not
    // their paths.
    MetadataFileList::Files still;
    const auto& current = metadataFileList_->files();
    std::copy_if(files.begin(), files.end(), std::back_inserter(still),
                 [&](const auto& file) { return std::find(current.begin(), current.end(), file) != current.end(); });
    return still;
}

void EditorWindowController::removeSelectedFiles() {
    if (metadataFileList_->isFileSelectionEmpty())
        return;
    // The files asked about that are still listed: an import ending meanwhile selects its own files.
    confirmUnsavedFiles(metadataFileList_->selectedFiles(), UnsavedFilesAlert::removing,
                        [weak = std::weak_ptr<MetadataFileList>(metadataFileList_)](
                            bool confirmed, const MetadataFileList::Files& files) {
                            // Locking the list in the condition keeps it alive through the
                            // removal. A refusal, a list that is gone or no files left each end
                            // the action without a change.
                            if (const auto list = weak.lock(); confirmed && list && !files.empty())
                                list->removeFiles(files);
                        });
}

void EditorWindowController::removeAllFiles() {
    if (metadataFileList_->files().empty())
        return;
    // Nothing is removed before the answer arrives; a refusal leaves the list as it is.
    confirmUnsavedFiles(
        metadataFileList_->files(), UnsavedFilesAlert::removing,
        [weak = std::weak_ptr<MetadataFileList>(metadataFileList_)](bool confirmed, const MetadataFileList::Files&) {
            if (const auto list = weak.lock(); confirmed && list)
                list->removeAllFiles();
        });
}

// Hand-overs.

bool EditorWindowController::hasSelectedFileItems() const {
    // One file among selected folders is enough. An empty selection or one of folders only gives
    // false, which disables both hand-over commands.
    const auto files = metadataFileList_->selectedFiles();
    return std::any_of(files.begin(), files.end(), [](const auto& file) { return isFile(*file); });
}
