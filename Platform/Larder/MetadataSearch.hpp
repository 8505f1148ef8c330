#pragma once

#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

/// One search of a catalogue: a movie by name, or a show by name with an optional season and episode, in one of the
/// service's languages. A value: copy it into the background work that runs it. `run()` and `load()` block the
/// calling thread until the service answered (never call them on the main thread), throw nothing and give the
/// results or why there are none (without a service, the error "unavailable").
class MetadataSearch {
public:
    static MetadataSearch movie(std::shared_ptr<const MovieMetadataService> service, std::string name,
                                std::string language);
    static MetadataSearch show(std::shared_ptr<const ShowMetadataService> service, std::string name,
                               std::optional<int> season, std::optional<int> episode, std::string language);

    MetadataOutcome<MetadataResults> run() const;
    /// The full result of one that `run()` gave.
    MetadataOutcome<std::shared_ptr<const MetadataResult>> load(const MetadataResult& metadata) const;

private:
    struct Movie {
        std::shared_ptr<const MovieMetadataService> service;
        std::string name;
        std::string language;
    };
    struct Show {
        std::shared_ptr<const ShowMetadataService> service;
        std::string name;
        std::optional<int> season;
        std::optional<int> episode;
        std::string language;
    };

    explicit MetadataSearch(std::variant<Movie, Show> form)
        : form_(std::move(form)) {}

    std::variant<Movie, Show> form_;
};

} // namespace platform
