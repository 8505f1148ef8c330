/*
 * Imports files through a task on the calling thread and hands back their editors in the order of
 * the input. The task's result is indexed by path first, so its own order does not matter.
 */
#include "EditorImport.hpp"

#include "Corvane/Kit/Sources/TaskSupport/ImportTagEditorsTask.hpp"

#include <stdexcept>
#include <unordered_map>

namespace bench {

namespace {

std::vector<TagStorageSource> sourcesOf(const std::vector<std::filesystem::path>& files) {
    std::vector<TagStorageSource> sources;
    for (const auto& file : files)
        sources.emplace_back(file, nullptr, std::nullopt);
    return sources;
}

} // namespace

TagEditorList importEditors(const std::vector<std::filesystem::path>& files, EngineOption engines) {
    const auto task = performed<ImportTagEditorsTask>(ImportTagEditorsTask::Settings(sourcesOf(files)), engines);
    // Keys are path strings, so a file is matched only when its editor reports the same spelling
    // of the path. A file listed twice gets the same editor twice.
    std::unordered_map<std::string, std::shared_ptr<TagEditor>> byPath;
    for (const auto& editor : task->importedEditors())
        byPath.emplace(editor->source().url().string(), editor);
    TagEditorList editors;
    for (const auto& file : files)
        if (const auto found = byPath.find(file.string()); found != byPath.end())
            editors.push_back(found->second);
    // Files without an editor were skipped above, so a shorter list means that at least one is
    // missing.
    if (editors.size() != files.size())
        throw std::runtime_error("the import made " + std::to_string(editors.size()) + " editors of " +
                                 std::to_string(files.size()) + " files");
    return editors;
}

} // namespace bench
