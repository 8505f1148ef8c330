#pragma once

#include "Corvane/Kit/Sources/PhotosScripting/PhotosRemoteProfile.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The exchange document of Photos remote profiles ("rcprofiles"): a JSON object with "description" and
/// "profiles", or, when read, also a bare array of profiles (the form kept in the defaults).
struct PhotosRemoteProfileFile {
    std::optional<std::string> description;
    std::vector<std::shared_ptr<PhotosRemoteProfile>> profiles;
    /// When read: a line for each profile that could not be decoded (a location out of range), naming it and its
    /// fault; the others are read.
    std::vector<std::string> leftOut = {};

    /// Reads the whole file, then decodes it. Throws std::filesystem::filesystem_error when it cannot be read, or
    /// platform::DecodingError.
    static PhotosRemoteProfileFile from(const std::filesystem::path& jsonURL);
    /// Decodes the object form (both members required, the fault of "profiles" named first), or the bare array.
    static PhotosRemoteProfileFile fromJSONData(const std::string& jsonData);

    /// The object form, pretty-printed; a missing description is written as the empty string.
    std::string jsonData() const;
    /// Writes jsonData() to the file atomically; throws std::system_error, leaving an existing file as it was.
    void exportTo(const std::filesystem::path& url) const;
};
