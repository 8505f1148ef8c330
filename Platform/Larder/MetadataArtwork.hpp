#pragma once

#include <optional>
#include <string>

namespace platform {

/// One image a catalogue offers for a result: its address, a small rendition and an optional second address of the
/// image. Two artworks are the same artwork when their addresses are.
struct MetadataArtwork {
    enum class Kind { poster, season, episode, backdrop, none };

    std::string url;
    std::string thumbURL;
    std::optional<std::string> fallbackURL;
    Kind kind = Kind::none;

    friend bool operator==(const MetadataArtwork& a, const MetadataArtwork& b) { return a.url == b.url; }
};

} // namespace platform
