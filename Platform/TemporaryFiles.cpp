#include "Platform/TemporaryFiles.hpp"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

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

std::filesystem::path makeFolder() {
    std::vector<std::string> bases;
    if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir && *tmpdir == '/')
        bases.emplace_back(tmpdir);
    bases.emplace_back("/tmp");
    int error = 0;
    for (const auto& base : bases) {
        auto name = buffer((std::filesystem::path(base) / "lumora-XXXXXX").string());
        if (mkdtemp(name.data()))
            return name.data(); // mkdtemp makes it 0700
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
