/*
 * Holds a result's values in a map and looks them up by key, where the typed readers give none
 * both for a missing key and for a value of another type.
 */
#include "Platform/Larder/MetadataResult.hpp"

namespace platform {

MetadataResult::MetadataResult(MetadataMediaKind mediaKind, Values values, std::vector<MetadataArtwork> artworks)
    : mediaKind_(mediaKind)
    , values_(std::move(values))
    , artworks_(std::move(artworks)) {}

// The pointer leads into this result's own map and lives only as long as the result does.
const MetadataValue* MetadataResult::value(MetadataResultKey key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

const std::string* MetadataResult::text(MetadataResultKey key) const {
    const auto* found = value(key);
    return found ? std::get_if<std::string>(found) : nullptr;
}

std::optional<std::int64_t> MetadataResult::integer(MetadataResultKey key) const {
    const auto* found = value(key);
    const auto* number = found ? std::get_if<std::int64_t>(found) : nullptr;
    return number ? std::optional(*number) : std::nullopt;
}

} // namespace platform
