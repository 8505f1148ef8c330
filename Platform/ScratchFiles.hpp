#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Private temporary files of one piece of work, removed when it goes.
class ScratchFiles {
public:
    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;
    ~ScratchFiles();

    /// A new empty file made by `makeTemporaryFile`; throws std::system_error on failure.
    std::filesystem::path make(const std::string& prefix, const std::string& suffix);

private:
    std::vector<std::filesystem::path> files_;
};

} // namespace platform
