/*
 * Shows the file list's sheets and applies their answers. Each sheet is filled with current values
 * before it is presented, and its values are taken over only for response 1, so any other answer
 * changes nothing. The filter and sort sheets start from the last stored choice and store the new
 * one, while the folder sheet reads and writes the folder's editor directly.
 */
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/FileBrowser/FileBrowserDefaultsKeys.hpp"
#include "Lumora/FileBrowser/FileFilterOptionsWindowController.hpp"
#include "Lumora/FileBrowser/FolderSettingsWindowController.hpp"
#include "Lumora/TagInspector/FileSortOptionsWindowController.hpp"

// The sheets of the file list: select files by a filter, sort them by a tag, and the reading settings of a folder
// item. Each sheet is made anew, its setters before its window loads.

void EditorWindowController::presentSheet(const std::shared_ptr<WindowController>& sheet,
                                          std::function<void(EditorWindowController&, int)> completion) {
    if (!sheet || !mainWindow())
        return;
    // The window is held weakly, so an open sheet does not prolong its life; if the window is gone
    // when the answer comes, the completion is not called.
    beginSheet(sheet, [weak = std::weak_ptr<EditorWindowController>(self()),
                       completion = std::move(completion)](int response) {
        if (const auto controller = weak.lock())
            completion(*controller, response);
    });
}

void EditorWindowController::showFileSelectPanel() {
    if (metadataFileList_->files().empty())
        return;
    auto sheet = std::make_shared<FileFilterOptionsWindowController>();
    sheet->setFileFilter(FileBrowserDefaultsKeys::lastFileSelection().read());
    // The completion captures the sheet because the chosen filter is read from it after this
    // method has returned.
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        FileBrowserDefaultsKeys::lastFileSelection().write(sheet->fileFilter());
        window.metadataFileList_->selectWithFilter(sheet->fileFilter());
        // The section may be missing, in which case the selection still changes and only focus and
        // scrolling are left out.
        if (EditorViewController* section = window.editorViewController()) {
            section->focusFiles();
            section->scrollToSelectedFiles();
        }
    });
}

void EditorWindowController::showFileSortPanel() {
    if (metadataFileList_->files().empty())
        return;
    auto sheet = std::make_shared<FileSortOptionsWindowController>();
    sheet->setFileSort(FileBrowserDefaultsKeys::lastFileSort().read());
    presentSheet(sheet, [sheet](EditorWindowController& window, int response) {
        if (response != 1)
            return;
        FileBrowserDefaultsKeys::lastFileSort().write(sheet->fileSort());
        window.metadataFileList_->sortFiles(sheet->fileSort());
        if (EditorViewController* section = window.editorViewController())
            section->focusFiles();
    });
}

void EditorWindowController::showFolderSettingsPanel() {
    const auto file = metadataFileList_->singleSelectedFile();
    // Null covers three cases at once: no single selection, an editor of another type, and a cast
    // that fails; the folder test then rules out ordinary files.
    const auto editor = file ? std::dynamic_pointer_cast<ETTagEditor>(file->editor()) : nullptr;
    if (!editor || !editor->isFolder())
        return;
    auto sheet = std::make_shared<FolderSettingsWindowController>();
    sheet->setRecurseSubfolders(editor->recurseSubfolders());
    sheet->setFilePathFilter(editor->filePathFilter());
    // The editor is captured too, so the answer goes to the folder the sheet was opened for, even
    // if the selection has changed meanwhile.
    presentSheet(sheet, [sheet, editor](EditorWindowController&, int response) {
        if (response != 1)
            return;
        editor->setRecurseSubfolders(sheet->recurseSubfolders());
        editor->setFilePathFilter(sheet->filePathFilter());
    });
}
