#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Workspace.hpp"

std::optional<bool> EditorWindowController::validateFileSelectionAction(const ValidatedItem& item) const {
    const MetadataFileList& list = *metadataFileList_;
    if (item.action == "selectPreviousFile:")
        return list.canSelectPreviousFile();
    if (item.action == "selectNextFile:")
        return list.canSelectNextFile();
    if (item.action == "selectAllFiles:")
        return list.canSelectAllFiles();
    if (item.action == "deselectAllFiles:")
        return list.canDeselectAllFiles();
    if (item.action == "removeSelectedFiles:" || item.action == "revealSelectedFilesInFinder:")
        return !list.isFileSelectionEmpty();
    return std::nullopt;
}

void EditorWindowController::selectPreviousFile() {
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

void EditorWindowController::removeSelectedFiles() {
    if (metadataFileList_->isFileSelectionEmpty())
        return;
    confirmUnsavedFiles(
        metadataFileList_->selectedFiles(), UnsavedFilesAlert::removing,
        [weak = std::weak_ptr<MetadataFileList>(metadataFileList_)](bool confirmed, const MetadataFileList::Files&) {
            // The selection at the answer's moment: imports may have changed it meanwhile.
            if (const auto list = weak.lock(); confirmed && list && !list->isFileSelectionEmpty())
                list->removeFiles(list->selection());
        });
}

void EditorWindowController::revealSelectedFilesInFinder() {
    std::vector<std::filesystem::path> urls;
    for (const auto& file : metadataFileList_->selectedFiles())
        urls.push_back(file->url());
    if (!urls.empty())
        Workspace::shared().activateFileViewerSelecting(urls);
}
