/*
 * Keeps a search as one of two forms, movie or show, and passes it to the service held in that
 * form. Running and loading choose by the same form, so a result is loaded from the service and in
 * the language it was searched with.
 */
#include "Platform/Larder/MetadataSearch.hpp"

namespace platform {

namespace {

// A search made without a service of its kind (the caller's conformance check failed).
MetadataSearchError noService() {
    // Without a service there is no name to put in the message, so a general word takes its place.
    return MetadataSearchError::unavailable("The catalogue");
}

} // namespace

MetadataSearch MetadataSearch::movie(std::shared_ptr<const MovieMetadataService> service, std::string name,
                                     std::string language) {
    return MetadataSearch(Movie{std::move(service), std::move(name), std::move(language)});
}

MetadataSearch MetadataSearch::show(std::shared_ptr<const ShowMetadataService> service, std::string name,
                                    std::optional<int> season, std::optional<int> episode, std::string language) {
    return MetadataSearch(Show{std::move(service), std::move(name), season, episode, std::move(language)});
}

MetadataOutcome<MetadataResults> MetadataSearch::run() const {
    if (const auto* movie = std::get_if<Movie>(&form_))
        return movie->service ? movie->service->searchMovie(movie->name, movie->language) : noService();
    // The variant has just two forms, so what is not a movie is a show.
    const auto& show = std::get<Show>(form_);
    return show.service ? show.service->searchShow(show.name, show.season, show.episode, show.language) : noService();
}

// The season and episode are not passed on; the service has to find the item from `metadata`
// itself.
MetadataOutcome<std::shared_ptr<const MetadataResult>> MetadataSearch::load(const MetadataResult& metadata) const {
    if (const auto* movie = std::get_if<Movie>(&form_))
        return movie->service ? movie->service->loadMovie(metadata, movie->language) : noService();
    const auto& show = std::get<Show>(form_);
    return show.service ? show.service->loadShow(metadata, show.language) : noService();
}

} // namespace platform
