/*
 * Writes the new content to a hidden temporary file beside the target, then renames it into place.
 * Staying in one folder keeps both names on one file system, which rename needs. A failure up to
 * and including the rename removes the temporary file and is thrown on.
 */
#include "Platform/AtomicFile.hpp"

#include "Platform/FileReplacementSupport.hpp"
#include "Platform/WriteFully.hpp"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

void writeAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    if (!writeFully(fd, bytes))
        throwFileError(errno, "cannot write", path);
}

} // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode,
                         AtomicFlush flush) {
    const auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The mask drops the file type bits, so a full st_mode may be passed: 0100644 becomes 0644.
    const mode_t permissions = mode ? *mode & 07777 : replacementMode(path);
    const std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        throwFileError(errno, "cannot create a temporary file next to", path);
    const std::filesystem::path temporary(name.data());
    try {
        // mkostemp creates the file for its owner alone, so the permissions are set explicitly.
        if (fchmod(fd, permissions) != 0)
            throwFileError(errno, "cannot set the permissions of", temporary);
        writeAll(fd, bytes, temporary);
        if (flush == AtomicFlush::toDisk && fsync(fd) != 0)
            throwFileError(errno, "cannot flush", temporary);
        // The descriptor is cleared before the result is checked, so the handler below cannot
        // close it twice.
        const int closed = close(std::exchange(fd, -1));
        if (closed != 0)
            throwFileError(errno, "cannot close", temporary);
        if (rename(temporary.c_str(), path.c_str()) != 0)
            throwFileError(errno, "cannot replace", path);
    } catch (...) {
        if (fd >= 0)
            close(fd);
        unlink(temporary.c_str());
        throw;
    }
    // The rename is a change of the folder, so it survives a crash only once the folder is flushed
    // too.
    if (flush == AtomicFlush::toDisk)
        syncFolder(folder);
}

} // namespace platform
