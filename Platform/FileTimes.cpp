/*
 * Reads a file's times with stat and puts them on another path with utimensat.
 */
#include "Platform/FileTimes.hpp"

#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

std::optional<FileTimes> FileTimes::of(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileTimes{info.st_atim, info.st_mtim};
}

bool FileTimes::applyTo(const std::filesystem::path& path) const {
    // utimensat takes the access time first, the modification time second.
    const struct timespec times[2] = {accessed, modified};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

bool FileTimes::applyAccessTo(const std::filesystem::path& path) const {
    // UTIME_OMIT leaves the modification time untouched.
    const struct timespec times[2] = {accessed, {0, UTIME_OMIT}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

} // namespace platform
