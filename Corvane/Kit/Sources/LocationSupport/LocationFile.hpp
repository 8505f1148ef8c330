#pragma once

#include "Corvane/Kit/Sources/LocationSupport/LocationItem.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The location document, the location store's value: {"description", "items": [place...]}; a bare array of
/// places is read too.
struct LocationFile {
    std::optional<std::string> description;
    std::vector<LocationItem::Pointer> items;

    /// Reads the whole file, then decodes; throws std::filesystem::filesystem_error when it cannot be read.
    static LocationFile from(const std::filesystem::path& jsonURL);
    /// The object (a string "description" and an "items" array, both required), else the bare array, whose error
    /// is the one thrown.
    static LocationFile fromJSONData(const std::string& jsonData);

    /// The object form, pretty-printed; a missing description is written as the empty string.
    std::string jsonData() const;
    /// Writes jsonData() atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;
};
