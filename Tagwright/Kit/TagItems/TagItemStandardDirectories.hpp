#pragma once

#include <span>
#include <string_view>

/// The "EXIF:Key:Directory" texts of the directories the tool's standard EXIF tables put each EXIF item in
/// ("EXIF:ISO:ExifIFD"), generated at build time from its listing.
struct TagItemStandardDirectories {
    /// In byte order.
    static std::span<const std::string_view> sorted();
};
