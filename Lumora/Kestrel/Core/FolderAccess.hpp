#pragma once

#include <filesystem>
#include <functional>

/// Whether the program may create and delete files in a folder (`access` for writing and searching), behind a seam
/// that tests replace: they run as root, for whom every folder is writable. Main thread only.
class FolderAccess {
public:
    using Test = std::function<bool(const std::filesystem::path& folder)>;

    FolderAccess() = delete;

    static bool isWritable(const std::filesystem::path& folder);
    /// Replaces the test (none: the system's); gives back the previous one.
    static Test setTest(Test test);
};
