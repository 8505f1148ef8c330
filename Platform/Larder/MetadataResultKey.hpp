#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

/// The fields of a catalogue result. The last three hold the service's own identifiers of the item (the movie or
/// series, a second one of the series, the episode), which loading a result reads back; no tag shows them.
enum class MetadataResultKey {
    name,
    composer,
    genre,
    releaseDate,
    description,
    longDescription,
    rating,
    studio,
    cast,
    director,
    producers,
    screenwriters,
    executiveProducer,
    copyright,
    mediaKind,
    contentRating,
    contentID,
    artistID,
    playlistID,
    iTunesCountry,
    iTunesURL,
    seriesName,
    seriesDescription,
    trackNumber,
    diskNumber,
    episodeNumber,
    episodeID,
    season,
    network,
    serviceSeriesID,
    additionalServiceSeriesID,
    serviceEpisodeID
};

/// The key's text ("{Name}" … "ServiceEpisodeID").
std::string_view rawValue(MetadataResultKey key);
/// The key whose text equals `text` exactly.
std::optional<MetadataResultKey> MetadataResultKeyFromRaw(std::string_view text);
/// The 32 keys in declaration order.
const std::array<MetadataResultKey, 32>& MetadataResultKeyAllCases();
/// The keys a movie shows, in display order: every key that has a tag but those of series and episodes.
const std::vector<MetadataResultKey>& MetadataResultKeyMovieKeys();
/// The keys a show shows, in display order: every key that has a tag.
const std::vector<MetadataResultKey>& MetadataResultKeyShowKeys();

} // namespace platform
