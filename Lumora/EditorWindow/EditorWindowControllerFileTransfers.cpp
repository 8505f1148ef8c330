/*
 * Hands the selected files over to another application, after asking about unsaved changes. Both
 * actions drop folder items, pass the rest to the confirmation and continue in its callback with
 * the files it hands back. The export ends in a queued task, while the transfer opens the files
 * directly and then takes them off the list.
 */
#include "Corvane/Kit/Sources/TaskSupport/FileExportToPhotosTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"

#include <algorithm>

// Handing the selected files to other applications: the Photos library and the Wrenlow renamer. Both take files
// only, as they are stored; folder items stay out.

namespace {

// Keeps the selection's order and may return an empty list, which callers have to expect when only
// folders are selected.
MetadataFileList::Files fileItems(const MetadataFileList& list) {
    MetadataFileList::Files files;
    for (const auto& file : list.selectedFiles())
        if (!file->isFolderReference())
            files.push_back(file);
    return files;
}

std::vector<std::filesystem::path> urlsOf(const MetadataFileList::Files& files) {
    std::vector<std::filesystem::path> urls;
    std::transform(files.begin(), files.end(), std::back_inserter(urls), [](const auto& file) { return file->url(); });
    return urls;
}

} // namespace

void EditorWindowController::exportFilesToPhotosApp() {
    const auto files = fileItems(*metadataFileList_);
    if (files.empty())
        return;
    // The callback uses the files it is given, not the ones captured earlier, and an empty list
    // queues no task.
    confirmUnsavedFiles(files, UnsavedFilesAlert::exporting, [](bool confirmed, const MetadataFileList::Files& still) {
        if (confirmed && !still.empty())
            TaskManager::shared().addTask(
                std::make_shared<FileExportToPhotosTask>(FileExportToPhotosTask::Settings(urlsOf(still))));
    });
}

void EditorWindowController::transferFilesToWrenlow() {
    if (!hasSelectedFileItems())
        return;
    // The application is looked up before the question about unsaved files, so the user is not
    // asked to decide about a transfer that cannot happen.
    const auto application = wrenlowApplicationURL();
    if (!application) {
        showCannotFindWrenlowAlert();
        return;
    }
    const auto files = fileItems(*metadataFileList_);
    confirmUnsavedFiles(files, UnsavedFilesAlert::transferring,
                        [weak = std::weak_ptr<EditorWindowController>(self()),
                         application = *application](bool confirmed, const MetadataFileList::Files& still) {
                            // The window is locked for the length of the callback, since it is
                            // needed to open the files.
                            const auto controller = weak.lock();
                            if (!confirmed || !controller || still.empty())
                                return;
                            controller->openInWrenlow(urlsOf(still), application,
                                                      [weak, still](const std::optional<std::string>& error) {
                                                          // Files leave the list only when no error is
                                                          // reported. The window is locked afresh because this
                                                          // second callback can come later still; if it is
                                                          // gone, there is no list to update.
                                                          if (const auto shown = weak.lock(); shown && !error)
                                                              shown->metadataFileList_->removeFiles(still);
                                                      });
                        });
}
