#pragma once

#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

namespace platform {

/// The TV application's catalogue, which has no public API: every search and load gives the error "unavailable"
/// without connecting anywhere. Its languages are the store's countries.
class AppleTVService : public MovieMetadataService, public ShowMetadataService {
public:
    AppleTVService();

    const std::vector<std::string>& languages() const override;
    std::string languageTitle(const std::string& language) const override;
    bool isAvailable() const override { return false; }

    MetadataOutcome<MetadataResults> searchMovie(const std::string& name, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadMovie(const MetadataResult& result,
                                                                     const std::string& language) const override;
    MetadataOutcome<MetadataResults> searchShow(const std::string& name, std::optional<int> season,
                                                std::optional<int> episode, const std::string& language) const override;
    MetadataOutcome<std::shared_ptr<const MetadataResult>> loadShow(const MetadataResult& result,
                                                                    const std::string& language) const override;
};

} // namespace platform
