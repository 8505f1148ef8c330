#pragma once

#include <span>
#include <string_view>

/// The "Stream:Key" names of the catalogue items that the installed tool flags "Protected" (the offsets and
/// lengths of embedded images and the like, which it sets itself and writes from no value given), generated at
/// build time from its listing.
struct TagItemProtectedNames {
    /// In byte order.
    static std::span<const std::string_view> sorted();
};
