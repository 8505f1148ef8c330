/*
 * Builds editors for the tests along two routes and reads results back. One route fills a storage
 * in memory and touches no file; the other reads a real file through the tool reader, and its
 * edits reach the disk through the tool writer. The tags are then read by running the tool
 * directly, so a check does not depend on the editor's own view.
 */
#include "EditorFixtures.hpp"

#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageReader.hpp"
#include "Corvane/Kit/Sources/ExifToolWrapper/ETTagStorageWriter.hpp"
#include "Support/Command.hpp"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace testsupport {

TagName tag(const std::string& raw) {
    return *TagNameFromRaw(raw);
}

std::optional<std::string> current(const TagEditor& editor, const std::string& name) {
    return editor.currentValue(*TagNameFromRaw(name));
}

TagStorage storageWithValues(const std::filesystem::path& path,
                             const std::vector<std::pair<TagName, std::string>>& values) {
    TagStorage storage(TagStorageSource(path, nullptr, std::nullopt));
    for (const auto& [name, value] : values) {
        // The stream is registered before its value is filled in; values sharing a stream register
        // it again.
        storage.addOriginalStream(name.stream);
        storage.fillOriginalValue(name, value);
    }
    return storage;
}

std::shared_ptr<ETTagEditor> editorWithValues(const std::string& filename, const RawValues& values) {
    std::vector<std::pair<TagName, std::string>> named;
    for (const auto& [name, value] : values)
        named.emplace_back(*TagNameFromRaw(name), value);
    return ETTagEditor::make(storageWithValues(std::filesystem::path("/nonexistent") / filename, named));
}

std::shared_ptr<ETTagEditor> readToolEditor(const std::filesystem::path& path) {
    ETTagStorageReader::Settings settings({TagStorageSource(path, nullptr, std::nullopt)});
    settings.setupDefaultBannedValues();
    settings.setupDefaultForStorageReading();
    ETTagStorageReader reader(std::move(settings));
    auto storages = reader.readStorages();
    EXPECT_EQ(storages.size(), 1u);
    return ETTagEditor::make(std::move(storages.begin()->second));
}

void saveWithTool(TagEditor& editor) {
    ETTagStorageWriter writer(ETTagStorageWriter::Settings({editor.flushChanges()}));
    writer.write();
}

nlohmann::json toolTags(const std::filesystem::path& path) {
    // -n gives plain numbers that tests can compare, and -G1 yields keys such as
    // "GPS:GPSAltitude". The tool prints an array with one object per file, hence at(0).
    const auto out = exiftool({"-j", "-n", "-G1", "-a", path.string()});
    return nlohmann::json::parse(out).at(0);
}

} // namespace testsupport
