#pragma once

#include <filesystem>
#include <map>
#include <vector>

/// Keeps the files a job may replace as they were, so that a file whose new copy is refused can be given back byte
/// for byte: each file gets a second name beside it (a hard link, so nothing is copied), which the tool's replace
/// leaves on the old file. A file whose folder takes no link is not kept. The names go when the keeper does.
class ETOriginalFiles {
public:
    explicit ETOriginalFiles(const std::vector<std::filesystem::path>& files);
    ~ETOriginalFiles();
    ETOriginalFiles(const ETOriginalFiles&) = delete;
    ETOriginalFiles& operator=(const ETOriginalFiles&) = delete;

    /// The second name of a file, beside it.
    static std::filesystem::path keptURL(const std::filesystem::path& file);

    /// Puts the file back as it was before the job; whether it was kept and is back.
    bool putBack(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, std::filesystem::path> kept_;
};
