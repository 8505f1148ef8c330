/*
 * Creates a locked temporary beside the target, takes the new contents and renames it over the
 * target, so that a reader opening the name finds either the old file or the new one. The
 * constructor leaves a descriptor with lock, owner and permissions set; write has to come before
 * commit, which gives that descriptor up. The lock also steers the sweep of leftovers, which
 * spares held files. The record of swept folders is shared by the whole process.
 */
#include "Platform/ReplacementFile.hpp"

#include "Platform/ASCIIText.hpp"
#include "Platform/BesideFileName.hpp"
#include "Platform/FileHold.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/FileReplacementSupport.hpp"
#include "Platform/WriteFully.hpp"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::string_view uniqueMark = "XXXXXX";
// Leaves room for the kind and the unique part within the 255 bytes of a file name.
constexpr std::size_t longestBase = 200;

// Whether this process has not yet swept the folder for temporaries of the kind; a folder with many files saved at
// once is read once, not once per file.
bool isFirstVisit(const std::filesystem::path& folder, std::string_view kind) {
    static std::mutex mutex;
    static std::set<std::pair<std::string, std::string>> visited;
    const std::lock_guard lock(mutex);
    // The emplace tells whether the pair was new, so the test and the marking are one step under
    // the lock and a single thread gets to sweep.
    return visited.emplace(std::filesystem::absolute(folder).lexically_normal().string(), std::string(kind)).second;
}

} // namespace

ReplacementFile::ReplacementFile(std::filesystem::path target, std::string_view kind, mode_t mode)
    : target_(std::move(target)) {
    const auto folder = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
    if (isFirstVisit(folder, kind))
        removeStaleTemporaries(folder, kind);
    const std::string pattern = (folder / ("." + cutAtCharacter(target_.filename().string(), longestBase) + "." +
                                           std::string(kind) + "-" + std::string(uniqueMark)))
                                    .string();
    // Between mkostemp and flock another process's sweep can find the file unlocked and delete it.
    // The lock therefore counts only while the name still leads to the opened file; otherwise a
    // new name is tried, and the eleventh failure throws.
    for (int attempt = 0; fd_ < 0; ++attempt) {
        // mkostemp overwrites the X characters in place, so each attempt needs a fresh copy of the
        // pattern.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        const int fd = mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            throwFileError(errno, "cannot create a temporary file next to", target_);
        if (flock(fd, LOCK_EX) == 0 && isOpenedAs(fd, name.data())) {
            fd_ = fd;
            temporary_ = name.data();
        } else {
            close(fd);
            if (attempt == 10)
                throwFileError(EAGAIN, "cannot keep a temporary file next to", target_);
        }
    }
    struct stat existing {};
    if (stat(target_.c_str(), &existing) == 0 && (existing.st_uid != geteuid() || existing.st_gid != getegid()))
        (void)!fchown(fd_, existing.st_uid, existing.st_gid); // where permitted; else the file becomes ours
    // Comes after fchown, which can clear the set-user-ID and set-group-ID bits. A throwing
    // constructor gets no destructor call, so this path unlinks and closes by itself, with errno
    // saved before those calls can change it.
    if (fchmod(fd_, mode & 07777) != 0) {
        const int error = errno;
        unlink(temporary_.c_str());
        close(std::exchange(fd_, -1));
        throwFileError(error, "cannot set the permissions of", temporary_);
    }
}

ReplacementFile::~ReplacementFile() {
    if (!committed_ && !temporary_.empty())
        unlink(temporary_.c_str());
    if (fd_ >= 0)
        close(fd_);
}

void ReplacementFile::write(std::string_view bytes) {
    if (!writeFully(fd_, bytes))
        throwFileError(errno, "cannot write", temporary_);
    if (fsync(fd_) != 0)
        throwFileError(errno, "cannot flush", temporary_);
}

void ReplacementFile::commit() {
    // The lock is held until the temporary has its final name.
    if (rename(temporary_.c_str(), target_.c_str()) != 0)
        throwFileError(errno, "cannot replace", target_);
    // Set as soon as the rename succeeds, so the destructor leaves the old name alone. After a
    // failed rename it stays false and the destructor removes the temporary.
    committed_ = true;
    close(std::exchange(fd_, -1));
    syncFolder(target_.has_parent_path() ? target_.parent_path() : std::filesystem::path("."));
}

bool ReplacementFile::isTemporaryName(const std::string& name, std::string_view kind) {
    const std::string infix = "." + std::string(kind) + "-";
    const std::size_t tail = infix.size() + uniqueMark.size();
    // For the kind "save" the tail is 6 + 6 = 12 characters, and the dot and at least one
    // character of base name make 14, as in ".a.save-Ab12Cd".
    if (name.size() < 2 + tail || name.front() != '.')
        return false;
    if (name.compare(name.size() - tail, infix.size(), infix) != 0)
        return false;
    for (std::size_t index = name.size() - uniqueMark.size(); index < name.size(); ++index)
        if (!ASCIIText::isAlphanumeric(name[index]))
            return false;
    return true;
}

int ReplacementFile::removeStaleTemporaries(const std::filesystem::path& folder, std::string_view kind) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, std::filesystem::directory_options::skip_permission_denied,
                                                error);
    int removed = 0;
    // A folder that cannot be opened or read further ends the loop without an exception, and the
    // count so far is returned.
    for (const auto end = std::filesystem::directory_iterator(); !error && entries != end; entries.increment(error))
        if (isTemporaryName(entries->path().filename().string(), kind) && FileHold::removeIfUnheld(entries->path()))
            ++removed;
    return removed;
}

} // namespace platform
