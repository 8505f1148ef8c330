#pragma once

#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include <filesystem>
#include <optional>
#include <string>

/// The tag-set document ("lutagset" files): {"description", "tag_set"}; a bare tag set, in either of its forms, is
/// read too (the application exports bare sets).
struct TagSetFile {
    std::optional<std::string> description;
    TagSet tagSet;

    /// Reads the whole file, then decodes; throws std::filesystem::filesystem_error when it cannot be read.
    static TagSetFile from(const std::filesystem::path& jsonURL);
    /// The document object, else the whole document as a tag set, whose error is the one thrown.
    static TagSetFile fromJSONData(const std::string& jsonData);

    /// The object form, pretty-printed; a missing description is written as the empty string.
    std::string jsonData() const;
    /// Writes jsonData() atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;
};
