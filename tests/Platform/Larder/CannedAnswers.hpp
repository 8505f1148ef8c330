/*
 * Holds JSON bodies that tests serve in place of real replies from TheMovieDB, TheTVDB and iTunes.
 * Ids tie the replies of one service together: movie 27205 is a search hit and also the id of the
 * full movie reply, and 1396, 81189 and 300436013 link shows or seasons in the same way. Some
 * entries have ids that are not numbers, or lack fields, and tests count on them: the movie search
 * lists three entries, yet the concurrency test expects two hits from it. Changing an entry can
 * therefore shift expected counts elsewhere.
 */
#pragma once

#include <string>

namespace catalogue {

// Answers shaped as each service documents them, cut down to the fields the services read.

inline const std::string movieDBMovieSearch = R"json({"page":1,"results":[
  {"id":27205,"title":"Inception","release_date":"2010-07-15","overview":"A thief who steals secrets.",
   "poster_path":"/poster.jpg","backdrop_path":"/backdrop.jpg"},
  {"id":"not a number","title":"Broken"},
  {"id":64956,"title":"Inception: The Cobol Job","release_date":"","poster_path":"/../../etc/passwd"}]})json";

// The French list starts with an empty certification, so taking its first entry gives a blank
// instead of "TP". Both producers share the department "Production" and differ only by job, and
// one person appears in the crew twice under different jobs. The backdrop and overview differ from
// those in the search reply, which shows which reply a value came from.
inline const std::string movieDBMovie = R"json({"id":27205,"imdb_id":"tt1375666","title":"Inception",
  "release_date":"2010-07-15","overview":"Cobb steals secrets.","genres":[{"id":28,"name":"Action"},
  {"id":878,"name":"Science Fiction"}],"production_companies":[{"name":"Legendary Pictures"},{"name":"Syncopy"}],
  "poster_path":"/poster.jpg","backdrop_path":"/backdrop2.jpg",
  "credits":{"cast":[{"name":"Leonardo DiCaprio","order":0},{"name":"Joseph Gordon-Levitt","order":1}],
   "crew":[{"name":"Christopher Nolan","job":"Director","department":"Directing"},
    {"name":"Christopher Nolan","job":"Screenplay","department":"Writing"},
    {"name":"Emma Thomas","job":"Producer","department":"Production"},
    {"name":"Thomas Tull","job":"Executive Producer","department":"Production"}]},
  "release_dates":{"results":[{"iso_3166_1":"US","release_dates":[{"certification":"PG-13","type":3}]},
   {"iso_3166_1":"FR","release_dates":[{"certification":"","type":1},{"certification":"TP","type":3}]}]}})json";

// Both names start alike, and the second hit has neither overview nor poster. The first hit's id,
// 1396, is the one movieDBSeries describes.
inline const std::string movieDBShowSearch = R"json({"results":[
  {"id":1396,"name":"Breaking Bad","first_air_date":"2008-01-20","overview":"A chemistry teacher.",
   "poster_path":"/bb.jpg"},
  {"id":999,"name":"Breaking Bad Habits","first_air_date":"2019-01-01"}]})json";

// The second array element is episode 5, so position in the array does not give the episode
// number. Its id, 62096, leads to movieDBEpisode.
inline const std::string movieDBSeason = R"json({"season_number":2,"poster_path":"/season2.jpg","episodes":[
  {"id":62092,"name":"Seven Thirty-Seven","episode_number":1,"season_number":2,"air_date":"2009-03-08",
   "overview":"Walt and Jesse.","still_path":"/s1.jpg"},
  {"id":62096,"name":"Breakage","episode_number":5,"season_number":2,"air_date":"2009-04-05",
   "overview":"Hank.","production_code":"BB205","still_path":"/s5.jpg"}]})json";

// Germany comes before the US here, so a rating must be picked by country: the first entry gives
// "16", the US one "TV-MA".
inline const std::string movieDBSeries = R"json({"id":1396,"name":"Breaking Bad","overview":"A chemistry teacher.",
  "first_air_date":"2008-01-20","genres":[{"name":"Drama"}],"networks":[{"name":"AMC"}],
  "production_companies":[{"name":"Sony Pictures Television Studios"}],"poster_path":"/bb.jpg",
  "credits":{"cast":[{"name":"Bryan Cranston"},{"name":"Aaron Paul"}]},
  "content_ratings":{"results":[{"iso_3166_1":"DE","rating":"16"},{"iso_3166_1":"US","rating":"TV-MA"}]}})json";

// One name stands in both the cast and the guest stars: joining the lists gives three entries but
// only two different people.
inline const std::string movieDBEpisode = R"json({"id":62096,"name":"Breakage","episode_number":5,"season_number":2,
  "air_date":"2009-04-05","overview":"Hank tries to cope.","production_code":"BB205","still_path":"/s5.jpg",
  "crew":[{"name":"Johan Renck","job":"Director","department":"Directing"},
   {"name":"Moira Walley-Beckett","job":"Writer","department":"Writing"}],
  "credits":{"cast":[{"name":"Bryan Cranston"}],"guest_stars":[{"name":"Krysten Ritter"},{"name":"Bryan Cranston"}]}})json";

// The token is the same at every login. A test that has to count logins builds its own reply, as
// the concurrency test does.
inline const std::string tvdbLogin = R"json({"status":"success","data":{"token":"tvdb-token-1"}})json";

// The "json" delimiter matters here: the German title ends in a parenthesis followed by a quote,
// which would close a plain raw string early. The ids are strings, and the second, "x81189", is
// not a number; the concurrency test expects one hit from this reply.
inline const std::string tvdbSearch = R"json({"status":"success","data":[
  {"objectID":"series-81189","tvdb_id":"81189","name":"Breaking Bad","overview":"A teacher.",
   "first_air_time":"2008-01-20","network":"AMC","image_url":"https://artworks.example/posters/81189-1.jpg",
   "thumbnail":"https://artworks.example/posters/81189-1_t.jpg",
   "translations":{"deu":"Breaking Bad (de)"},"overviews":{"deu":"Ein Lehrer."}},
  {"objectID":"series-x","tvdb_id":"x81189","name":"Broken id"}]})json";

// The episodes sit beside the series inside "data", one level deeper than in movieDBSeason. Id
// 349238 is the one tvdbEpisode details.
inline const std::string tvdbEpisodes = R"json({"status":"success","data":{"series":{"id":81189},"episodes":[
  {"id":349238,"name":"Breakage","overview":"Hank.","aired":"2009-04-05","seasonNumber":2,"number":5,
   "image":"https://artworks.example/episodes/349238.jpg"}]}})json";

// The German title, "Breaking Bad DE", differs from the "Breaking Bad (de)" of the search reply,
// so the source of a translated name can be told. Translations are lists of language entries here,
// not objects keyed by language as in the search. Only the first artwork has a thumbnail.
inline const std::string tvdbSeries = R"json({"status":"success","data":{"id":81189,"name":"Breaking Bad",
  "overview":"A teacher.","genres":[{"name":"Drama"},{"name":"Crime"}],"originalNetwork":{"name":"AMC"},
  "image":"https://artworks.example/posters/81189-1.jpg",
  "artworks":[{"image":"https://artworks.example/backgrounds/1.jpg","thumbnail":"https://artworks.example/backgrounds/1_t.jpg","type":3},
   {"image":"https://artworks.example/banners/1.jpg","type":1}],
  "contentRatings":[{"name":"TV-MA","country":"usa"},{"name":"16","country":"deu"}],
  "characters":[{"personName":"Bryan Cranston","peopleType":"Actor"},{"personName":"Vince Gilligan","peopleType":"Executive Producer"}],
  "translations":{"nameTranslations":[{"language":"deu","name":"Breaking Bad DE"}],
   "overviewTranslations":[{"language":"deu","overview":"Ein Chemielehrer."}]}}})json";

// Director, writer and guest star share one list and are told apart only by "peopleType".
inline const std::string tvdbEpisode = R"json({"status":"success","data":{"id":349238,"name":"Breakage",
  "overview":"Hank tries to cope.","aired":"2009-04-05","seasonNumber":2,"number":5,"productionCode":"205",
  "image":"https://artworks.example/episodes/349238.jpg",
  "characters":[{"personName":"Johan Renck","peopleType":"Director"},{"personName":"Moira Walley-Beckett","peopleType":"Writer"},
   {"personName":"Krysten Ritter","peopleType":"Guest Star"}]}})json";

// The release date is a full UTC instant, not a bare day: 07:00 on 16 July is still 15 July in a
// zone eight hours behind UTC.
inline const std::string iTunesMovieSearch = R"json({"resultCount":1,"results":[{"wrapperType":"track",
  "kind":"feature-movie","trackId":400763833,"artistName":"Christopher Nolan","trackName":"Inception",
  "trackViewUrl":"https://itunes.example/movie/inception/id400763833",
  "artworkUrl100":"https://is1.example/image/thumb/Video/100x100bb.jpg","releaseDate":"2010-07-16T07:00:00Z",
  "trackExplicitness":"notExplicit","primaryGenreName":"Action & Adventure","contentAdvisoryRating":"PG-13",
  "shortDescription":"Dreams.","longDescription":"Cobb is a skilled thief."}]})json";

// Both seasons share one artist id, so only the collection id and the number in the collection
// name tell them apart. Season 1 comes first and has no artwork or description; taking the first
// result for season 2 would give 271383858 instead of 300436013.
inline const std::string iTunesSeasonSearch = R"json({"resultCount":2,"results":[
  {"wrapperType":"collection","collectionType":"TV Season","artistId":1,"collectionId":271383858,
   "artistName":"Breaking Bad","collectionName":"Breaking Bad, Season 1","releaseDate":"2008-01-20T08:00:00Z"},
  {"wrapperType":"collection","collectionType":"TV Season","artistId":1,"collectionId":300436013,
   "artistName":"Breaking Bad","collectionName":"Breaking Bad, Season 2","copyright":"© 2009 Sony",
   "longDescription":"Season two.","artworkUrl100":"https://is1.example/image/thumb/season2/100x100bb.jpg",
   "collectionExplicitness":"cleaned","releaseDate":"2009-03-08T08:00:00Z"}]})json";

// The count of 3 includes the season itself, which comes first and has no track id, so only two
// entries are episodes. The last one has no date or description.
inline const std::string iTunesEpisodes = R"json({"resultCount":3,"results":[
  {"wrapperType":"collection","collectionId":300436013,"collectionName":"Breaking Bad, Season 2"},
  {"wrapperType":"track","kind":"tv-episode","trackId":305433101,"collectionId":300436013,"artistName":"Breaking Bad",
   "trackName":"Breakage","trackNumber":5,"releaseDate":"2009-04-05T07:00:00Z","trackExplicitness":"explicit",
   "shortDescription":"Hank.","longDescription":"Hank tries to cope.","primaryGenreName":"Drama",
   "contentAdvisoryRating":"TV-14","trackViewUrl":"https://itunes.example/tv-episode/305433101"},
  {"wrapperType":"track","kind":"tv-episode","trackId":305433102,"collectionId":300436013,
   "trackName":"Peekaboo","trackNumber":6}]})json";

} // namespace catalogue
