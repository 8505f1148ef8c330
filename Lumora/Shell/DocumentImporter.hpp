#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Routes the documents the application is asked to open, in their order within each kind: preset documents are
/// appended to the preset store and tag-set documents replace the application's tag set (each kind after one
/// question to the user, presets first), every other file or folder goes to the main window.
class DocumentImporter {
public:
    enum class Kind { presets, tagSet, other };
    using OpenOthers = std::function<void(const std::vector<std::filesystem::path>& urls)>;

    DocumentImporter() = delete;

    /// By the lower-cased extension: "lupreset" and "lupresets" are presets, "lutagset" and "lutagsset" tag sets.
    static Kind kind(const std::filesystem::path& url);
    /// The extensions of the documents of those kinds, lower-cased.
    static const std::vector<std::string>& documentExtensions();

    /// Imports the presets, then the tag set, then hands the other URLs (when there are some) to `openOthers`;
    /// `finished` runs at the end, after every question and alert has been answered.
    static void openURLs(const std::vector<std::filesystem::path>& urls, OpenOthers openOthers,
                         std::function<void()> finished);

private:
    static void importPresetFiles(std::vector<std::filesystem::path> urls, std::function<void()> next);
    static void importTagSetFiles(std::vector<std::filesystem::path> urls, std::function<void()> next);
    static void showImportFailure(const std::string& messageText, const std::string& informativeText,
                                  const std::string& buttonTitle, std::function<void()> next);
};
