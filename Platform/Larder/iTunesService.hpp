#pragma once

#include "Platform/Larder/MetadataServiceClient.hpp"
#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

namespace platform {

/// The media store's search and lookup, which take no key: movies, TV seasons, and a season's episodes. Its
/// languages are the store's countries. Artworks are a large rendition of the image the store gives, with the
/// given small one as the thumbnail and as the fallback.
///
/// Fields of its answers, by result key:
///   {Name}                trackName of a movie or an episode, collectionName of a season
///   {Genre}               primaryGenreName
///   {Release Date}        releaseDate (a date)
///   {Description}         shortDescription, else longDescription; {Long Description} longDescription
///   {Rating}              trackExplicitness or collectionExplicitness: 1 "explicit", 2 "cleaned", else 0
///   {Director}            artistName of a movie
///   {Copyright}           copyright
///   {MediaKind}           9 for a movie, 10 for a show (integers)
///   {ContentRating}       contentAdvisoryRating
///   {contentID}           trackId (an integer)
///   {playlistID}          collectionId of a season (an integer)
///   {iTunes Country}      the storefront number of the country (an integer)
///   {iTunes URL}          trackViewUrl or collectionViewUrl
///   {Series Name}         artistName of a season or an episode
///   {Series Description}  longDescription of a season
///   {Season}              the searched season; {Episode #} trackNumber of an episode (integers)
///   ServiceSeriesID       trackId of a movie, collectionId of a season; ServiceEpisodeID trackId of an episode
/// Artworks: artworkUrl100 (poster for movies, season for shows).
class iTunesService : public MovieMetadataService, public ShowMetadataService {
public:
    struct Hosts {
        std::string api = "https://itunes.apple.com";
    };

    /// How many seasons of a show search have their episodes looked up.
    static constexpr std::size_t seasonsSearched = 3;

    /// The service's documented hosts.
    static Hosts documentedHosts();

    explicit iTunesService(MetadataServiceConnection connection, Hosts hosts = documentedHosts());

    const std::vector<std::string>& languages() const override;
    std::string languageTitle(const std::string& language) const override;

    MetadataOutcome<MetadataResults> searchMovie(const std::string& name, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadMovie(const MetadataResult& result,
                                                                     const std::string& language) const override;
    MetadataOutcome<MetadataResults> searchShow(const std::string& name, std::optional<int> season,
                                                std::optional<int> episode, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadShow(const MetadataResult& result,
                                                                    const std::string& language) const override;

    /// The large rendition of a store image address ("…/100x100bb.jpg" → "…/1000x1000bb.jpg").
    static std::string largeArtworkURL(const std::string& url);

private:
    /// The "results" of a search or lookup.
    MetadataOutcome<nlohmann::json> get(const std::string& path,
                                        std::vector<std::pair<std::string, std::string>> query) const;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> lookUp(const MetadataResult& result, MetadataResultKey key,
                                                                  const std::string& language) const;

    MetadataServiceClient client_;
    Hosts hosts_;
};

} // namespace platform
