/*
 * Reads whole files through one helper that returns an error number; the two public functions
 * differ in whether a failure becomes nullopt or an exception.
 */
#include "Platform/FileContents.hpp"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

/// The content, or the error number of the failed call.
int readInto(const std::filesystem::path& path, std::string& bytes) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return errno;
    char buffer[65536];
    for (;;) {
        // A read may give fewer bytes than asked for, so only a count of 0 ends the loop.
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(file);
            return error;
        }
        if (count == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(file);
    return 0;
}

} // namespace

std::optional<std::string> readFileContents(const std::filesystem::path& path) {
    std::string bytes;
    // Bytes read before a failure are dropped. An empty file is a success and gives an empty
    // string.
    if (readInto(path, bytes) != 0)
        return std::nullopt;
    return bytes;
}

std::string readFileContentsOrThrow(const std::filesystem::path& path, const std::string& what) {
    std::string bytes;
    if (const int error = readInto(path, bytes); error != 0)
        throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
    return bytes;
}

} // namespace platform
