#pragma once

namespace platform {

/// What a catalogue result describes: a movie, or a TV show (a series, one of its seasons or an episode).
enum class MetadataMediaKind { movie, show };

} // namespace platform
