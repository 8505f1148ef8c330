#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The preset document ("lupresets" files and the preset store's value): {"description", "groups": [group...]}.
/// Read also as a bare array of groups, or a bare array of presets (one unnamed group).
struct PresetFile {
    std::optional<std::string> description;
    std::vector<std::shared_ptr<PresetGroup>> groups;

    /// Reads the whole file, then decodes it. Throws std::filesystem::filesystem_error when it cannot be read.
    static PresetFile from(const std::filesystem::path& jsonURL);
    /// Tries the object, the array of groups, then the array of presets; throws the last attempt's error.
    static PresetFile fromJSONData(const std::string& jsonData);

    /// The object form, pretty-printed; a missing description is written as the empty string.
    std::string jsonData() const;
    /// Writes jsonData() atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;
};
