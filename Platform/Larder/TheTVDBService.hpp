#pragma once

#include "Platform/Larder/MetadataServiceClient.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

#include <mutex>
#include <optional>

namespace platform {

/// The TV database's v4 API: logs in once with the user's key (`POST /login`, the key in the JSON body), then
/// sends the token it got as a Bearer header to search series, read a season's episodes and load the extended
/// series and episode records. After a 401 it logs in once more and repeats the request; a second 401 is an error.
/// Languages are three-letter codes; names and overviews come in that language when the record has them.
///
/// Fields of its answers, by result key:
///   {Name}                name of an episode
///   {Genre}               genres' names (a list)
///   {Release Date}        first_air_time or firstAired of a series, aired of an episode (a date)
///   {Description}         overview of an episode; {Long Description} the same (loaded episodes)
///   {Cast}                characters of the type "Actor" or "Guest Star" (a list)
///   {Director}, {Screenwriters}, {Producers}, {Executive Producer}
///                         characters of the type "Director", "Writer", "Producer", "Executive Producer" (lists)
///   {ContentRating}       the content rating of the country "usa"
///   {MediaKind}           10 (an integer)
///   {Series Name}, {Series Description}  name and overview of the series
///   {Network}             network, or the original network's name
///   {Season}, {Episode #} seasonNumber, number (integers)
///   {Episode ID}          productionCode of an episode
///   ServiceSeriesID       tvdb_id or id of the series; ServiceEpisodeID id of the episode (integers)
/// Artworks: the series image (poster), its artworks of type 3 (backdrop), an episode's image (episode).
class TheTVDBService : public ShowMetadataService {
public:
    struct Hosts {
        std::string api = "https://api4.thetvdb.com/v4";
    };

    /// How many series of a search have their season looked up.
    static constexpr std::size_t seriesSearched = 3;

    /// The service's documented hosts.
    static Hosts documentedHosts();

    explicit TheTVDBService(MetadataServiceConnection connection, Hosts hosts = documentedHosts());

    const std::vector<std::string>& languages() const override;
    std::string languageTitle(const std::string& language) const override;

    MetadataOutcome<MetadataResults> searchShow(const std::string& name, std::optional<int> season,
                                                std::optional<int> episode, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadShow(const MetadataResult& result,
                                                                    const std::string& language) const override;

private:
    struct Session {
        std::string key;
        std::string token;
    };

    /// The answer's "data" member of a GET, logged in as needed.
    MetadataOutcome<nlohmann::json> get(const std::string& path,
                                        const std::vector<std::pair<std::string, std::string>>& query) const;
    MetadataOutcome<std::string> token(const std::string& key, bool renewed) const;

    MetadataServiceClient client_;
    Hosts hosts_;
    mutable std::mutex mutex_;
    mutable std::optional<Session> session_;
};

} // namespace platform
