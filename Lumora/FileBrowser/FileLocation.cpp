/*
 * Reduces locations to paths that can be compared or shown, and asks the file system what is a
 * folder, taking its failures as error codes.
 */
#include "Lumora/FileBrowser/FileLocation.hpp"

namespace fs = std::filesystem;

namespace {

fs::path withoutTrailingSeparator(fs::path path) {
    // A trailing separator leaves no filename: "/a/b/" becomes "/a/b", while "/" has no relative
    // part and stays as it is.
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
    return fs::is_directory(fs::status(url, error));
}
