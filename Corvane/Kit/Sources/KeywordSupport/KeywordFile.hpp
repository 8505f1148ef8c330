#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The keyword document, the keyword store's value: {"description", "items": [node...]}. Only this object is read.
struct KeywordFile {
    std::optional<std::string> description;
    std::vector<KeywordItem::Pointer> items;

    /// Reads the whole file, then decodes; throws std::filesystem::filesystem_error when it cannot be read.
    static KeywordFile from(const std::filesystem::path& jsonURL);
    /// The description when it is a string; "items" required. Throws platform::DecodingError.
    static KeywordFile fromJSONData(const std::string& jsonData);

    /// Pretty-printed; a missing description is written as the empty string.
    std::string jsonData() const;
    /// Writes jsonData() atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;
};
