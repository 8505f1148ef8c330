/*
 * Opens a file once, checks it through that descriptor, and either reports the problem or reads
 * the content. Checking the descriptor instead of the path means the file that was measured is the
 * file that is read, even if the path is replaced in between.
 */
#include "Glimmer/QuickLook/InputFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// An open descriptor of the file, closed on destruction; -1 when it could not be opened.
class Descriptor {
public:
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer, O_NOCTTY keeps a
    // terminal from becoming the process's controlling one, and O_CLOEXEC keeps the descriptor out
    // of programs started later.
    explicit Descriptor(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return fd_; }

private:
    int fd_;
};

// Fills `status` as it checks, and `read` then takes the size from it. A file of exactly
// `maxBytes` still passes.
std::optional<InputFile::Problem> problemOf(const Descriptor& file, struct stat& status) {
    if (file.fd() < 0 || fstat(file.fd(), &status) != 0)
        return InputFile::Problem::unreadable;
    if (!S_ISREG(status.st_mode))
        return InputFile::Problem::notRegularFile;
    if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > InputFile::maxBytes)
        return InputFile::Problem::tooLarge;
    return std::nullopt;
}

} // namespace

std::optional<InputFile::Problem> InputFile::check(const std::filesystem::path& path) {
    const Descriptor file(path);
    struct stat status {};
    return problemOf(file, status);
}

std::optional<std::string> InputFile::read(const std::filesystem::path& path) {
    const Descriptor file(path);
    struct stat status {};
    if (problemOf(file, status))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    char spare = 0;
    for (;;) {
        // One byte past the expected end tells a file that grew since it was measured.
        char* target = filled < bytes.size() ? bytes.data() + filled : &spare;
        // With a 10-byte file, once 10 bytes are in, one more is asked for into `spare`: getting 0
        // means the end, getting 1 means the file grew and the read is given up.
        const std::size_t wanted = filled < bytes.size() ? bytes.size() - filled : 1;
        const ssize_t got = ::read(file.fd(), target, wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (filled >= bytes.size())
            return std::nullopt;
        filled += static_cast<std::size_t>(got);
    }
    // A file that shrank after it was measured ends early, so the unfilled zero bytes are cut off.
    bytes.resize(filled);
    return bytes;
}

const char* InputFile::message(Problem problem) {
    switch (problem) {
    case Problem::notRegularFile:
        return "not a regular file";
    case Problem::tooLarge:
        return "file too large (more than 512 MiB)";
    case Problem::unreadable:
        break;
    }
    return "cannot be read";
}
