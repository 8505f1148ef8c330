#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// A fresh private folder for one test, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    /// Writes bytes to a file below the folder (parents created) and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

/// The whole content of a file, or an empty string when it cannot be read.
std::string readFile(const std::filesystem::path& path);

} // namespace testsupport
