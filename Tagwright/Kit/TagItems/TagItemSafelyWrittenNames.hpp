#pragma once

#include <span>
#include <string_view>

/// The "Stream:Key" names of the catalogue items flagged unsafe that the installed tool writes as a safe tag of their
/// stream's group (EXIF's CFAPattern, unsafe only in a Panasonic raw file's own directory), generated at build time
/// from its listing.
struct TagItemSafelyWrittenNames {
    /// In byte order.
    static std::span<const std::string_view> sorted();
};
