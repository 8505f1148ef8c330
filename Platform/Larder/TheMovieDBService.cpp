/*
 * Searches a movie and TV catalogue over HTTP and turns its JSON answers into results with values
 * and artworks. A search stores the catalogue's id in each result, and the matching load call
 * reads that id back to request the details, so a result without it cannot be loaded. Requests all
 * pass through get, which adds the user's token, and errors come back as values that each caller
 * hands on; the one exception is a 404 for a season during a show search. The free functions map
 * JSON objects to values and are shared by search and load.
 */
#include "Platform/Larder/TheMovieDBService.hpp"

#include "Platform/Larder/CatalogueLanguages.hpp"
#include "Platform/Larder/MetadataFields.hpp"
#include "Platform/Larder/MetadataMediaKind.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

using Key = MetadataResultKey;
using F = MetadataFields;

// The region of an "en-US" form, the US without one.
std::string region(const std::string& language) {
    // "de-DE" gives "DE". The cut is at the first dash and the case is kept, so the rest must
    // already be spelled like the catalogue's country codes, with which it is compared exactly.
    const auto dash = language.find('-');
    return dash == std::string::npos ? "US" : language.substr(dash + 1);
}

// Builds a filter for F::names: field("job", "Director") accepts a person whose "job" is exactly
// "Director", and a person without that field is rejected. The filter keeps views, not copies, so
// both texts must outlive it; the callers pass literals.
std::function<bool(const nlohmann::json&)> field(std::string_view name, std::string_view value) {
    return [name, value](const nlohmann::json& person) { return F::text(person, name) == value; };
}

// The holder is the object that has "crew" as a direct member: a movie's credits, but for an
// episode the episode object itself. Writers are chosen by department, whatever their job, the
// others by their exact job.
void putCrew(MetadataResult::Values& values, const nlohmann::json& crewHolder) {
    F::put(values, Key::director, F::names(crewHolder, "crew", "name", field("job", "Director")));
    F::put(values, Key::producers, F::names(crewHolder, "crew", "name", field("job", "Producer")));
    F::put(values, Key::screenwriters, F::names(crewHolder, "crew", "name", field("department", "Writing")));
    F::put(values, Key::executiveProducer, F::names(crewHolder, "crew", "name", field("job", "Executive Producer")));
}

// Countries are the outer loop, so an entry of the wanted country wins over a US one wherever it
// stands in the list. A country can have several releases; those without a certification are
// passed over, and if none has one the search goes on to "US". With "GB" and only a US entry, the
// US certification is returned.
std::optional<std::string> movieCertification(const nlohmann::json& movie, const std::string& country) {
    for (const auto& wanted : {country, std::string("US")})
        for (const auto& entry : F::array(F::value(movie, "release_dates"), "results"))
            if (F::text(entry, "iso_3166_1") == wanted)
                for (const auto& release : F::array(entry, "release_dates"))
                    if (auto certification = F::text(release, "certification"))
                        return certification;
    return std::nullopt;
}

// Same order of countries as movieCertification, but the rating sits directly on the country's
// entry, with no inner list of releases.
std::optional<std::string> showRating(const nlohmann::json& series, const std::string& country) {
    for (const auto& wanted : {country, std::string("US")})
        for (const auto& entry : F::array(F::value(series, "content_ratings"), "results"))
            if (F::text(entry, "iso_3166_1") == wanted)
                if (auto rating = F::text(entry, "rating"))
                    return rating;
    return std::nullopt;
}

// The values that a search entry and a full movie have in common. The movie's id goes under
// serviceSeriesID, the key from which loadMovie takes it.
MetadataResult::Values movieDBMovieValues(const nlohmann::json& movie) {
    MetadataResult::Values values{{Key::mediaKind, movieMediaKindCode}};
    F::put(values, Key::name, F::text(movie, "title"));
    F::put(values, Key::releaseDate, F::date(movie, "release_date"));
    F::put(values, Key::description, F::text(movie, "overview"));
    F::put(values, Key::serviceSeriesID, F::integer(movie, "id"));
    return values;
}

// The base for series and episodes alike. The release date is that of the series' first airing, so
// code that goes on to describe an episode has to deal with it.
MetadataResult::Values seriesValues(const nlohmann::json& series) {
    MetadataResult::Values values{{Key::mediaKind, showMediaKindCode}};
    F::put(values, Key::seriesName, F::text(series, "name"));
    F::put(values, Key::seriesDescription, F::text(series, "overview"));
    F::put(values, Key::releaseDate, F::date(series, "first_air_date"));
    F::put(values, Key::serviceSeriesID, F::integer(series, "id"));
    return values;
}

// Call it after seriesValues: the air date goes under the same key as the series' first air date.
// The series' name and description have keys of their own and stay beside the episode's. It takes
// both an entry of a season and a fully loaded episode.
void putMovieDBEpisode(MetadataResult::Values& values, const nlohmann::json& episode) {
    F::put(values, Key::name, F::text(episode, "name"));
    F::put(values, Key::description, F::text(episode, "overview"));
    F::put(values, Key::releaseDate, F::date(episode, "air_date"));
    F::put(values, Key::season, F::integer(episode, "season_number"));
    F::put(values, Key::episodeNumber, F::integer(episode, "episode_number"));
    F::put(values, Key::episodeID, F::text(episode, "production_code"));
    F::put(values, Key::serviceEpisodeID, F::integer(episode, "id"));
}

// A single file name of the image host, such as "/kqjL17yufvn9OVLyXYpvtyrFfak.jpg"; anything else is no image.
bool isImagePath(const std::string& path) {
    // The path is appended to a URL, where a character such as "?" or "%" would change the
    // meaning. The size is tested first because path[1] is read next. "/a.jpg" passes; "/",
    // "/.jpg" and "/a/b.jpg" do not. The ranges are spelled out so that the locale plays no part.
    return path.size() > 1 && path.front() == '/' && path[1] != '.' &&
           std::all_of(path.begin() + 1, path.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '-';
           });
}

} // namespace

// The empty braces take the default addresses declared in Hosts.
TheMovieDBService::Hosts TheMovieDBService::documentedHosts() {
    return {};
}

// MetadataService is a virtual base, so this most derived class has to construct it, not the two
// interfaces. It is complete before the members are initialised, which is why client_ can be given
// displayName() and identifier().
TheMovieDBService::TheMovieDBService(MetadataServiceConnection connection, Hosts hosts)
    : MetadataService("TheMovieDB", "TheMovieDB", "en-US")
    , client_(displayName(), identifier(), std::move(connection))
    , hosts_(std::move(hosts)) {}

// Built on the first call and kept for the whole run, so the returned reference stays valid. Each
// tag needs its region after the dash, since region() would otherwise choose the US rating.
const std::vector<std::string>& TheMovieDBService::languages() const {
    static const std::vector<std::string> list{"en-US", "en-GB", "de-DE", "fr-FR", "es-ES", "es-MX", "it-IT",
                                               "nl-NL", "pt-PT", "pt-BR", "sv-SE", "da-DK", "fi-FI", "nb-NO",
                                               "pl-PL", "cs-CZ", "hu-HU", "ru-RU", "tr-TR", "el-GR", "he-IL",
                                               "ja-JP", "ko-KR", "zh-CN", "zh-TW"};
    return list;
}

std::string TheMovieDBService::languageTitle(const std::string& language) const {
    return CatalogueLanguages::languageTagTitle(language);
}

// The path starts with a slash and is relative to the API host. The credential is asked for before
// each request; if there is none, its error is returned and nothing is sent.
MetadataOutcome<nlohmann::json> TheMovieDBService::get(const std::string& path,
                                                       std::vector<std::pair<std::string, std::string>> query) const {
    auto token = client_.credential();
    if (const auto* error = std::get_if<MetadataSearchError>(&token))
        return *error;
    return client_.get(hosts_.api + path, std::move(query),
                       {{"Authorization", "Bearer " + std::get<std::string>(token)}});
}

// A missing or malformed path adds nothing and is no error. "/a.jpg" becomes "/original/a.jpg" for
// the artwork and "/w185/a.jpg" for its thumbnail, both below the image host.
void TheMovieDBService::addArtwork(std::vector<MetadataArtwork>& artworks, const nlohmann::json& object,
                                   std::string_view key, MetadataArtwork::Kind kind) const {
    const auto path = F::text(object, key);
    if (!path || !isImagePath(*path))
        return;
    F::append(artworks, {{hosts_.images + "/original" + *path, hosts_.images + "/w185" + *path, std::nullopt, kind}});
}

std::vector<MetadataArtwork> TheMovieDBService::artworks(const nlohmann::json& object) const {
    std::vector<MetadataArtwork> list;
    addArtwork(list, object, "poster_path", MetadataArtwork::Kind::poster);
    addArtwork(list, object, "backdrop_path", MetadataArtwork::Kind::backdrop);
    return list;
}

MetadataOutcome<MetadataResults> TheMovieDBService::searchMovie(const std::string& name,
                                                                const std::string& language) const {
    auto answer = get("/search/movie", {{"query", name}, {"language", language}, {"include_adult", "false"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    MetadataResults results;
    // Entries without an integer id are left out, as loadMovie could not request them. When
    // nothing matches, the outcome is an empty list, not an error.
    for (const auto& movie : F::array(std::get<nlohmann::json>(answer), "results"))
        if (F::integer(movie, "id"))
            results.push_back(
                std::make_shared<MetadataResult>(MetadataMediaKind::movie, movieDBMovieValues(movie), artworks(movie)));
    return results;
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> TheMovieDBService::loadMovie(const MetadataResult& result,
                                                                                    const std::string& language) const {
    const auto id = result.integer(Key::serviceSeriesID);
    if (!id)
        return MetadataSearchError::unreadable(client_.service(), "the result names no movie.");
    // Credits and release dates are appended to the same answer, so one request is enough.
    // movieCertification and the cast and crew below read those appended objects; dropping a name
    // here would leave their values out.
    auto answer =
        get("/movie/" + std::to_string(*id), {{"language", language}, {"append_to_response", "credits,release_dates"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    const auto& movie = std::get<nlohmann::json>(answer);
    auto values = movieDBMovieValues(movie);
    F::put(values, Key::longDescription, F::text(movie, "overview"));
    F::put(values, Key::genre, F::names(movie, "genres"));
    F::put(values, Key::studio, F::names(movie, "production_companies"));
    F::put(values, Key::contentRating, movieCertification(movie, region(language)));
    F::put(values, Key::additionalServiceSeriesID, F::text(movie, "imdb_id"));
    if (const auto* credits = F::member(movie, "credits")) {
        F::put(values, Key::cast, F::names(*credits, "cast"));
        putCrew(values, *credits);
    }
    // Only the id and the artworks are taken from the search result; the values are built anew
    // from the answer. Its artworks follow those of the details.
    auto list = artworks(movie);
    F::append(list, result.artworks());
    return std::make_shared<MetadataResult>(MetadataMediaKind::movie, std::move(values), std::move(list));
}

MetadataOutcome<MetadataResults> TheMovieDBService::searchShow(const std::string& name, std::optional<int> season,
                                                               std::optional<int> episode,
                                                               const std::string& language) const {
    auto answer = get("/search/tv", {{"query", name}, {"language", language}, {"include_adult", "false"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    MetadataResults results;
    // Counts the series whose season is requested, to bound the number of requests; it stays 0
    // when no season is given.
    std::size_t searched = 0;
    for (const auto& series : F::array(std::get<nlohmann::json>(answer), "results")) {
        const auto id = F::integer(series, "id");
        if (!id)
            continue;
        if (!season) {
            results.push_back(
                std::make_shared<MetadataResult>(MetadataMediaKind::show, seriesValues(series), artworks(series)));
            continue;
        }
        // The count is compared before it grows: with seriesSearched at 3, the first three series
        // with an id are looked up and the fourth ends the loop. A series that answers 404 has
        // used up one of the three.
        if (searched++ == seriesSearched)
            break;
        auto seasonAnswer =
            get("/tv/" + std::to_string(*id) + "/season/" + std::to_string(*season), {{"language", language}});
        // Any error but a 404 ends the whole search, and the episodes gathered so far are dropped.
        if (const auto* error = std::get_if<MetadataSearchError>(&seasonAnswer)) {
            if (error->httpStatus == 404)
                continue; // a series without that season
            return *error;
        }
        const auto& seasonObject = std::get<nlohmann::json>(seasonAnswer);
        for (const auto& entry : F::array(seasonObject, "episodes")) {
            // An entry without a number differs from every wanted number, so it is skipped too.
            // Without a wanted episode the whole season is taken.
            if (episode && F::integer(entry, "episode_number") != *episode)
                continue;
            auto values = seriesValues(series);
            // Otherwise an episode without an air date could be shown with the date of the series'
            // first airing.
            values.erase(Key::releaseDate);
            putMovieDBEpisode(values, entry);
            std::vector<MetadataArtwork> list;
            addArtwork(list, entry, "still_path", MetadataArtwork::Kind::episode);
            addArtwork(list, seasonObject, "poster_path", MetadataArtwork::Kind::season);
            F::append(list, artworks(series));
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::show, std::move(values), list));
        }
    }
    return results;
}

// Loads the series and, if the result names an episode, that episode in a second request. A
// failure of either one fails the load.
MetadataOutcome<std::shared_ptr<const MetadataResult>> TheMovieDBService::loadShow(const MetadataResult& result,
                                                                                   const std::string& language) const {
    const auto id = result.integer(Key::serviceSeriesID);
    if (!id)
        return MetadataSearchError::unreadable(client_.service(), "the result names no series.");
    auto answer =
        get("/tv/" + std::to_string(*id), {{"language", language}, {"append_to_response", "credits,content_ratings"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    const auto& series = std::get<nlohmann::json>(answer);
    auto values = seriesValues(series);
    F::put(values, Key::genre, F::names(series, "genres"));
    F::put(values, Key::studio, F::names(series, "production_companies"));
    F::put(values, Key::network, F::names(series, "networks"));
    F::put(values, Key::contentRating, showRating(series, region(language)));
    if (const auto* credits = F::member(series, "credits"))
        F::put(values, Key::cast, F::names(*credits, "cast"));
    std::vector<MetadataArtwork> list;

    // Both numbers are needed because the episode's address is made of the series id, season and
    // episode number, not of the episode's own id. With just one of them, the result is loaded as
    // a series.
    const auto season = result.integer(Key::season), episode = result.integer(Key::episodeNumber);
    if (season && episode) {
        auto episodeAnswer = get("/tv/" + std::to_string(*id) + "/season/" + std::to_string(*season) + "/episode/" +
                                     std::to_string(*episode),
                                 {{"language", language}, {"append_to_response", "credits"}});
        if (const auto* error = std::get_if<MetadataSearchError>(&episodeAnswer))
            return *error;
        const auto& details = std::get<nlohmann::json>(episodeAnswer);
        // Comes after seriesValues, so that name, description and date are the episode's.
        putMovieDBEpisode(values, details);
        F::put(values, Key::longDescription, F::text(details, "overview"));
        putCrew(values, details);
        if (const auto* credits = F::member(details, "credits")) {
            auto people = F::names(*credits, "cast");
            // Guests follow the regular cast, and a name already listed is not repeated: a cast of
            // A, B with guests B, C gives A, B, C.
            for (auto& guest : F::names(*credits, "guest_stars"))
                if (std::find(people.begin(), people.end(), guest) == people.end())
                    people.push_back(std::move(guest));
            F::put(values, Key::cast, std::move(people));
        }
        addArtwork(list, details, "still_path", MetadataArtwork::Kind::episode);
    }
    // The episode's still, if any, was added first; the search result's artworks and then the
    // series' own follow.
    F::append(list, result.artworks());
    F::append(list, artworks(series));
    return std::make_shared<MetadataResult>(MetadataMediaKind::show, std::move(values), std::move(list));
}

} // namespace platform
