/*
 * Reads all files in one go and makes an editor from what was found for each, so that tests can
 * start from real files.
 */
#include "Support/ToolEditors.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/TagEditor/ETTagEditor.hpp"

#include <gtest/gtest.h>

namespace testsupport {

TagEditorList readEditors(const std::vector<std::filesystem::path>& files) {
    std::vector<TagStorageSource> sources;
    for (const auto& file : files)
        sources.emplace_back(file, nullptr, std::nullopt);
    ETTagStorageReader::Settings settings(sources);
    // Both setups are done before the reader is built from the settings.
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(settings);
    const auto storages = reader.readStorages();
    TagEditorList editors;
    // Walks the files, not the result, to keep the caller's order.
    for (const auto& file : files) {
        const auto found = storages.find(file);
        if (found == storages.end()) {
            // Does not stop the test: the file is left out, so the list can be shorter than the
            // files and later positions move up.
            ADD_FAILURE() << "not read: " << file;
            continue;
        }
        editors.push_back(ETTagEditor::make(found->second));
    }
    return editors;
}

} // namespace testsupport
