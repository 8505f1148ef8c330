#pragma once

#include <filesystem>
#include <string>

/// A list of files the tool wrote for one command ("-efile"): one path a line, as the command was given it.
class ETFileList {
public:
    /// The list in the file; empty when the tool wrote none.
    static ETFileList contentsOf(const std::filesystem::path& url);

    explicit ETFileList(std::string text)
        : text_(std::move(text)) {}

    /// Whether a line is the path (which may itself hold line feeds).
    bool lists(const std::string& path) const;
    /// Whether a line names a file below the folder.
    bool listsBelow(const std::string& folder) const;

private:
    bool holdsLineStarting(const std::string& start) const;

    std::string text_;
};
