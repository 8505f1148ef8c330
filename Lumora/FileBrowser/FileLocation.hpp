#pragma once

#include <filesystem>

/// How the file model compares locations and tells folders from files. Every test of the application that asks
/// whether a new location is a folder, or whether it is already open, goes through here.
struct FileLocation {
    FileLocation() = delete;

    /// The path two locations are compared by: the real path (links, "." and ".." resolved) of what exists of it,
    /// else the absolute, lexically normal path; never with a trailing separator.
    static std::filesystem::path canonicalPath(const std::filesystem::path& url);
    /// The path a location is opened and shown by: absolute and lexically normal ("." and ".." taken away, links
    /// kept), without a trailing separator.
    static std::filesystem::path normalPath(const std::filesystem::path& url);
    /// Whether a location is a folder, asked of the file system: a path that does not exist is none (its import
    /// says it is not found). A link to a folder is a folder.
    static bool isFolder(const std::filesystem::path& url);
};
