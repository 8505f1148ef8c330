#pragma once

#include "Platform/Larder/MetadataServiceClient.hpp"
#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

namespace platform {

/// The movie database's v3 API: searches movies and series by name, a series' episodes by season, and loads
/// details with credits and release dates or content ratings. It sends the user's read-access token as a Bearer
/// header (a v3 key would travel in the URL, so it is not taken); images come from the image host, the original as
/// the artwork and a small size as its thumbnail. Languages are "en-US" forms; their region picks the certification.
///
/// Fields of its answers, by result key:
///   {Name}                title of a movie, name of an episode
///   {Genre}               genres' names (a list)
///   {Release Date}        release_date, first_air_date or air_date (a date)
///   {Description}         overview
///   {Long Description}    overview (loaded results)
///   {Studio}              production_companies' names (a list)
///   {Cast}                credits.cast names; an episode's cast then its guest stars (a list)
///   {Director}            crew whose job is "Director" (a list)
///   {Producers}           crew whose job is "Producer" (a list)
///   {Screenwriters}       crew of the department "Writing" (a list)
///   {Executive Producer}  crew whose job is "Executive Producer" (a list)
///   {ContentRating}       the certification (movies) or rating (series) of the language's region, else the US
///   {MediaKind}           9 for a movie, 10 for a show (integers)
///   {Series Name}         name of the series
///   {Series Description}  overview of the series
///   {Network}             networks' names (a list)
///   {Season}, {Episode #} season_number, episode_number (integers)
///   {Episode ID}          production_code of an episode
///   ServiceSeriesID       id of the movie or series (integer); AdditionalServiceSeriesID imdb_id of a movie
///   ServiceEpisodeID      id of an episode (integer)
/// Artworks: poster_path (poster), a season's poster_path (season), still_path (episode), backdrop_path (backdrop).
class TheMovieDBService : public MovieMetadataService, public ShowMetadataService {
public:
    struct Hosts {
        std::string api = "https://api.themoviedb.org/3";
        std::string images = "https://image.tmdb.org/t/p";
    };

    /// How many series of a show search have their season looked up.
    static constexpr std::size_t seriesSearched = 3;

    /// The service's documented hosts.
    static Hosts documentedHosts();

    explicit TheMovieDBService(MetadataServiceConnection connection, Hosts hosts = documentedHosts());

    const std::vector<std::string>& languages() const override;
    std::string languageTitle(const std::string& language) const override;

    MetadataOutcome<MetadataResults> searchMovie(const std::string& name, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadMovie(const MetadataResult& result,
                                                                     const std::string& language) const override;
    MetadataOutcome<MetadataResults> searchShow(const std::string& name, std::optional<int> season,
                                                std::optional<int> episode, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadShow(const MetadataResult& result,
                                                                    const std::string& language) const override;

private:
    MetadataOutcome<nlohmann::json> get(const std::string& path,
                                        std::vector<std::pair<std::string, std::string>> query) const;
    void addArtwork(std::vector<MetadataArtwork>& artworks, const nlohmann::json& object, std::string_view key,
                    MetadataArtwork::Kind kind) const;
    std::vector<MetadataArtwork> artworks(const nlohmann::json& object) const;

    MetadataServiceClient client_;
    Hosts hosts_;
};

} // namespace platform
