/*
 * Opens a file once and serves later reads from the held descriptor, so a new file put at the same
 * path does not change which one is read. open() checks kind and size on the descriptor itself,
 * then hands it to the object, which closes it when destroyed. head() copies bytes out with
 * positioned reads, while bytes() maps the file.
 */
#include "Platform/InputFile.hpp"

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

/// Reads into `target` from `offset` until it is full or the file ends; the bytes read, or none on an error.
std::optional<std::size_t> readAt(int descriptor, char* target, std::size_t wanted, off_t offset) {
    std::size_t filled = 0;
    while (filled < wanted) {
        // pread may give fewer bytes than asked for: after 3 of 10, the next round asks for 7,
        // starting 3 further on.
        const ssize_t got = ::pread(descriptor, target + filled, wanted - filled, offset + static_cast<off_t>(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}

} // namespace

std::variant<std::shared_ptr<const InputFile>, InputFile::Problem> InputFile::open(const std::filesystem::path& path) {
    // O_NONBLOCK keeps the opening of a FIFO without a writer from waiting until the kind can be
    // checked.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return Problem::unreadable;
    struct stat status {};
    std::optional<Problem> problem;
    if (fstat(descriptor, &status) != 0)
        problem = Problem::unreadable;
    else if (!S_ISREG(status.st_mode))
        problem = Problem::notRegularFile;
    else if (status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > maxBytes)
        problem = Problem::tooLarge;
    if (problem) {
        ::close(descriptor);
        return *problem;
    }
    // The private constructor is out of reach of std::make_shared, hence the plain new.
    return std::shared_ptr<const InputFile>(new InputFile(descriptor, static_cast<std::size_t>(status.st_size)));
}

InputFile::InputFile(int descriptor, std::size_t size)
    : descriptor_(descriptor)
    , size_(size) {}

InputFile::~InputFile() {
    ::close(descriptor_);
}

std::optional<MappedBytes> InputFile::bytes() const {
    struct stat status {};
    // The size is asked anew: a file that has shrunk is mapped at its present length, and one that
    // has grown is refused, which keeps the bound checked in open().
    if (fstat(descriptor_, &status) != 0 || status.st_size < 0 || static_cast<std::uintmax_t>(status.st_size) > size_)
        return std::nullopt;
    try {
        return MappedBytes(descriptor_, static_cast<std::size_t>(status.st_size));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

std::string InputFile::head(std::size_t count) const {
    std::string start(std::min(count, size_), '\0');
    // Cuts the buffer to what was read; a read error gives an empty string, just as an empty file
    // does.
    start.resize(readAt(descriptor_, start.data(), start.size(), 0).value_or(0));
    return start;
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

} // namespace platform
