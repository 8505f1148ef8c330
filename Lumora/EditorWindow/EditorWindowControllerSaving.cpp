/*
 * Turns the editors of edited files into a save task and puts the questions that can hold it back.
 * Both save actions end in saveFiles, which commits the value being typed, keeps the edited
 * editors, refuses while editing tasks exist and queues the task once the asset question is
 * settled. The question about files changed since they were read comes back to saveFiles when the
 * user saves anyway. Answers may come late, so callbacks that need the controller hold it weakly
 * and do nothing, or pass on an empty list, once it is gone.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TaskSupport/SaveTagEditorsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Shared/Question.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/FileVersion.hpp"

#include <QMainWindow>

#include <algorithm>

// Saving the edited files, the questions asked before a save and before edited files leave the window, and the
// validation of the open and save actions.

namespace {

// An empty list counts as not edited, so an empty selection cannot be saved and
// confirmUnsavedFiles has nothing to ask about.
bool anyEdited(const MetadataFileList::Files& files) {
    return std::any_of(files.begin(), files.end(), [](const auto& file) { return file->editor()->isEdited(); });
}

// A two-button question of the window's: its keys are the prefix followed by the endings.
void ask(QWidget* window, const std::string& prefix, const char* confirmButton, const char* cancelButton,
         std::function<void(bool)> completion) {
    // With the prefix "ReplacePhotosWarning" and the ending "ContinueButton", the confirm button's
    // key is "ReplacePhotosWarningContinueButton". A new prefix therefore needs its two texts and
    // both buttons among the strings.
    askQuestion(TL(prefix + "MessageText"), TL(prefix + "InformativeText"), TL(prefix + confirmButton),
                TL(prefix + cancelButton), std::move(completion), window);
}

// The user's choices are read here, when the settings are built. For a save this is before the
// asset question, so a choice changed while that question is open does not reach this save.
SaveTagEditorsTask::Settings saveSettings(std::vector<std::shared_ptr<TagEditor>> editors) {
    SaveTagEditorsTask::Settings settings(std::move(editors));
    // Each comparison turns one value of a choice into a switch that is on; every other value of
    // that choice leaves it off. The digest choice is passed on as it is.
    settings.enableCorrection =
        UserDefaultsKeys::editionUserChoiceCorrections().read() == CorrectionsEditionUserChoice::fixInvalidOffsets;
    settings.forceIPTCUTF8 =
        UserDefaultsKeys::editionUserChoiceIPTCCharSet().read() == IPTCCharSetEditionUserChoice::utf8;
    settings.forceIPTCDigest = UserDefaultsKeys::editionUserChoiceIPTCDigest().read();
    settings.ignoreMinorErrors =
        UserDefaultsKeys::editionUserChoiceErrorsBehavior().read() == ErrorsBehaviorEditionUserChoice::ignore;
    return settings;
}

} // namespace

// One edited file in the selection is enough to pass the check. The unedited ones go along and are
// dropped in saveFiles.
void EditorWindowController::saveSelectedFiles() {
    if (canSaveSelectedFiles())
        saveFiles(metadataFileList_->selectedEditors());
}

void EditorWindowController::saveAllEditedFiles() {
    if (!hasEditedFiles())
        return;
    std::vector<std::shared_ptr<TagEditor>> editors;
    // The unedited files are handed over too, because saveFiles filters only after it has ended
    // editing. Filtering here would lose a file whose first edit is the value still being typed.
    for (const auto& file : metadataFileList_->files())
        editors.push_back(file->editor());
    saveFiles(editors);
}

void EditorWindowController::saveFiles(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    // A value being typed is committed first; without a window there is nothing to end.
    const bool ended = !mainWindow_ || endEditing(mainWindow_);
    // If editing cannot be ended, the save stops here, so files are not written without the value
    // the user is still typing.
    if (editors.empty() || !ended)
        return;
    std::vector<std::shared_ptr<TagEditor>> edited;
    // This must come after editing has ended, since committing the typed value can be what makes
    // an editor edited.
    std::copy_if(editors.begin(), editors.end(), std::back_inserter(edited),
                 [](const auto& editor) { return editor->isEdited(); });
    if (edited.empty())
        return;
    // The save is refused, not postponed: the edits stay in the editors and the user has to start
    // the save again.
    if (TaskManager::shared().hasEditingTasks()) {
        showCannotSaveWhileEditing();
        return;
    }
    auto settings = saveSettings(edited);
    // The callback owns its settings because the answer can arrive after this method has returned.
    // A refusal queues nothing and leaves the edits as they are.
    const auto queue = [settings = std::move(settings)](bool confirmed) {
        if (confirmed)
            TaskManager::shared().addTask(std::make_shared<SaveTagEditorsTask>(settings));
    };
    confirmPhotosAssets(edited, queue);
}

bool EditorWindowController::canSaveSelectedFiles() const {
    return sectionSupportsMetadataEditing(effectiveSection_) && anyEdited(metadataFileList_->selectedFiles());
}

// Looks at all listed files, where canSaveSelectedFiles looks at the selection alone. An edited
// file that is not selected enables only the action that saves all.
bool EditorWindowController::hasEditedFiles() const {
    return sectionSupportsMetadataEditing(effectiveSection_) && anyEdited(metadataFileList_->files());
}

void EditorWindowController::showCannotSaveWhileEditing() {
    showWindowAlert(Alert::Style::warning, TL("CannotSaveWhileEditingMessageText"),
                    TL("CannotSaveWhileEditingInformativeText"), TL("CannotSaveWhileEditingOKButton"));
}

// One answer covers the whole list: either all of these files are saved over, or all of them lose
// their edits and are read again.
void EditorWindowController::askAboutFilesChangedSinceRead(const std::vector<std::shared_ptr<TagEditor>>& editors) {
    if (editors.empty())
        return;
    // A single editor gives the message with its file name, three editors give the plural message
    // with the number 3. The name is taken from the first editor, which exists because the empty
    // list has already returned.
    const bool one = editors.size() == 1;
    const auto name = editors.front()->source().url().filename().string();
    askQuestion(
        one ? TL("FileChangedSinceReadMessageText", name) : TL("FilesChangedSinceReadMessageText", editors.size()),
        one ? TL("FileChangedSinceReadInformativeText") : TL("FilesChangedSinceReadInformativeText"),
        TL("FileChangedSinceReadSaveButton"),
        one ? TL("FileChangedSinceReadReadAgainButton") : TL("FilesChangedSinceReadReadAgainButton"),
        [weak = std::weak_ptr<EditorWindowController>(self()), editors](bool saveAnyway) {
            const auto controller = weak.lock();
            if (!controller)
                return;
            if (saveAnyway) {
                // The edits go over the file as it is now.
                for (const auto& editor : editors)
                    editor->setFileVersion(platform::FileVersion::of(editor->source().url()));
                // The versions are recorded before this call, so the save starts from the files as
                // they now are on disk. It runs through all of the checks in saveFiles again, the
                // asset question included.
                controller->saveFiles(editors);
                return;
            }
            // The restore of all streams is queued ahead of the request to read the files again,
            // so the dropped edits are dealt with first.
            TaskManager::shared().addTask(std::make_shared<EditionTask>(
                std::nullopt, [editors] { restoreValues(editors, TagStream::allCases()); }));
            controller->readFilesAgain(editors);
        },
        mainWindow_);
}

void EditorWindowController::confirmReplacingPhotos(std::function<void(bool)> completion) {
    ask(mainWindow_, "ReplacePhotosWarning", "ContinueButton", "CancelButton", std::move(completion));
}

void EditorWindowController::confirmPhotosAssets(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                                 std::function<void(bool)> completion) {
    // One asset among the editors is enough to ask about the whole list. Without any, the
    // completion runs at once, before this method returns, so callers must not count on a delay.
    if (std::any_of(editors.begin(), editors.end(), [](const auto& editor) { return editor->isAsset(); }))
        confirmReplacingPhotos(std::move(completion));
    else
        completion(true);
}

void EditorWindowController::confirmUnsavedFiles(const MetadataFileList::Files& files, UnsavedFilesAlert alert,
                                                 FilesConfirmation completion) {
    // The answer goes with the asked files that are still listed when it comes.
    const auto listed = [weak = std::weak_ptr<EditorWindowController>(self()), files] {
        const auto controller = weak.lock();
        return controller ? controller->stillListed(files) : MetadataFileList::Files();
    };
    // Without unsaved edits the answer is yes straight away, with the files that are still listed.
    if (!anyEdited(files)) {
        completion(true, listed());
        return;
    }
    const char* prefix = alert == UnsavedFilesAlert::removing       ? "RemovingUnsavedFiles"
                         : alert == UnsavedFilesAlert::transferring ? "TransferingUnsavedFiles"
                                                                    : "ExportingUnsavedFiles";
    // The confirm key ends in "RemoveButton" for all three prefixes, so exporting reads
    // "ExportingUnsavedFilesRemoveButton". The list is worked out when the answer comes, and the
    // completion is told of a refusal as well.
    ask(mainWindow_, prefix, "RemoveButton", "CancelButton",
        [listed, completion = std::move(completion)](bool confirmed) { completion(confirmed, listed()); });
}

// Opening files is always possible, whatever the selection. An action not named here gets the
// answer of validateFileSelectionAction.
std::optional<bool> EditorWindowController::validateFileAction(ValidatedItem& item) const {
    if (item.action == "openFilesFromFinder:" || item.action == "openFilesFromPhotos:")
        return true;
    if (item.action == "saveSelectedFiles:")
        return canSaveSelectedFiles();
    if (item.action == "saveAllEditedFiles:")
        return hasEditedFiles();
    return validateFileSelectionAction(item);
}
