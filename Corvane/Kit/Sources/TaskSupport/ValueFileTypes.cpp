/*
 * Builds the set of file types for value import and export, and tests a path's extension against
 * such a set.
 */
#include "Corvane/Kit/Sources/TaskSupport/ValueFileTypes.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"

#include <algorithm>

std::unordered_set<MediaType> valueFileTypes(const std::vector<MediaKind>& toolKinds) {
    std::unordered_set<MediaType> types{MediaType::typeCSV(), MediaType::typeJSON()};
    // Without the tool in the engine option, `toolKinds` has no effect and only CSV and JSON
    // remain.
    if (KitSettings::shared().engineOption().contains(EngineOption::exifTool()))
        types.merge(MediaType::types(toolKinds));
    return types;
}

bool isTypeOf(const std::unordered_set<MediaType>& types, const std::filesystem::path& url) {
    const auto extension = MediaType::pathExtension(url);
    // A path without an extension matches no type.
    return !extension.empty() &&
           std::any_of(types.begin(), types.end(), [&](const MediaType& type) { return type.isFormat(extension); });
}
