#pragma once

#include "Platform/Larder/MetadataArtwork.hpp"
#include "Platform/Larder/MetadataMediaKind.hpp"
#include "Platform/Larder/MetadataResultKey.hpp"
#include "Platform/Larder/MetadataValue.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One movie, series, season or episode found in a catalogue: its values by key and the images offered for it.
/// Made whole by a service and never changed, so it may be read from any thread.
class MetadataResult {
public:
    using Values = std::map<MetadataResultKey, MetadataValue>;

    MetadataResult(MetadataMediaKind mediaKind, Values values, std::vector<MetadataArtwork> artworks);

    MetadataMediaKind mediaKind() const { return mediaKind_; }
    const Values& values() const { return values_; }
    const std::vector<MetadataArtwork>& artworks() const { return artworks_; }

    /// The value under the key, none without one.
    const MetadataValue* value(MetadataResultKey key) const;
    /// The value under the key when it is a text, or an integer.
    const std::string* text(MetadataResultKey key) const;
    std::optional<std::int64_t> integer(MetadataResultKey key) const;

private:
    MetadataMediaKind mediaKind_;
    Values values_;
    std::vector<MetadataArtwork> artworks_;
};

/// The results of one search, in the catalogue's order.
using MetadataResults = std::vector<std::shared_ptr<const MetadataResult>>;

} // namespace platform
