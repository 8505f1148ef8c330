/*
 * Swaps the process-wide photo library for one over the user's folder and remembers that folder in
 * the user defaults. current() reads the folder back from the shared library itself, so no second
 * copy of it can go stale. useAtLaunch() sends the command line's folder, or else the stored one,
 * through use(), which checks it first.
 */
#include "Lumora/Shared/PhotoLibraryFolder.hpp"

#include "Corvane/Kit/Sources/Helpers/ImageSourcePhotoItemDescriber.hpp"
#include "Lumora/Shared/DamagedRecordsQuestion.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Platform/FolderPhotoLibrary.hpp"
#include "Platform/MainQueue.hpp"

#include <memory>
#include <system_error>

std::optional<std::filesystem::path> PhotoLibraryFolder::current() {
    const auto library = std::dynamic_pointer_cast<platform::FolderPhotoLibrary>(platform::PhotoLibrary::shared());
    if (!library)
        return std::nullopt;
    return library->folder();
}

bool PhotoLibraryFolder::use(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error code, a folder that cannot be examined counts as no folder instead of
    // throwing.
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return false;
    auto absolute = std::filesystem::absolute(folder, error).lexically_normal();
    // A trailing separator leaves the last component empty: "/a/photos/" becomes "/a/photos", so
    // both spellings match the folder in use.
    if (!absolute.has_filename())
        absolute = absolute.parent_path();
    if (current() == absolute)
        return true;
    // A damaged library file is named to the user as soon as a look at the folder finds it.
    auto made = std::make_shared<std::weak_ptr<platform::FolderPhotoLibrary>>();
    // The callback is built before the library exists, so it holds a shared slot that is filled
    // right after. The slot is weak because a strong pointer would keep the library alive through
    // its own callback.
    auto library = std::make_shared<platform::FolderPhotoLibrary>(
        absolute, std::make_shared<const ImageSourcePhotoItemDescriber>(),
        [made](const platform::FolderPhotoLibrary::RecordsDamage&) {
            platform::MainQueue::async([made] { DamagedRecordsQuestion::ask(made->lock(), nullptr); });
        });
    *made = library;
    // Access is granted before the library is installed, so users of the shared one find it
    // authorized.
    for (const auto level : {platform::PhotoAccessLevel::addOnly, platform::PhotoAccessLevel::readWrite})
        library->setAuthorizationStatus(level, platform::PhotoAuthorizationStatus::authorized);
    platform::PhotoLibrary::installShared(std::move(library));
    UserDefaultsKeys::photoLibraryFolder().write(absolute.string());
    return true;
}

void PhotoLibraryFolder::useAtLaunch(const std::vector<std::string>& arguments) {
    // A named folder that use() refuses does not end the search: the stored one is tried next.
    if (const auto named = argument(arguments); named && use(*named))
        return;
    const auto stored = UserDefaultsKeys::photoLibraryFolder().read();
    if (!stored.empty())
        use(stored);
}

std::optional<std::filesystem::path> PhotoLibraryFolder::argument(const std::vector<std::string>& arguments) {
    // Starts after the program name and stops one short of the end, so an option given last,
    // without a value, is ignored.
    for (std::size_t index = 1; index + 1 < arguments.size(); ++index) {
        if (arguments[index] == "--")
            return std::nullopt;
        if (arguments[index] == option)
            return std::filesystem::absolute(arguments[index + 1]);
    }
    return std::nullopt;
}
