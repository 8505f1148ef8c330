/*
 * Hands the given files to the photo library in a single change and waits for it. Folders are
 * dropped first, and when nothing is left the run ends before the library is asked for access.
 */
#include "Corvane/Kit/Sources/TaskSupport/FileExportToPhotosTask.hpp"

#include "Corvane/Kit/Sources/Helpers/PhotoAssetChangeRequest+Core.hpp"
#include "Corvane/Kit/Sources/Helpers/PhotoLibrary+Core.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

std::string FileExportToPhotosTask::title() const {
    return TL("ExportFilesToPhotosTask");
}

void FileExportToPhotosTask::internProcess() {
    std::vector<std::filesystem::path> files;
    for (const auto& url : settings_.urls) {
        // Folders are told by the file system, whatever their name.
        std::error_code error;
        // A path that can't be examined counts as no folder and stays in the list, so it is not
        // dropped silently here.
        if (!std::filesystem::is_directory(url, error))
            files.push_back(url);
    }
    if (files.empty())
        return;
    const auto library = platform::PhotoLibrary::shared();
    if (!mayAccessPhotoLibrary(*library, platform::PhotoAccessLevel::addOnly))
        throw ProcessError::unauthorizedAccess();
    performChangesAndWait(*library, files, [](platform::PhotoLibraryChange& change, const std::filesystem::path& url) {
        creationRequestForAssetFromURL(change, url);
    });
    setProgress(1.0);
}
