/*
 * Asks the store's search and lookup and turns each JSON item into a MetadataResult with values
 * and artwork. Both searches and lookUp go through get, which unwraps the "results" array, and
 * then through the builder for a movie, a season or an episode, each starting from itemValues. The
 * ids those builders store as serviceSeriesID and serviceEpisodeID are what loadMovie and loadShow
 * later send back through lookUp. An error from the client ends the call and is returned as it
 * came.
 */
#include "Platform/Larder/iTunesService.hpp"

#include "Platform/ASCIIText.hpp"
#include "Platform/Larder/CatalogueLanguages.hpp"
#include "Platform/Larder/MetadataFields.hpp"
#include "Platform/Larder/MetadataMediaKind.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

using Key = MetadataResultKey;
using F = MetadataFields;

// The track's own mark wins over the collection's. An item with neither gives nullopt rather than
// 0, so "not stated" stays distinct from a mark that is neither "explicit" nor "cleaned".
std::optional<std::int64_t> advisory(const nlohmann::json& item) {
    auto explicitness = F::text(item, "trackExplicitness");
    if (!explicitness)
        explicitness = F::text(item, "collectionExplicitness");
    if (!explicitness)
        return std::nullopt;
    return *explicitness == "explicit" ? 1 : *explicitness == "cleaned" ? 2 : 0;
}

// Gives one artwork, or an empty list when the item has no image; searchShow relies on the empty
// list to fall back to the season's image.
std::vector<MetadataArtwork> artworks(const nlohmann::json& item, MetadataArtwork::Kind kind) {
    const auto small = F::webAddress(item, "artworkUrl100");
    if (!small)
        return {};
    return {{iTunesService::largeArtworkURL(*small), *small, *small, kind}};
}

// The values every kind of item shares.
MetadataResult::Values itemValues(const nlohmann::json& item, std::int64_t mediaKind, const std::string& country) {
    MetadataResult::Values values{{Key::mediaKind, mediaKind}};
    F::put(values, Key::genre, F::text(item, "primaryGenreName"));
    F::put(values, Key::releaseDate, F::date(item, "releaseDate"));
    const auto shortText = F::text(item, "shortDescription"), longText = F::text(item, "longDescription");
    // An item with only a long text gets it under both keys, while one with only a short text gets
    // no long description.
    F::put(values, Key::description, shortText ? shortText : longText);
    F::put(values, Key::longDescription, longText);
    F::put(values, Key::rating, advisory(item));
    F::put(values, Key::copyright, F::text(item, "copyright"));
    F::put(values, Key::contentRating, F::text(item, "contentAdvisoryRating"));
    F::put(values, Key::iTunesCountry, CatalogueLanguages::storefrontID(country));
    return values;
}

MetadataResult::Values iTunesMovieValues(const nlohmann::json& movie, const std::string& country) {
    auto values = itemValues(movie, movieMediaKindCode, country);
    F::put(values, Key::name, F::text(movie, "trackName"));
    F::put(values, Key::director, F::text(movie, "artistName"));
    F::put(values, Key::contentID, F::integer(movie, "trackId"));
    F::put(values, Key::iTunesURL, F::text(movie, "trackViewUrl"));
    F::put(values, Key::serviceSeriesID, F::integer(movie, "trackId"));
    return values;
}

// What itemValues files as the item's own description is about the series here, so both
// description keys are removed and the long text is stored as seriesDescription instead.
MetadataResult::Values seasonValues(const nlohmann::json& season, const std::string& country) {
    auto values = itemValues(season, showMediaKindCode, country);
    values.erase(Key::description);
    values.erase(Key::longDescription);
    F::put(values, Key::name, F::text(season, "collectionName"));
    F::put(values, Key::seriesName, F::text(season, "artistName"));
    F::put(values, Key::seriesDescription, F::text(season, "longDescription"));
    F::put(values, Key::playlistID, F::integer(season, "collectionId"));
    F::put(values, Key::iTunesURL, F::text(season, "collectionViewUrl"));
    F::put(values, Key::serviceSeriesID, F::integer(season, "collectionId"));
    return values;
}

// The trackId is stored as contentID and serviceEpisodeID, the collectionId as playlistID and
// serviceSeriesID. The season number is not set here; searchShow adds it.
MetadataResult::Values episodeValues(const nlohmann::json& episode, const std::string& country) {
    auto values = itemValues(episode, showMediaKindCode, country);
    F::put(values, Key::name, F::text(episode, "trackName"));
    F::put(values, Key::seriesName, F::text(episode, "artistName"));
    F::put(values, Key::episodeNumber, F::integer(episode, "trackNumber"));
    F::put(values, Key::contentID, F::integer(episode, "trackId"));
    F::put(values, Key::playlistID, F::integer(episode, "collectionId"));
    F::put(values, Key::iTunesURL, F::text(episode, "trackViewUrl"));
    F::put(values, Key::serviceSeriesID, F::integer(episode, "collectionId"));
    F::put(values, Key::serviceEpisodeID, F::integer(episode, "trackId"));
    return values;
}

// The last number in a season's name ("Breaking Bad, Season 2" → 2).
std::optional<int> lastNumber(const std::string& text) {
    const auto end = text.find_last_of("0123456789");
    if (end == std::string::npos)
        return std::nullopt;
    auto start = end;
    // Walks back over the digits before the last one: for "Season 12" end is at the 2, start moves
    // to the 1, and the result is 12. The limit on end - start keeps at most seven digits, so
    // std::stoi cannot overflow an int.
    while (start > 0 && ASCIIText::isDigit(text[start - 1]) && end - start < 6)
        --start;
    return std::stoi(text.substr(start, end - start + 1));
}

} // namespace

iTunesService::Hosts iTunesService::documentedHosts() {
    return {};
}

// MetadataService is a virtual base shared by the movie and show interfaces, so it is initialised
// here. It is built before client_, which takes its names from displayName() and identifier().
iTunesService::iTunesService(MetadataServiceConnection connection, Hosts hosts)
    : MetadataService("iTunes", "iTunes Store", "US")
    , client_(displayName(), identifier(), std::move(connection))
    , hosts_(std::move(hosts)) {}

// The "languages" are store countries: the chosen one is sent as the country parameter and also
// decides the storefront number in itemValues.
const std::vector<std::string>& iTunesService::languages() const {
    return CatalogueLanguages::storeCountries();
}

std::string iTunesService::languageTitle(const std::string& language) const {
    return CatalogueLanguages::countryTitle(language);
}

std::string iTunesService::largeArtworkURL(const std::string& url) {
    const auto size = url.rfind("/100x100");
    if (size == std::string::npos)
        return url;
    // The 8 is the length of "/100x100"; what follows it, such as "bb.jpg", is kept. An address
    // without that part is returned unchanged, so the large and small artwork are then the same.
    return url.substr(0, size) + "/1000x1000" + url.substr(size + 8);
}

MetadataOutcome<nlohmann::json> iTunesService::get(const std::string& path,
                                                   std::vector<std::pair<std::string, std::string>> query) const {
    auto answer = client_.get(hosts_.api + path, std::move(query));
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    return F::array(std::get<nlohmann::json>(answer), "results");
}

MetadataOutcome<MetadataResults> iTunesService::searchMovie(const std::string& name,
                                                            const std::string& language) const {
    auto answer = get(
        "/search", {{"term", name}, {"country", language}, {"media", "movie"}, {"entity", "movie"}, {"limit", "50"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    MetadataResults results;
    // Movies without a trackId are left out, because loadMovie could not look them up again.
    for (const auto& movie : std::get<nlohmann::json>(answer))
        if (F::integer(movie, "trackId"))
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::movie,
                                                               iTunesMovieValues(movie, language),
                                                               artworks(movie, MetadataArtwork::Kind::poster)));
    return results;
}

// Fetches one item again by the id stored under `key` and merges it with the result from the
// search. The key also picks the builder for shows: serviceEpisodeID means an episode, anything
// else a season.
MetadataOutcome<std::shared_ptr<const MetadataResult>>
iTunesService::lookUp(const MetadataResult& result, MetadataResultKey key, const std::string& language) const {
    const auto id = result.integer(key);
    if (!id)
        return MetadataSearchError::unreadable(client_.service(), "the result names no item of the store.");
    auto answer = get("/lookup", {{"id", std::to_string(*id)}, {"country", language}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    const auto& items = std::get<nlohmann::json>(answer);
    // Must come before front(), which is undefined on an empty array.
    if (items.empty())
        return MetadataSearchError::unreadable(client_.service(), "the store no longer has the item.");
    const auto& item = items.front();
    MetadataResult::Values values;
    MetadataArtwork::Kind kind = MetadataArtwork::Kind::poster;
    if (result.mediaKind() == MetadataMediaKind::movie) {
        values = iTunesMovieValues(item, language);
    } else if (key == Key::serviceEpisodeID) {
        values = episodeValues(item, language);
        kind = MetadataArtwork::Kind::season;
    } else {
        values = seasonValues(item, language);
        kind = MetadataArtwork::Kind::season;
    }
    // emplace leaves existing keys alone, so the fresh values win and the old result only fills
    // gaps. That is how an episode keeps its season number and series description, which
    // episodeValues does not set.
    for (const auto& [resultKey, value] : result.values())
        values.emplace(resultKey, value);
    // The image just looked up goes ahead of those the result already had.
    auto list = artworks(item, kind);
    F::append(list, result.artworks());
    return std::make_shared<MetadataResult>(result.mediaKind(), std::move(values), std::move(list));
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> iTunesService::loadMovie(const MetadataResult& result,
                                                                                const std::string& language) const {
    return lookUp(result, Key::serviceSeriesID, language);
}

// Without a season, each season found becomes a result and `episode` is ignored. With one, the
// seasons whose name ends in that number are looked up and their episodes become the results,
// narrowed to `episode` if given.
MetadataOutcome<MetadataResults> iTunesService::searchShow(const std::string& name, std::optional<int> season,
                                                           std::optional<int> episode,
                                                           const std::string& language) const {
    auto answer =
        get("/search",
            {{"term", name}, {"country", language}, {"media", "tvShow"}, {"entity", "tvSeason"}, {"limit", "50"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    MetadataResults results;
    std::size_t searched = 0;
    for (const auto& item : std::get<nlohmann::json>(answer)) {
        const auto collection = F::integer(item, "collectionId");
        if (!collection)
            continue;
        if (!season) {
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::show, seasonValues(item, language),
                                                               artworks(item, MetadataArtwork::Kind::season)));
            continue;
        }
        // A name without a number gives nullopt, which differs from every season, so the item is
        // skipped.
        if (lastNumber(F::text(item, "collectionName").value_or("")) != *season)
            continue;
        // Counts only seasons that matched. With seasonsSearched at 3 the count is 0, 1 and 2 for
        // the first three, and a fourth match ends the loop before its request is sent.
        if (searched++ == seasonsSearched)
            break;
        auto episodes = get(
            "/lookup",
            {{"id", std::to_string(*collection)}, {"entity", "tvEpisode"}, {"country", language}, {"limit", "200"}});
        // One failed lookup fails the whole search; episodes already gathered from earlier seasons
        // are discarded.
        if (const auto* error = std::get_if<MetadataSearchError>(&episodes))
            return *error;
        for (const auto& entry : std::get<nlohmann::json>(episodes)) {
            // Entries that are not tracks, such as the season's own record, are skipped. A missing
            // wrapperType or, when an episode is asked for, a missing trackNumber compares unequal
            // and is skipped too.
            if (F::text(entry, "wrapperType") != "track" || (episode && F::integer(entry, "trackNumber") != *episode))
                continue;
            auto values = episodeValues(entry, language);
            // The season is the number asked for, not a field of the entry. The series description
            // likewise comes from the season's item, since the entry's long text describes the
            // episode.
            values[Key::season] = std::int64_t{*season};
            F::put(values, Key::seriesDescription, F::text(item, "longDescription"));
            F::put(values, Key::copyright, F::text(item, "copyright"));
            auto list = artworks(entry, MetadataArtwork::Kind::season);
            if (list.empty())
                list = artworks(item, MetadataArtwork::Kind::season);
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::show, std::move(values), list));
        }
    }
    return results;
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> iTunesService::loadShow(const MetadataResult& result,
                                                                               const std::string& language) const {
    // An episode result carries both ids, so the episode id is tested first; going by the series
    // id would load its season instead.
    return lookUp(result, result.value(Key::serviceEpisodeID) ? Key::serviceEpisodeID : Key::serviceSeriesID, language);
}

} // namespace platform
