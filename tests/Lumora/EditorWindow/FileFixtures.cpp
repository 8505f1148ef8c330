/*
 * Builds the inputs that the editor window tests share: small pictures on disk and the metadata
 * files read from them. importFiles wraps each path in a source, passes them through importEditors
 * and matches the editors it gets back to the paths. importEditors hands its task to the shared
 * task manager and waits until the tasks are idle before it reads errors and results. emptyFile
 * goes around the task and builds a file directly over a new editor.
 */
#include "FileFixtures.hpp"

#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/Support/Pump.hpp"
#include "Support/Command.hpp"
#include "Support/Fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace editortest {

std::filesystem::path makeJpeg(const std::filesystem::path& path, const std::vector<std::string>& exiftoolArguments) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << testsupport::tinyJpeg();
    if (!exiftoolArguments.empty()) {
        // Copied because two arguments are added. Without -overwrite_original, exiftool would
        // leave a backup beside the picture, an extra file in a folder that a test may import.
        auto arguments = exiftoolArguments;
        arguments.insert(arguments.end(), {"-overwrite_original", path.string()});
        testsupport::exiftool(arguments);
    }
    return path;
}

std::vector<std::shared_ptr<TagEditor>> importEditors(ImportTagEditorsTask::Settings settings) {
    const auto task = std::make_shared<ImportTagEditorsTask>(std::move(settings));
    TaskManager::shared().addTask(task);
    EXPECT_TRUE(testsupport::waitForTasksIdle());
    for (const auto& error : task->errors())
        ADD_FAILURE() << "import error: " << AbstractTask::localizedDescription(error);
    return task->importedEditors();
}

Files importFiles(const std::vector<std::filesystem::path>& paths) {
    std::vector<TagStorageSource> sources;
    for (const auto& path : paths)
        sources.emplace_back(path, nullptr, std::nullopt);
    const auto editors = importEditors(ImportTagEditorsTask::Settings(sources));
    Files files;
    for (const auto& path : paths) {
        const auto found = std::find_if(editors.begin(), editors.end(),
                                        [&](const auto& editor) { return editor->source().url() == path; });
        // A path without an editor fails the test and is skipped, so the result can be shorter
        // than the paths and later files move up.
        if (found == editors.end()) {
            ADD_FAILURE() << "not imported: " << path;
            continue;
        }
        files.push_back(std::make_shared<MetadataFile>(*found));
    }
    return files;
}

std::shared_ptr<MetadataFile> emptyFile(const std::filesystem::path& path) {
    return std::make_shared<MetadataFile>(ETTagEditor::make(TagStorage(TagStorageSource(path, nullptr, std::nullopt))));
}

std::string names(const Files& files) {
    std::string text;
    for (const auto& file : files)
        text += (text.empty() ? "" : " ") + file->filename();
    return text;
}

} // namespace editortest
