/*
 * Records each temporary file it makes and removes them on destruction, passing over a file that
 * is gone or cannot be removed.
 */
#include "Platform/ScratchFiles.hpp"

#include "Platform/TemporaryFiles.hpp"

namespace platform {

ScratchFiles::~ScratchFiles() {
    for (const auto& url : files_) {
        std::error_code ignored;
        std::filesystem::remove(url, ignored);
    }
}

std::filesystem::path ScratchFiles::make(const std::string& prefix, const std::string& suffix) {
    files_.push_back(makeTemporaryFile(prefix, suffix));
    return files_.back();
}

} // namespace platform
