/*
 * Clears folders in three passes over one listing of their paths: save locks, then the copies the
 * tool recorded, then files known by their names. Each pass tests a lock or a hold before it
 * removes, which keeps it off the files of a running save. `foldersOf` may give a folder several
 * times, as `removeIn` drops the repeats.
 */
#include "Corvane/Kit/Sources/TaskSupport/SaveLeftovers.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETToolCopy.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Platform/FileHold.hpp"
#include "Platform/FileSaveLock.hpp"
#include "Platform/ReplacementFile.hpp"

#include <set>
#include <system_error>

int SaveLeftovers::removeStoppedSave(const std::filesystem::path& lockFile) {
    const auto file = platform::FileSaveLock::lockedFile(lockFile);
    // A lock that names no file, or a file whose own lock would have another path, does not lead
    // to that file's copies: at most the lock file itself goes, if nobody holds it.
    if (!file || platform::FileSaveLock::lockURL(*file) != lockFile)
        return platform::FileHold::removeIfUnheld(lockFile) ? 1 : 0;
    // The lock lives until the return, so the copies are removed while it is held. Any state but
    // that of a stopped save leaves them alone.
    const platform::FileSaveLock lock(*file);
    if (lock.state() != platform::FileSaveLock::State::takenFromStoppedSave)
        return 0;
    ETFileReplacement::removeStoppedSaveCopies(*file);
    return 1;
}

int SaveLeftovers::removeIn(const std::vector<std::filesystem::path>& folders) {
    std::set<std::filesystem::path> visited;
    int removed = 0;
    for (const auto& folder : folders) {
        std::error_code error;
        // The canonical path makes a folder and a symbolic link to it count once. A folder that
        // does not exist gives an error and is skipped.
        const auto real = std::filesystem::canonical(folder, error);
        if (error || !visited.insert(real).second)
            continue;
        std::filesystem::directory_iterator entries(real, std::filesystem::directory_options::skip_permission_denied,
                                                    error);
        // The paths are collected before anything is removed, because a directory iterator need
        // not reflect changes made while it runs. An error ends the listing but keeps the paths
        // found so far.
        std::vector<std::filesystem::path> paths;
        for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error))
            paths.push_back(entries->path());
        // A stopped save's lock names its file: what it left of that file goes first, its kept original back to
        // the file's name when the file is gone.
        for (const auto& path : paths)
            if (platform::FileSaveLock::isLockName(path.filename().string()))
                removed += removeStoppedSave(path);
        // What a tool of ours that was stopped recorded of its copies, in a job that held no lock too; not while a
        // running save has the file.
        for (const auto& path : paths)
            if (const auto file = ETToolCopy::recordedFile(path)) {
                const platform::FileSaveLock lock(*file);
                if (lock.state() != platform::FileSaveLock::State::heldElsewhere && ETToolCopy::removeLeftover(*file))
                    ++removed;
            }
        // An earlier pass may already have taken a path of this listing; the count rises only for
        // what is removed here.
        for (const auto& path : paths) {
            const auto name = path.filename().string();
            if ((ETOriginalFiles::isKeptName(name) ||
                 platform::ReplacementFile::isTemporaryName(name, CGTagStorageWriter::temporaryKind)) &&
                platform::FileHold::removeIfUnheld(path))
                ++removed;
        }
    }
    return removed;
}

std::vector<std::filesystem::path> SaveLeftovers::foldersOf(const std::vector<std::filesystem::path>& urls) {
    std::vector<std::filesystem::path> folders;
    for (const auto& url : urls) {
        std::error_code error;
        // A path that does not exist counts as a file and gives its parent. `absolute` is needed
        // for a bare name: "a.jpg" has an empty parent, but in "/work" it becomes "/work/a.jpg"
        // and gives "/work".
        if (std::filesystem::is_directory(url, error))
            folders.push_back(url);
        else
            folders.push_back(std::filesystem::absolute(url, error).parent_path());
    }
    return folders;
}
