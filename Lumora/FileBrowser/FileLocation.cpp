#include "Lumora/FileBrowser/FileLocation.hpp"

#include "Corvane/Kit/Sources/TagValue/MediaType.hpp"

namespace fs = std::filesystem;

namespace {

fs::path withoutTrailingSeparator(fs::path path) {
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    return path;
}

} // namespace

fs::path FileLocation::canonicalPath(const fs::path& url) {
    std::error_code error;
    fs::path path = fs::weakly_canonical(url, error);
    if (error)
        path = normalPath(url);
    return withoutTrailingSeparator(std::move(path));
}

fs::path FileLocation::normalPath(const fs::path& url) {
    std::error_code error;
    const fs::path path = fs::absolute(url, error);
    return withoutTrailingSeparator((error ? url : path).lexically_normal());
}

bool FileLocation::isFolder(const fs::path& url) {
    std::error_code error;
    const auto status = fs::status(url, error);
    if (fs::exists(status))
        return fs::is_directory(status);
    return MediaType::pathExtension(url).empty();
}
