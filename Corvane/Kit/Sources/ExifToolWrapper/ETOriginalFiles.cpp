#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularFile.hpp"

#include <cstdio>
#include <system_error>

std::filesystem::path ETOriginalFiles::keptURL(const std::filesystem::path& file) {
    // Hidden, and with an ending no tool reads as a media file.
    return file.parent_path() / ("." + file.filename().string() + ".original-kept");
}

ETOriginalFiles::ETOriginalFiles(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        if (kept_.contains(file) || !isRegularFile(file))
            continue;
        const auto kept = keptURL(file);
        std::error_code error;
        // A name left by a save that was stopped is no file's original any more.
        if (isRegularFile(kept))
            std::filesystem::remove(kept, error);
        std::filesystem::create_hard_link(file, kept, error);
        if (!error)
            kept_.emplace(file, kept);
    }
}

ETOriginalFiles::~ETOriginalFiles() {
    for (const auto& [file, kept] : kept_) {
        std::error_code ignored;
        std::filesystem::remove(kept, ignored);
    }
}

bool ETOriginalFiles::putBack(const std::filesystem::path& file) {
    const auto found = kept_.find(file);
    if (found == kept_.end())
        return false;
    if (std::rename(found->second.c_str(), file.c_str()) != 0)
        return false;
    kept_.erase(found);
    return true;
}
