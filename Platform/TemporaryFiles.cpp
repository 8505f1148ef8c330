#include "Platform/TemporaryFiles.hpp"

#include "Platform/ASCIIText.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr const char* lockName = ".lock";

std::filesystem::path madeFolder;
pid_t madeBy = 0;

void removeFolderAtExit() {
    if (getpid() != madeBy)
        return; // a forked child leaves its parent's folder alone
    std::error_code ignored;
    std::filesystem::remove_all(madeFolder, ignored);
}

std::vector<char> buffer(const std::string& text) {
    std::vector<char> bytes(text.begin(), text.end());
    bytes.push_back('\0');
    return bytes;
}

std::vector<std::string> baseFolders() {
    std::vector<std::string> bases;
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir && *tmpdir == '/')
        bases.emplace_back(tmpdir);
    bases.emplace_back("/tmp");
    return bases;
}

bool isPrivateFolderName(const std::string& name) {
    static const std::string prefix = "lumora-";
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       ASCIIText::isAlphanumeric);
}

/// Removes the private folders of this user's earlier processes that ended without removing theirs (killed, or
/// crashed): a living process holds the lock of its folder. A folder without a lock file is left alone, and so is one
/// younger than a minute, since its process may not have locked it yet.
void sweepStaleFolders(const std::string& base) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(base, error), end; !error && it != end; it.increment(error)) {
        const auto path = it->path();
        if (!isPrivateFolderName(path.filename().string()) || path == madeFolder)
            continue;
        struct stat info {};
        if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid() ||
            (info.st_mode & 077) != 0 || std::time(nullptr) - info.st_mtime < 60)
            continue;
        const int fd = open((path / lockName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        close(fd);
    }
}

std::filesystem::path makeFolder() {
    int error = 0;
    for (const auto& base : baseFolders()) {
        auto name = buffer((std::filesystem::path(base) / "lumora-XXXXXX").string());
        if (mkdtemp(name.data())) {
            // Held until the process ends: tells later processes that this folder is in use.
            const auto lockFile = std::filesystem::path(name.data()) / lockName;
            const int lock = open(lockFile.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (lock >= 0)
                flock(lock, LOCK_EX | LOCK_NB);
            return name.data(); // mkdtemp makes it 0700
        }
        error = errno;
    }
    throw std::system_error(error, std::generic_category(), "cannot make a private temporary folder");
}

} // namespace

const std::filesystem::path& privateTemporaryFolder() {
    static std::once_flag once;
    std::call_once(once, [] {
        madeFolder = makeFolder();
        madeBy = getpid();
        std::atexit(removeFolderAtExit);
        for (const auto& base : baseFolders())
            sweepStaleFolders(base);
    });
    return madeFolder;
}

std::filesystem::path makeTemporaryFile(const std::string& prefix, const std::string& suffix) {
    if (prefix.find('/') != std::string::npos || suffix.find('/') != std::string::npos)
        throw std::invalid_argument("a temporary file name cannot hold a slash");
    auto name = buffer((privateTemporaryFolder() / (prefix + "XXXXXX" + suffix)).string());
    const int fd = mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary file");
    close(fd);
    return name.data();
}

} // namespace platform
