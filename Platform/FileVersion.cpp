/*
 * Takes the stat fields that tell a replaced or rewritten file from the one seen before, for
 * comparison by equality.
 */
#include "Platform/FileVersion.hpp"

#include <sys/stat.h>

namespace platform {

std::optional<FileVersion> FileVersion::of(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, static_cast<std::uintmax_t>(info.st_size),
                       static_cast<std::int64_t>(info.st_mtim.tv_sec), static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace platform
