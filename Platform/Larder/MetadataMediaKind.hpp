#pragma once

#include <cstdint>

namespace platform {

/// What a catalogue result describes: a movie, or a TV show (a series, one of its seasons or an episode).
enum class MetadataMediaKind { movie, show };

/// The numbers a result's media-kind value holds for a movie and for a show (the file's own codes).
inline constexpr std::int64_t movieMediaKindCode = 9;
inline constexpr std::int64_t showMediaKindCode = 10;

} // namespace platform
