#pragma once

#include "Platform/OutputStream.hpp"

#include <filesystem>
#include <string>

namespace platform {

/// An output stream that replaces the file at a path only when committed: the bytes go to a new temporary file in
/// the same folder (mkstemp, the old file's permission bits or 0666 less the umask), which `commit()` flushes to
/// disk and renames over the path. Dropped without a commit, it removes the temporary file and the old file stays.
class AtomicFileOutputStream : public OutputStream {
public:
    explicit AtomicFileOutputStream(std::filesystem::path path);
    ~AtomicFileOutputStream() override;
    AtomicFileOutputStream(const AtomicFileOutputStream&) = delete;
    AtomicFileOutputStream& operator=(const AtomicFileOutputStream&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Closes the stream and puts the new file in place. Throws std::system_error when the stream failed or the
    /// file cannot be replaced; the old file is then left as it was.
    void commit();

protected:
    bool doOpen() override;
    bool doClose() override;
    std::ptrdiff_t doWrite(const std::uint8_t* bytes, std::size_t length) override;

private:
    bool flush();

    std::filesystem::path path_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    int error_ = 0;
    std::string buffer_;
    bool committed_ = false;
};

} // namespace platform
