/*
 * Copies one file's content, then stamps the source's modification time on the copy.
 */
#include "Platform/FileCopy.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

void copyFileKeepingModificationTime(const std::filesystem::path& from, const std::filesystem::path& to,
                                     std::filesystem::copy_options options, std::error_code& error) {
    error.clear();
    struct stat status {};
    if (::stat(from.c_str(), &status) != 0) {
        error = std::error_code(errno, std::generic_category());
        return;
    }
    // With options that leave an existing target alone, copy_file returns false without an error;
    // the target then keeps its own time.
    if (!std::filesystem::copy_file(from, to, options, error) || error)
        return;
    // UTIME_OMIT leaves the copy's access time as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
    if (::utimensat(AT_FDCWD, to.c_str(), times, 0) != 0) {
        error = std::error_code(errno, std::generic_category());
        std::error_code ignored;
        std::filesystem::remove(to, ignored);
    }
}

} // namespace platform
