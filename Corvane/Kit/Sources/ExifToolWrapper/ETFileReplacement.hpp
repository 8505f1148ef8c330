#pragma once

#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"
#include "Platform/ExtendedAttributes.hpp"
#include "Platform/FileIdentity.hpp"
#include "Platform/FileTimes.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

/// Keeps what the tool's replace of a file drops, around one job that changes files. The tool writes a complete new
/// copy beside each file ("NAME_exiftool_tmp") and renames it over the file: the copy has the file's mode, owner and
/// (with "-P") its times to the second, but not their fractions nor its extended attributes, and a symbolic link
/// would become a plain file. Made before the job: removes the tool's stale copies beside the files, takes each
/// file's identity, times and attributes, and names the target of a linked file for the tool. `restore()` after the
/// job gives every replaced file its times and attributes back and makes a link inside a folder that the tool
/// replaced a link to the new file again.
class ETFileReplacement {
public:
    /// A file, or a folder whose files (and subfolders' files when recursing) the job may change.
    struct Target {
        std::filesystem::path url;
        bool isFolder = false;
        bool recurseSubfolders = false;
    };

    /// The target of a storage: its file (the working copy of a Photos item) or its folder, as the storage recurses.
    static Target target(const TagStorage& storage);
    static std::vector<Target> targets(const std::vector<TagStorage>& storages);
    /// The targets of sources: their files, or their folders without recursion.
    static std::vector<Target> targets(const std::vector<TagStorageSource>& sources);

    explicit ETFileReplacement(const std::vector<Target>& targets);

    /// Where the tool writes its copy of a file, beside it.
    static std::filesystem::path toolTemporaryURL(const std::filesystem::path& file);

    /// The path to give the tool for a target's url: the final target of a linked file, else the absolute url.
    std::filesystem::path toolURL(const std::filesystem::path& url) const;
    /// The path to give the tool for a storage's target: the tool url of its file, or its folder.
    std::filesystem::path toolURL(const TagStorage& storage) const;

    /// After the job: gives back what the tool dropped from the files it replaced.
    void restore();

    /// Whether the job replaced the file at the path given to the tool; known once restored.
    bool wasReplaced(const std::filesystem::path& toolURL) const;
    /// The files the job may change, as the tool names them: each file target and each file of a folder target.
    std::vector<std::filesystem::path> files() const;
    /// The files of folder targets that the job replaced, as the tool names them; known once restored.
    std::vector<std::filesystem::path> replacedFolderFiles() const;

private:
    /// One file as it was before the job.
    struct Entry {
        std::optional<platform::FileIdentity> identity;
        std::optional<platform::FileTimes> times;
        std::vector<platform::ExtendedAttribute> attributes;
        /// For a link inside a folder: the link's own text and its final target.
        std::optional<std::filesystem::path> linkText;
        std::filesystem::path linkTarget;
    };

    void takeFile(const std::filesystem::path& path);
    void takeFolder(const std::filesystem::path& folder, bool recursively, int depth);
    static void restoreLink(const std::filesystem::path& path, const Entry& entry);

    std::map<std::filesystem::path, std::filesystem::path> toolURLs_;
    std::map<std::filesystem::path, Entry> entries_;
    std::set<std::filesystem::path> visitedFolders_;
    std::set<std::filesystem::path> replaced_;
    std::set<std::filesystem::path> folderFiles_;
};
