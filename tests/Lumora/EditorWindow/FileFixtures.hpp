#pragma once

#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TagEditor;

namespace editortest {

using Files = std::vector<std::shared_ptr<MetadataFile>>;

/// A tiny JPEG written at `path` (folders made), with the tags that exiftool sets from the arguments
/// ("-XMP:Rating=3").
std::filesystem::path makeJpeg(const std::filesystem::path& path,
                               const std::vector<std::string>& exiftoolArguments = {});

/// The editors the import task reads with these settings, run through the shared task manager as the window runs
/// it; fails the test when the task reports errors.
std::vector<std::shared_ptr<TagEditor>> importEditors(ImportTagEditorsTask::Settings settings);
/// One file per path, read by the import task, in the order of the paths.
Files importFiles(const std::vector<std::filesystem::path>& paths);

/// A file over an editor that holds no value, for a location that need not exist (nothing is read).
std::shared_ptr<MetadataFile> emptyFile(const std::filesystem::path& path);

/// The file names, joined with blanks.
std::string names(const Files& files);

} // namespace editortest
