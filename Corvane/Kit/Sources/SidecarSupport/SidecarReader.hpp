#pragma once

#include "Corvane/Kit/Sources/SidecarSupport/SidecarReading.hpp"

#include <filesystem>
#include <string>
#include <string_view>

/// Reads the tag values of one media file from a sidecar of a kind the system writes itself (JSON, CSV). Values of
/// tags the catalogue lacks, or that the tag's converter rejects, are left out without error, and named in the
/// reading (`SidecarReading::unknown`, `refused`).
class SidecarReader {
public:
    virtual ~SidecarReader() = default;

    /// The values of a sidecar's bytes.
    virtual SidecarReading readData(std::string_view data) const = 0;
    /// The values of a sidecar's text.
    virtual SidecarReading readString(const std::string& string) const = 0;
    /// Reads the whole file, then its bytes as readData() does. Throws std::filesystem::filesystem_error when the
    /// file cannot be read, then what readData() throws.
    SidecarReading readContentsOf(const std::filesystem::path& url) const;
};
