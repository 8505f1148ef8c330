/*
 * Searches a TV catalogue that wants a login before any other request, and turns its JSON answers
 * into results. The user's key is exchanged for a token, which is kept in session_ under mutex_
 * and shared by later calls; get sends it, renews it once if it is refused, and hands back just
 * the "data" part of the answer. searchShow gives series or episodes with their ids, and loadShow
 * needs these ids to fetch the full records. Texts come in several languages, so the code picks
 * the wanted one and has the record's plain text to fall back on.
 */
#include "Platform/Larder/TheTVDBService.hpp"

#include "Platform/Larder/CatalogueLanguages.hpp"
#include "Platform/Larder/MetadataFields.hpp"
#include "Platform/Larder/MetadataMediaKind.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {

namespace {

using Key = MetadataResultKey;
using F = MetadataFields;

// The lambda copies the initializer_list, but not the array behind it, which lives until the end
// of the caller's full expression. The filter therefore must not be stored beyond this call. A
// character without a "peopleType" is left out.
std::vector<std::string> people(const nlohmann::json& record, std::initializer_list<std::string_view> types) {
    return F::names(record, "characters", "personName", [types](const nlohmann::json& character) {
        const auto type = F::text(character, "peopleType");
        return type && std::find(types.begin(), types.end(), *type) != types.end();
    });
}

// Used for a series and then for one of its episodes, with the same keys both times. Actors and
// guest stars share the cast list.
void putPeople(MetadataResult::Values& values, const nlohmann::json& record) {
    F::put(values, Key::cast, people(record, {"Actor", "Guest Star"}));
    F::put(values, Key::director, people(record, {"Director"}));
    F::put(values, Key::screenwriters, people(record, {"Writer"}));
    F::put(values, Key::producers, people(record, {"Producer"}));
    F::put(values, Key::executiveProducer, people(record, {"Executive Producer"}));
}

// The text of an extended record's translation into the language ("translations", then its list `listKey`).
std::optional<std::string> translated(const nlohmann::json& record, std::string_view listKey, std::string_view field,
                                      const std::string& language) {
    // The first entry in the language decides: if it lacks the field, the answer is empty and no
    // later entry is tried. Codes are compared exactly, so "de" does not find "deu".
    for (const auto& entry : F::array(F::value(record, "translations"), listKey))
        if (F::text(entry, "language") == language)
            return F::text(entry, field);
    return std::nullopt;
}

// The text of a search result's object `key` (texts by language code) in the language.
std::optional<std::string> inLanguage(const nlohmann::json& object, std::string_view key, const std::string& language) {
    return F::text(F::value(object, key), language);
}

// Without a usable image address there is no artwork. A missing thumbnail is replaced by the full
// image; callers whose record has no thumbnail field pass the image key twice, to the same effect.
std::optional<MetadataArtwork> artwork(const nlohmann::json& object, std::string_view imageKey,
                                       std::string_view thumbKey, MetadataArtwork::Kind kind) {
    const auto image = F::webAddress(object, imageKey);
    if (!image)
        return std::nullopt;
    return MetadataArtwork{*image, F::text(object, thumbKey).value_or(*image), std::nullopt, kind};
}

// Takes the answer of artwork() as it is; an empty one leaves the list unchanged.
void append(std::vector<MetadataArtwork>& artworks, const std::optional<MetadataArtwork>& artwork) {
    if (artwork)
        F::append(artworks, {*artwork});
}

// Name and overview fall back separately, so a series with a German name but no German overview
// gets the German name and the plain overview. The id is read from "tvdb_id", and loadShow later
// builds its address from it.
MetadataResult::Values searchedSeries(const nlohmann::json& series, const std::string& language) {
    MetadataResult::Values values{{Key::mediaKind, showMediaKindCode}};
    const auto name = inLanguage(series, "translations", language);
    const auto overview = inLanguage(series, "overviews", language);
    F::put(values, Key::seriesName, name ? name : F::text(series, "name"));
    F::put(values, Key::seriesDescription, overview ? overview : F::text(series, "overview"));
    F::put(values, Key::releaseDate, F::date(series, "first_air_time"));
    F::put(values, Key::network, F::text(series, "network"));
    F::put(values, Key::serviceSeriesID, F::integer(series, "tvdb_id"));
    return values;
}

// Meant for values that already describe the series: the airing date goes under the key that held
// the series' first one. Name and overview are the record's plain texts here; loadShow writes
// translations after this call.
void putTVDBEpisode(MetadataResult::Values& values, const nlohmann::json& episode) {
    F::put(values, Key::name, F::text(episode, "name"));
    F::put(values, Key::description, F::text(episode, "overview"));
    F::put(values, Key::releaseDate, F::date(episode, "aired"));
    F::put(values, Key::season, F::integer(episode, "seasonNumber"));
    F::put(values, Key::episodeNumber, F::integer(episode, "number"));
    F::put(values, Key::episodeID, F::text(episode, "productionCode"));
    F::put(values, Key::serviceEpisodeID, F::integer(episode, "id"));
}

} // namespace

TheTVDBService::Hosts TheTVDBService::documentedHosts() {
    return {};
}

// The virtual base MetadataService is constructed first, so its displayName() and identifier() are
// ready when client_ is initialised.
TheTVDBService::TheTVDBService(MetadataServiceConnection connection, Hosts hosts)
    : MetadataService("TheTVDB", "TheTVDB", "eng")
    , client_(displayName(), identifier(), std::move(connection))
    , hosts_(std::move(hosts)) {}

// These codes are matched literally against the language fields of the answers, so an entry has to
// be spelled as the catalogue spells it.
const std::vector<std::string>& TheTVDBService::languages() const {
    static const std::vector<std::string> list{"eng", "deu", "fra", "spa", "ita", "nld", "por",
                                               "swe", "dan", "fin", "nor", "pol", "ces", "hun",
                                               "rus", "tur", "ell", "heb", "jpn", "kor", "zho"};
    return list;
}

std::string TheTVDBService::languageTitle(const std::string& language) const {
    return CatalogueLanguages::languageCodeTitle(language);
}

// Returns the stored token if it was obtained with the same key, and logs in otherwise; a changed
// key thus leads to a new login. With renewed set, the stored token is ignored even if the key
// matches.
MetadataOutcome<std::string> TheTVDBService::token(const std::string& key, bool renewed) const {
    {
        // The lock ends with this block and is not held during the login, so a slow answer does
        // not block other threads. Two threads may then log in at the same time; each goes on with
        // its own token, and the last one stored remains.
        const std::lock_guard lock(mutex_);
        if (!renewed && session_ && session_->key == key)
            return session_->token;
    }
    HttpRequest login;
    login.method = HttpRequest::Method::post;
    login.url = hosts_.api + "/login";
    login.headers.emplace_back("Content-Type", "application/json");
    login.body = nlohmann::json{{"apikey", key}}.dump();
    auto answer = client_.json(std::move(login));
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    // The token is put into a header line, so one with blanks, line breaks or other control
    // characters is refused. The cast matters where char is signed: a byte from 0x80 up would be
    // negative there and count as below 0x20.
    const auto token = F::text(F::value(std::get<nlohmann::json>(answer), "data"), "token");
    if (!token || std::any_of(token->begin(), token->end(),
                              [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }))
        return MetadataSearchError::unreadable(client_.service(), "the login gave no token.");
    const std::lock_guard lock(mutex_);
    // The key is stored with the token, because the test at the top compares it to tell whether
    // the token still fits.
    session_ = Session{key, *token};
    return *token;
}

MetadataOutcome<nlohmann::json>
TheTVDBService::get(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query) const {
    auto key = client_.credential();
    if (const auto* error = std::get_if<MetadataSearchError>(&key))
        return *error;
    // The first round may use the stored token; a 401 leads to a second round with a fresh login.
    // A 401 in that round is returned, so a key that is refused for good cannot loop: at most two
    // logins and two requests are made. Other errors are returned at once.
    for (const bool renewed : {false, true}) {
        auto bearer = token(std::get<std::string>(key), renewed);
        if (const auto* error = std::get_if<MetadataSearchError>(&bearer))
            return *error;
        auto answer =
            client_.get(hosts_.api + path, query, {{"Authorization", "Bearer " + std::get<std::string>(bearer)}});
        if (const auto* error = std::get_if<MetadataSearchError>(&answer)) {
            if (error->httpStatus == 401 && !renewed)
                continue;
            return *error;
        }
        return F::value(std::get<nlohmann::json>(answer), "data");
    }
    return MetadataSearchError::status(client_.service(), 401);
}

MetadataOutcome<MetadataResults> TheTVDBService::searchShow(const std::string& name, std::optional<int> season,
                                                            std::optional<int> episode,
                                                            const std::string& language) const {
    // The language is not sent: each entry holds its texts by language code, and searchedSeries
    // picks from them.
    auto answer = get("/search", {{"query", name}, {"type", "series"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    const auto& found = std::get<nlohmann::json>(answer);
    MetadataResults results;
    std::size_t searched = 0;
    // Stands in when the data is no array, so that the loop runs zero times. As both sides of the
    // choice are const lvalues of one type, the found list is referred to, not copied.
    static const nlohmann::json none = nlohmann::json::array();
    for (const auto& series : found.is_array() ? found : none) {
        const auto id = F::integer(series, "tvdb_id");
        if (!id)
            continue;
        std::vector<MetadataArtwork> seriesArtworks;
        append(seriesArtworks, artwork(series, "image_url", "thumbnail", MetadataArtwork::Kind::poster));
        if (!season) {
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::show,
                                                               searchedSeries(series, language), seriesArtworks));
            continue;
        }
        // The old count is compared, so exactly seriesSearched series with an id are looked up
        // before the loop ends. Those that answer 404 count as well.
        if (searched++ == seriesSearched)
            break;
        std::vector<std::pair<std::string, std::string>> query{{"page", "0"}, {"season", std::to_string(*season)}};
        if (episode)
            query.emplace_back("episodeNumber", std::to_string(*episode));
        auto episodes = get("/series/" + std::to_string(*id) + "/episodes/default", query);
        if (const auto* error = std::get_if<MetadataSearchError>(&episodes)) {
            if (error->httpStatus == 404)
                continue; // a series without that season
            return *error;
        }
        for (const auto& entry : F::array(std::get<nlohmann::json>(episodes), "episodes")) {
            // The numbers are checked again here, whatever the query let through. An entry without
            // a season number, or without an episode number when one is wanted, is dropped.
            if (F::integer(entry, "seasonNumber") != *season || (episode && F::integer(entry, "number") != *episode))
                continue;
            auto values = searchedSeries(series, language);
            putTVDBEpisode(values, entry);
            std::vector<MetadataArtwork> list;
            append(list, artwork(entry, "image", "image", MetadataArtwork::Kind::episode));
            F::append(list, seriesArtworks);
            results.push_back(std::make_shared<MetadataResult>(MetadataMediaKind::show, std::move(values), list));
        }
    }
    return results;
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> TheTVDBService::loadShow(const MetadataResult& result,
                                                                                const std::string& language) const {
    const auto id = result.integer(Key::serviceSeriesID);
    if (!id)
        return MetadataSearchError::unreadable(client_.service(), "the result names no series.");
    auto answer = get("/series/" + std::to_string(*id) + "/extended", {{"meta", "translations"}});
    if (const auto* error = std::get_if<MetadataSearchError>(&answer))
        return *error;
    const auto& series = std::get<nlohmann::json>(answer);
    // Starts from the search result's values, unlike a fresh build, so what the search found is
    // still there when the extended record is read.
    auto values = result.values();
    F::put(values, Key::seriesName, translated(series, "nameTranslations", "name", language));
    F::put(values, Key::seriesDescription, translated(series, "overviewTranslations", "overview", language));
    // The record's own name is the last resort, for when there is no series name by now. The
    // network below is likewise filled in just when it is absent.
    if (!values.count(Key::seriesName))
        F::put(values, Key::seriesName, F::text(series, "name"));
    F::put(values, Key::genre, F::names(series, "genres"));
    if (!values.count(Key::network))
        F::put(values, Key::network, F::text(F::value(series, "originalNetwork"), "name"));
    // The rating is the one for "usa", whatever the language.
    for (const auto& rating : F::array(series, "contentRatings"))
        if (F::text(rating, "country") == "usa")
            F::put(values, Key::contentRating, F::text(rating, "name"));
    putPeople(values, series);
    std::vector<MetadataArtwork> list;

    // The episode's id marks the result as an episode; without it, only the series record is
    // requested.
    if (const auto episodeID = result.integer(Key::serviceEpisodeID)) {
        auto episodeAnswer = get("/episodes/" + std::to_string(*episodeID) + "/extended", {{"meta", "translations"}});
        if (const auto* error = std::get_if<MetadataSearchError>(&episodeAnswer))
            return *error;
        const auto& details = std::get<nlohmann::json>(episodeAnswer);
        putTVDBEpisode(values, details);
        // The translations must follow putTVDBEpisode, which writes the untranslated texts under
        // the same keys.
        F::put(values, Key::name, translated(details, "nameTranslations", "name", language));
        F::put(values, Key::description, translated(details, "overviewTranslations", "overview", language));
        // Copied after both writes, so that the long description equals the final description.
        // find is used because operator[] would create an empty description where there is none.
        if (const auto description = values.find(Key::description); description != values.end())
            values[Key::longDescription] = description->second;
        putPeople(values, details);
        append(list, artwork(details, "image", "image", MetadataArtwork::Kind::episode));
    }
    // The order is the episode's image, the search result's artworks, the series' poster and then
    // its backdrops.
    F::append(list, result.artworks());
    append(list, artwork(series, "image", "image", MetadataArtwork::Kind::poster));
    for (const auto& item : F::array(series, "artworks"))
        if (F::integer(item, "type") == 3)
            append(list, artwork(item, "image", "thumbnail", MetadataArtwork::Kind::backdrop));
    return std::make_shared<MetadataResult>(MetadataMediaKind::show, std::move(values), std::move(list));
}

} // namespace platform
