#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Stepping over the Unicode scalars of UTF-8 text.

/// The scalar that starts at `offset`, moving `offset` past it; a negative value for an ill-formed sequence (then
/// `offset` moves past the bytes of that sequence). `offset` must lie before the end.
std::int32_t nextScalar(std::string_view text, std::size_t& offset);

/// The scalar that ends at `end`, moving `end` back to its start; negative for an ill-formed sequence. `end` must
/// lie after the start.
std::int32_t previousScalar(std::string_view text, std::size_t& end);
