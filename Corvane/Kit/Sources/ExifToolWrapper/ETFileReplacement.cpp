#include "Corvane/Kit/Sources/ExifToolWrapper/ETFileReplacement.hpp"

#include "Corvane/Kit/Sources/Helpers/FolderListing.hpp"
#include "Corvane/Kit/Sources/Helpers/RegularFile.hpp"
#include "Platform/AtomicFile.hpp"
#include "Platform/FileContents.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <system_error>

namespace {

constexpr std::string_view toolSuffix = "_exiftool_tmp";

std::filesystem::path normalAbsolute(const std::filesystem::path& url) {
    std::error_code error;
    auto path = std::filesystem::absolute(url, error);
    return (error ? url : path).lexically_normal();
}

/// Removes the tool's copy of the file left by a job that was stopped: the tool refuses to write a file whose copy
/// exists. Only a plain file of exactly that name goes.
void removeStaleCopy(const std::filesystem::path& file) {
    const auto copy = ETFileReplacement::toolTemporaryURL(file);
    std::error_code error;
    if (isRegularFile(copy))
        std::filesystem::remove(copy, error);
}

} // namespace

std::filesystem::path ETFileReplacement::toolTemporaryURL(const std::filesystem::path& file) {
    return file.string() + std::string(toolSuffix);
}

ETFileReplacement::Target ETFileReplacement::target(const TagStorage& storage) {
    return {storage.isAsset() ? storage.temporaryURL() : storage.source().url(), storage.isFolder(),
            storage.recurseSubfolders().value_or(false)};
}

std::vector<ETFileReplacement::Target> ETFileReplacement::targets(const std::vector<TagStorage>& storages) {
    std::vector<Target> made;
    for (const auto& storage : storages)
        made.push_back(target(storage));
    return made;
}

std::vector<ETFileReplacement::Target> ETFileReplacement::targets(const std::vector<TagStorageSource>& sources) {
    std::vector<Target> made;
    for (const auto& source : sources)
        made.push_back({source.url(), source.isFolder(), false});
    return made;
}

ETFileReplacement::ETFileReplacement(const std::vector<Target>& targets) {
    for (const auto& target : targets) {
        const auto path = normalAbsolute(target.url);
        if (target.isFolder) {
            takeFolder(path, target.recurseSubfolders, 0);
            continue;
        }
        std::error_code error;
        auto written = path;
        if (std::filesystem::is_symlink(path, error)) {
            const auto resolved = std::filesystem::canonical(path, error);
            if (!error)
                written = resolved;
        }
        toolURLs_[path] = written;
        takeFile(written);
    }
}

std::filesystem::path ETFileReplacement::toolURL(const std::filesystem::path& url) const {
    const auto path = normalAbsolute(url);
    const auto found = toolURLs_.find(path);
    return found == toolURLs_.end() ? path : found->second;
}

std::filesystem::path ETFileReplacement::toolURL(const TagStorage& storage) const {
    const auto made = target(storage);
    return made.isFolder ? normalAbsolute(made.url) : toolURL(made.url);
}

void ETFileReplacement::takeFile(const std::filesystem::path& path) {
    removeStaleCopy(path);
    entries_[path] = {platform::fileIdentity(path),
                      platform::FileTimes::of(path),
                      platform::readExtendedAttributes(path),
                      std::nullopt,
                      {}};
}

void ETFileReplacement::takeFolder(const std::filesystem::path& folder, bool recursively, int depth) {
    std::error_code error;
    // Linked folders are followed, each real folder once.
    const auto real = std::filesystem::canonical(folder, error);
    if (error || !visitedFolders_.insert(real).second)
        return;
    std::filesystem::directory_iterator it(folder, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        const auto path = it->path();
        const std::string name = path.filename().string();
        std::error_code statusError;
        if (std::filesystem::is_directory(it->status(statusError))) {
            // The tool skips hidden folders and follows linked ones.
            if (recursively && depth < maximumFolderDepth && !name.starts_with("."))
                takeFolder(path, recursively, depth + 1);
            continue;
        }
        if (name.ends_with(toolSuffix) && name.size() > toolSuffix.size()) {
            const auto file = folder / name.substr(0, name.size() - toolSuffix.size());
            if (std::filesystem::exists(std::filesystem::symlink_status(file, statusError)))
                removeStaleCopy(file);
            continue;
        }
        if (!std::filesystem::is_regular_file(it->status(statusError)))
            continue;
        folderFiles_.insert(path);
        if (!it->is_symlink(statusError)) {
            takeFile(path);
            continue;
        }
        std::error_code textError;
        std::error_code targetError;
        const auto text = std::filesystem::read_symlink(path, textError);
        const auto target = std::filesystem::canonical(path, targetError);
        if (textError || targetError) {
            folderFiles_.erase(path);
            continue;
        }
        removeStaleCopy(path);
        entries_[path] = {platform::fileIdentity(path), platform::FileTimes::of(target),
                          platform::readExtendedAttributes(target), text, target};
    }
}

void ETFileReplacement::restore() {
    for (const auto& [path, entry] : entries_) {
        const auto now = platform::fileIdentity(path);
        if (!now || now == entry.identity)
            continue;
        replaced_.insert(path);
        const bool wasLink = entry.linkText && !now->isSymbolicLink;
        if (wasLink)
            restoreLink(path, entry);
        const auto& file = wasLink ? entry.linkTarget : path;
        platform::writeExtendedAttributes(file, entry.attributes);
        if (entry.times)
            entry.times->applyTo(file);
    }
}

void ETFileReplacement::restoreLink(const std::filesystem::path& path, const Entry& entry) {
    // The tool turned the link into the new file: that file becomes the link's target, and the link comes back.
    if (std::rename(path.c_str(), entry.linkTarget.c_str()) != 0) {
        if (errno != EXDEV)
            return;
        const auto bytes = platform::readFileContents(path);
        if (!bytes)
            return;
        try {
            platform::writeFileAtomically(entry.linkTarget, *bytes);
        } catch (const std::system_error&) {
            return;
        }
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::error_code ignored;
    std::filesystem::create_symlink(*entry.linkText, path, ignored);
}

bool ETFileReplacement::wasReplaced(const std::filesystem::path& toolURL) const {
    return replaced_.contains(normalAbsolute(toolURL));
}

std::vector<std::filesystem::path> ETFileReplacement::files() const {
    std::vector<std::filesystem::path> paths;
    for (const auto& [path, entry] : entries_)
        paths.push_back(path);
    return paths;
}

std::vector<std::filesystem::path> ETFileReplacement::replacedFolderFiles() const {
    std::vector<std::filesystem::path> paths;
    std::copy_if(folderFiles_.begin(), folderFiles_.end(), std::back_inserter(paths),
                 [&](const auto& path) { return replaced_.contains(path); });
    return paths;
}
