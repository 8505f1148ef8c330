/*
 * Holds the steps shared by writers that replace a file by rename: choosing its permission bits,
 * flushing the folder and throwing errno values.
 */
#include "Platform/FileReplacementSupport.hpp"

#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

void throwFileError(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

mode_t processUmask() {
    // umask() can only be read by setting it, which would widen the files other threads create meanwhile.
    constexpr std::string_view key = "Umask:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) != 0)
            continue;
        const auto digits = line.find_first_not_of(" \t", key.size());
        unsigned mask = 0;
        // The digits are octal: "0022" is read as 022, so replacementMode gives a new file 0666 &
        // ~022 = 0644.
        if (digits != std::string::npos &&
            std::from_chars(line.data() + digits, line.data() + line.size(), mask, 8).ec == std::errc())
            return static_cast<mode_t>(mask & 0777);
        break;
    }
    return 077;
}

mode_t replacementMode(const std::filesystem::path& path) {
    struct stat existing {};
    // stat follows a symbolic link, so the bits are those of its target; 07777 keeps the
    // set-user-ID, set-group-ID and sticky bits too.
    if (stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0666 & ~processUmask();
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // best effort: the rename itself has happened
        close(fd);
    }
}

} // namespace platform
