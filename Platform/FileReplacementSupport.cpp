#include "Platform/FileReplacementSupport.hpp"

#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {

void throwFileError(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // best effort: the rename itself has happened
        close(fd);
    }
}

} // namespace platform
