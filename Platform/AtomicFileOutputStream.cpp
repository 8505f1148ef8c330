/*
 * Collects written bytes in a buffer and passes them to a temporary file beside the target.
 * Opening creates that file, closing writes the rest and flushes it to disk, and commit closes and
 * then renames. The first failure's errno is kept in error_ for commit to throw.
 */
#include "Platform/AtomicFileOutputStream.hpp"

#include "Platform/FileReplacementSupport.hpp"
#include "Platform/WriteFully.hpp"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t flushSize = 64 * 1024;

} // namespace

AtomicFileOutputStream::AtomicFileOutputStream(std::filesystem::path path)
    : path_(std::move(path)) {}

AtomicFileOutputStream::~AtomicFileOutputStream() {
    // The descriptor is still open when the stream was never closed, or when opening failed after
    // the file was created.
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temporary_.empty())
        unlink(temporary_.c_str());
}

bool AtomicFileOutputStream::doOpen() {
    const auto folder = path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    fd_ = mkostemp(name.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        return false;
    }
    // Recorded before the permissions are set, so that the destructor removes the file if that
    // step fails.
    temporary_ = name.data();
    if (fchmod(fd_, replacementMode(path_)) != 0) {
        error_ = errno;
        return false;
    }
    return true;
}

bool AtomicFileOutputStream::flush() {
    if (!writeFully(fd_, buffer_)) {
        error_ = errno;
        return false;
    }
    buffer_.clear();
    return true;
}

std::ptrdiff_t AtomicFileOutputStream::doWrite(const std::uint8_t* bytes, std::size_t length) {
    // A greater length could not be returned as the count of bytes taken.
    if (length > static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()))
        return -1;
    buffer_.append(reinterpret_cast<const char*>(bytes), length);
    // Two writes of 40 KiB: the first stays in the buffer, the second brings it to 80 KiB and all
    // of it is written.
    if (buffer_.size() >= flushSize && !flush())
        return -1;
    return static_cast<std::ptrdiff_t>(length);
}

bool AtomicFileOutputStream::doClose() {
    bool closed = flush();
    if (closed && fsync(fd_) != 0) {
        error_ = errno;
        closed = false;
    }
    // The descriptor is closed even after a failed flush, but its error is then not recorded, so
    // the first one stays.
    if (::close(std::exchange(fd_, -1)) != 0 && closed) {
        error_ = errno;
        closed = false;
    }
    return closed;
}

void AtomicFileOutputStream::commit() {
    close();
    // EIO stands in where the stream failed without an errno, as after a write of excessive
    // length.
    if (status() != Status::closed)
        throw std::system_error(error_ ? error_ : EIO, std::generic_category(), "cannot write " + path_.string());
    if (rename(temporary_.c_str(), path_.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot replace " + path_.string());
    committed_ = true;
}

} // namespace platform
