/*
 * Collects the editors of the selected files, packs them with the user's choices into clean, sync
 * or delete tasks and hands those to the shared TaskManager. Cleaning and syncing pass through
 * showImmediateActionAlert, whose callback filters the captured files with stillListed before it
 * queues anything. Where a sheet comes first, its accepted choice is stored before the alert
 * appears, so it is remembered even if the alert is cancelled. Removing the movie atom skips the
 * alert, and the catalogue sheet performs its own edition on the editors captured when it opened.
 */
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/CleanTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/DeleteItunMoviTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SyncTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditionErrorsBehavior.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Shared/DownloadInfoSheet.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserChoices.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagStreamsPickerWindowController.hpp"
#include "Lumora/ValueEditors/TagValueSyncWindowController.hpp"

#include <QMainWindow>

#include <algorithm>

// The tag actions that change the files themselves as soon as their task runs: deleting metadata blocks, copying
// values within the files of folders (both asked first), removing the movie information atom; and the online
// catalogue sheet. What is asked about acts on the files captured when the question was put that are still listed.

namespace {

// Keeps only one kind: with folders false, a selection of two files and a folder gives the two
// files' editors, in list order.
std::vector<std::shared_ptr<TagEditor>> editorsOf(const MetadataFileList::Files& files, bool folders) {
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : files)
        if (file->isFolderReference() == folders)
            editors.push_back(file->editor());
    return editors;
}

// Keeps files and folders alike; queueSyncTagValuesTask picks out the folders itself.
std::vector<std::shared_ptr<TagEditor>> editorsOf(const MetadataFileList::Files& files) {
    std::vector<std::shared_ptr<TagEditor>> editors;
    for (const auto& file : files)
        editors.push_back(file->editor());
    return editors;
}

} // namespace

// Without a window the question cannot be put, and the action is then not run at all.
void EditorWindowController::showImmediateActionAlert(std::function<void()> action) {
    if (!mainWindow_)
        return;
    auto alert = Alert::make();
    alert->messageText = TL("ImmediateActionAlertMessageText");
    alert->informativeText = TL("ImmediateActionAlertInformativeText");
    // The order of the two buttons matters: the answer is compared with the first button's
    // response, so adding Cancel first would make it run the action.
    alert->addButton(TL("ImmediateActionAlertOKButton"));
    alert->addButton(TL("ImmediateActionAlertCancelButton"));
    alert->safeBeginSheetModal(mainWindow_, [action = std::move(action)](int response) {
        if (response == Alert::firstButtonResponse)
            action();
    });
}

void EditorWindowController::queueCleanTagValuesTask(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                                     const std::vector<TagStream>& streams) {
    // The list can be empty even though files were selected, when all of them left the window
    // while the alert was open.
    if (editors.empty())
        return;
    CleanTagValuesTask::Settings settings(editors);
    settings.streams = streams;
    settings.ignoreMinorErrors = ignoresMinorErrors();
    settings.enableCorrection =
        UserDefaultsKeys::editionUserChoiceCorrections().read() == CorrectionsEditionUserChoice::fixInvalidOffsets;
    TaskManager::shared().addTask(std::make_shared<CleanTagValuesTask>(std::move(settings)));
}

void EditorWindowController::queueSyncTagValuesTask(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                                    const std::vector<TagSyncPair>& tagCopies) {
    std::vector<std::shared_ptr<TagEditor>> folders;
    // The selection may mix files and folders, as canSyncFolderTags only asks that it contains a
    // folder. With three pictures and one folder selected, the task gets one editor.
    std::copy_if(editors.begin(), editors.end(), std::back_inserter(folders),
                 [](const auto& editor) { return editor->isFolder(); });
    if (folders.empty())
        return;
    SyncTagValuesTask::Settings settings(std::move(folders));
    settings.ignoreMinorErrors = ignoresMinorErrors();
    settings.tagCopies = tagCopies;
    TaskManager::shared().addTask(std::make_shared<SyncTagValuesTask>(std::move(settings)));
}

namespace {

// Asks, then deletes the streams from those of the files that are still listed.
void confirmCleaning(EditorWindowController& window, MetadataFileList::Files files, std::vector<TagStream> streams) {
    // The callback holds the controller weakly, so an open alert does not keep a closed window's
    // controller alive. shared_from_this needs the controller to be owned by a shared pointer;
    // otherwise it throws.
    window.showImmediateActionAlert([weak = std::weak_ptr<EditorWindowController>(
                                         std::static_pointer_cast<EditorWindowController>(window.shared_from_this())),
                                     files = std::move(files), streams = std::move(streams)] {
        // The filter runs when the user confirms, not when the files are captured, so a file
        // removed in between is left untouched.
        if (const auto controller = weak.lock())
            controller->queueCleanTagValuesTask(editorsOf(controller->stillListed(files)), streams);
    });
}

} // namespace

// The selection is taken before the alert opens. Selecting other files while it is open does not
// change what is deleted.
void EditorWindowController::deleteStreamBlocks(const std::vector<TagStream>& streams) {
    if (canEditSelectedFiles())
        confirmCleaning(*this, metadataFileList_->selectedFiles(), streams);
}

void EditorWindowController::deleteChosenStreamBlock() {
    if (!canEditSelectedFiles())
        return;
    auto picker = std::make_shared<TagStreamsPickerWindowController>();
    picker->setSelectedTagStreams(UserDefaultsKeys::deleteBlocksChosenStreams().read());
    picker->setInstructions(TL("SelectSeveralTagStreamsPickerTitle"));
    // The callback captures the picker to keep it alive and to read its choice once it closes. A
    // response other than 1 leaves the stored choice as it was.
    presentSheet(picker, [picker](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        const auto& chosen = picker->selectedTagStreams();
        // An empty choice is stored too, so the picker next opens with nothing selected, but it
        // brings up no alert.
        UserDefaultsKeys::deleteBlocksChosenStreams().write(chosen);
        // The selection is read when the picker is accepted, not when it was opened.
        if (!chosen.empty())
            confirmCleaning(window, window.metadataFileList_->selectedFiles(), chosen);
    });
}

void EditorWindowController::showSyncFolderTagsPanel() {
    if (!canSyncFolderTags())
        return;
    auto sheet = std::make_shared<TagValueSyncWindowController>();
    sheet->setTagCopies(UserDefaultsKeys::lastTagCopies().read());
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        const auto tagCopies = sheet->tagCopies();
        UserDefaultsKeys::lastTagCopies().write(tagCopies);
        // The files and the copies are captured as the sheet is accepted; the alert then decides
        // whether they are used. The controller is held weakly, as in confirmCleaning.
        window.showImmediateActionAlert([weak = std::weak_ptr<EditorWindowController>(window.self()),
                                         files = window.metadataFileList_->selectedFiles(), tagCopies] {
            if (const auto controller = weak.lock())
                controller->queueSyncTagValuesTask(editorsOf(controller->stillListed(files)), tagCopies);
        });
    });
}

void EditorWindowController::deleteItunMoviPlist() {
    if (!canDeleteItunMoviPlist())
        return;
    // Folders are left out here because canDeleteItunMoviPlist is satisfied by one file in a mixed
    // selection.
    auto editors = editorsOf(metadataFileList_->selectedFiles(), false);
    if (editors.empty())
        return;
    DeleteItunMoviTask::Settings settings(std::move(editors));
    settings.ignoreMinorErrors = ignoresMinorErrors();
    TaskManager::shared().addTask(std::make_shared<DeleteItunMoviTask>(std::move(settings)));
}

void EditorWindowController::hideWithoutMovies(ValidatedItem& item) {
    // The flag is set both ways, so an item hidden earlier shows again once movies are supported.
    item.hidden = !supportsKind(MediaKind::movie);
}

// Hiding and enabling are separate: where movies are supported but no file is selected, the item
// stays visible and is disabled.
std::optional<bool> EditorWindowController::validateDownloadVideoInfo(ValidatedItem& item) const {
    hideWithoutMovies(item);
    return canEditSelectedFiles() && DownloadInfoSheet::isRegistered();
}

void EditorWindowController::downloadVideoInfo() {
    if (!canEditSelectedFiles())
        return;
    auto sheet = DownloadInfoSheet::make();
    if (!sheet)
        return;
    // The editors are captured once, so the initial search title and the edition concern the same
    // files even if the selection changes while the sheet is open.
    const auto editors = metadataFileList_->selectedEditors();
    sheet->forceLoadIfNeeded();
    sheet->setupInitialSearchTitle(editors);
    presentSheet(sheet, [sheet, editors](EditorWindowController&, int response) {
        if (response == 1)
            sheet->performEdition(editors);
    });
}
