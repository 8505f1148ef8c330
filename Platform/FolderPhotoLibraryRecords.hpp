#pragma once

#include "Platform/Date.hpp"
#include "Platform/GeoLocation.hpp"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

/// What a folder photo library keeps of its items beside their files: per item (by relative path) the flags and
/// what a change set on it, in the file ".lumora-library.json" at the library's root.
class FolderPhotoLibraryRecords {
public:
    struct Record {
        bool isFavorite = false;
        bool isHidden = false;
        std::optional<Date> creationDate;
        std::optional<GeoLocation> location;

        bool isEmpty() const { return !isFavorite && !isHidden && !creationDate && !location; }
    };
    using Records = std::map<std::string, Record>;

    /// What a look at the file found: its records, or, for a file that cannot be read, why.
    struct Contents {
        Records records;
        std::optional<std::string> damage;
    };

    static std::filesystem::path fileAt(const std::filesystem::path& root) { return root / ".lumora-library.json"; }

    /// The records of the file; none when there is no file, and none with the reason when it cannot be read or
    /// decoded.
    static Contents read(const std::filesystem::path& root);
    /// Moves the file aside in its folder as ".lumora-library.json.damaged-<UTC time>" (never replacing another);
    /// gives where it went. Throws std::system_error.
    static std::filesystem::path setAside(const std::filesystem::path& root);
    /// Replaces the file atomically, leaving out empty records; with none to keep and no file yet, writes nothing.
    /// Throws std::system_error.
    static void write(const std::filesystem::path& root, const Records& records);
};

} // namespace platform
