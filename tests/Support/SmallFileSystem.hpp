#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

namespace testsupport {

/// A disk that fills up, for the test that runs: the test runs again in a child process, in a private mount
/// namespace (unshare, mapping the user to root) where a folder is a tmpfs of the size given.
class SmallFileSystem {
public:
    SmallFileSystem() = delete;

    /// In the child: the small folder; none in the test's own process.
    static std::optional<std::filesystem::path> folder();
    /// Runs the current test in the child over `folder` (an empty folder) made a tmpfs of `bytes`; gives the child's
    /// exit status (0 when the test passed there), none when no such namespace or tmpfs can be made here. The child's
    /// output goes to this process's.
    static std::optional<int> runCurrentTest(const std::filesystem::path& folder, std::size_t bytes);
};

} // namespace testsupport
