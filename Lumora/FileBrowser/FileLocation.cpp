#include "Lumora/FileBrowser/FileLocation.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

namespace fs = std::filesystem;

fs::path FileLocation::canonicalPath(const fs::path& url) {
    std::error_code error;
    fs::path path = fs::weakly_canonical(url, error);
    if (error) {
        path = fs::absolute(url, error);
        path = error ? url.lexically_normal() : path.lexically_normal();
    }
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

bool FileLocation::isFolder(const fs::path& url) {
    std::error_code error;
    const auto status = fs::status(url, error);
    if (fs::exists(status))
        return fs::is_directory(status);
    return MediaType::pathExtension(url).empty();
}
