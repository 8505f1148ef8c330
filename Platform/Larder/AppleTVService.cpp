/*
 * Stands for a metadata source that cannot be queried: its searches and loads ignore their
 * arguments and return the unavailable error, made with the service's display name. Questions
 * about languages are still answered, from the country table behind CatalogueLanguages.
 */
#include "Platform/Larder/AppleTVService.hpp"

#include "Platform/Larder/CatalogueLanguages.hpp"

namespace platform {

AppleTVService::AppleTVService()
    : MetadataService("AppleTV", "Apple TV", "US") {}

// These are country codes such as FR, in the order of the store table, and the reference stays
// valid until the program ends.
const std::vector<std::string>& AppleTVService::languages() const {
    return CatalogueLanguages::storeCountries();
}

// Expects one of those country codes, not a language tag, and gives the country's name in ICU's
// default locale.
std::string AppleTVService::languageTitle(const std::string& language) const {
    return CatalogueLanguages::countryTitle(language);
}

MetadataOutcome<MetadataResults> AppleTVService::searchMovie(const std::string&, const std::string&) const {
    return MetadataSearchError::unavailable(displayName());
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> AppleTVService::loadMovie(const MetadataResult&,
                                                                                 const std::string&) const {
    return MetadataSearchError::unavailable(displayName());
}

MetadataOutcome<MetadataResults> AppleTVService::searchShow(const std::string&, std::optional<int>, std::optional<int>,
                                                            const std::string&) const {
    return MetadataSearchError::unavailable(displayName());
}

MetadataOutcome<std::shared_ptr<const MetadataResult>> AppleTVService::loadShow(const MetadataResult&,
                                                                                const std::string&) const {
    return MetadataSearchError::unavailable(displayName());
}

} // namespace platform
