#include "Corvane/Kit/Sources/TaskSupport/SaveLeftovers.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETOriginalFiles.hpp"
#include "Corvane/Kit/Sources/TagStorages/ImageIO/CGTagStorageWriter.hpp"
#include "Platform/FileHold.hpp"
#include "Platform/ReplacementFile.hpp"

#include <set>
#include <system_error>

int SaveLeftovers::removeIn(const std::vector<std::filesystem::path>& folders) {
    std::set<std::filesystem::path> visited;
    int removed = 0;
    for (const auto& folder : folders) {
        std::error_code error;
        const auto real = std::filesystem::canonical(folder, error);
        if (error || !visited.insert(real).second)
            continue;
        std::filesystem::directory_iterator entries(real, std::filesystem::directory_options::skip_permission_denied,
                                                    error);
        for (const std::filesystem::directory_iterator end; !error && entries != end; entries.increment(error)) {
            const auto name = entries->path().filename().string();
            if ((ETOriginalFiles::isKeptName(name) ||
                 platform::ReplacementFile::isTemporaryName(name, CGTagStorageWriter::temporaryKind)) &&
                platform::FileHold::removeIfUnheld(entries->path()))
                ++removed;
        }
    }
    return removed;
}

std::vector<std::filesystem::path> SaveLeftovers::foldersOf(const std::vector<std::filesystem::path>& urls) {
    std::vector<std::filesystem::path> folders;
    for (const auto& url : urls) {
        std::error_code error;
        if (std::filesystem::is_directory(url, error))
            folders.push_back(url);
        else
            folders.push_back(std::filesystem::absolute(url, error).parent_path());
    }
    return folders;
}
