#include "Platform/Larder/MetadataResult.hpp"

namespace platform {

MetadataResult::MetadataResult(MetadataMediaKind mediaKind, Values values, std::vector<MetadataArtwork> artworks)
    : mediaKind_(mediaKind)
    , values_(std::move(values))
    , artworks_(std::move(artworks)) {}

const MetadataValue* MetadataResult::value(MetadataResultKey key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

} // namespace platform
