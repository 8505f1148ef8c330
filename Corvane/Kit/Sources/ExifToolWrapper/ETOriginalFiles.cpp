#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"

#include "Corvane/Kit/Sources/Helpers/RegularFile.hpp"
#include "Platform/BesideFileName.hpp"
#include "Platform/FileIdentity.hpp"

#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

// Hidden, and with an ending no tool reads as a media file.
constexpr std::string_view keptEnding = ".original-kept";

/// Whether something stands at the file's name: only then has a kept original nothing left to give.
bool isAtItsName(const std::filesystem::path& file) {
    return platform::fileIdentity(file).has_value();
}

} // namespace

std::filesystem::path ETOriginalFiles::keptURL(const std::filesystem::path& file) {
    return file.parent_path() / platform::besideFileName(file.filename().string(), keptEnding);
}

bool ETOriginalFiles::isKeptName(const std::string& name) {
    return name.size() > keptEnding.size() + 1 && name.front() == '.' && name.ends_with(keptEnding);
}

ETOriginalFiles::ETOriginalFiles(const std::vector<std::filesystem::path>& files) {
    for (const auto& file : files) {
        if (kept_.contains(file) || !isRegularFile(file))
            continue;
        const auto kept = keptURL(file);
        // A name left by a save that was stopped is no file's original any more; one a running save holds stays.
        if (isRegularFile(kept) && !platform::FileHold::removeIfUnheld(kept))
            continue;
        std::error_code error;
        std::filesystem::create_hard_link(file, kept, error);
        if (error)
            continue;
        platform::FileHold hold(kept);
        if (hold.isHeld())
            kept_.emplace(file, Kept{kept, std::move(hold)});
        else
            std::filesystem::remove(kept, error);
    }
}

ETOriginalFiles::~ETOriginalFiles() {
    // Each name goes while it is still held, unless it is the file's last one.
    for (const auto& [file, kept] : kept_) {
        if (!isAtItsName(file) && std::rename(kept.url.c_str(), file.c_str()) == 0)
            continue;
        std::error_code ignored;
        std::filesystem::remove(kept.url, ignored);
    }
}

bool ETOriginalFiles::putBack(const std::filesystem::path& file) {
    const auto found = kept_.find(file);
    if (found == kept_.end())
        return false;
    if (std::rename(found->second.url.c_str(), file.c_str()) != 0)
        return false;
    kept_.erase(found);
    return true;
}

void ETOriginalFiles::recover(const std::filesystem::path& file) {
    const auto kept = keptURL(file);
    if (!isRegularFile(kept))
        return;
    if (!isAtItsName(file)) {
        const platform::FileHold hold(kept);
        if (!hold.isHeld() || std::rename(kept.c_str(), file.c_str()) == 0)
            return;
    }
    platform::FileHold::removeIfUnheld(kept);
}
