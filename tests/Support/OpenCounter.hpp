#pragma once

#include <cstddef>
#include <filesystem>

namespace testsupport {

/// Counts how often a file is opened while the counter lives, through the kernel's file notifications (which are
/// queued when the file is opened, so that the count is complete once the opening calls have returned). Reads and
/// closings are watched too, since the kernel merges two notifications in a row that are the same: two openings
/// count as one only when nothing is read or closed between them.
class OpenCounter {
public:
    explicit OpenCounter(const std::filesystem::path& file);
    ~OpenCounter();
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    /// The openings so far.
    std::size_t count();

private:
    int descriptor_;
    std::size_t count_ = 0;
};

} // namespace testsupport
