#pragma once

#include "Platform/FileHold.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Keeps the files a job may replace as they were, so that a file whose new copy is refused can be given back byte
/// for byte: each file gets a second name beside it (a hard link, so nothing is copied), which the tool's replace
/// leaves on the old file, held (`platform::FileHold`) while the job runs. A file whose folder takes no link, or
/// whose second name another running save holds, is not kept. When the keeper goes, a file that is not at its name
/// any more gets its kept original back there; the others' second names go. One left by a stopped save is held by
/// nobody.
class ETOriginalFiles {
public:
    explicit ETOriginalFiles(const std::vector<std::filesystem::path>& files);
    ~ETOriginalFiles();
    ETOriginalFiles(const ETOriginalFiles&) = delete;
    ETOriginalFiles& operator=(const ETOriginalFiles&) = delete;

    /// The second name of a file, beside it.
    static std::filesystem::path keptURL(const std::filesystem::path& file);
    /// Whether a file name is that of a second name (".NAME.original-kept").
    static bool isKeptName(const std::string& name);

    /// Puts the file back as it was before the job; whether it was kept and is back.
    bool putBack(const std::filesystem::path& file);
    /// For a file of a save that was stopped: its kept original, where nobody holds it, goes back to the file's
    /// name when nothing is there, else goes.
    static void recover(const std::filesystem::path& file);

private:
    struct Kept {
        std::filesystem::path url;
        platform::FileHold hold;
    };

    std::map<std::filesystem::path, Kept> kept_;
};
