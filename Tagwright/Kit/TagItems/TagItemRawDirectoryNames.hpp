#pragma once

#include <span>
#include <string_view>

/// The "EXIF:Key" names of the EXIF items that a raw format's own directory (a Panasonic raw file's IFD0) holds under
/// another tag number than the standard tables, or that they lack ("EXIF:CFAPattern"), generated at build time from
/// the tool's listing.
struct TagItemRawDirectoryNames {
    /// In byte order.
    static std::span<const std::string_view> sorted();
};
