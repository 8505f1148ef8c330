#pragma once

#include "Platform/Larder/MetadataResult.hpp"
#include "Platform/Larder/MetadataSearchError.hpp"
#include "Platform/Larder/MetadataService.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A catalogue that finds TV shows by name: the series, or with a season their episodes of it (with an episode,
/// that episode only). Both calls block until the service answered.
class ShowMetadataService : public virtual MetadataService {
public:
    virtual MetadataOutcome<MetadataResults> searchShow(const std::string& name, std::optional<int> season,
                                                        std::optional<int> episode,
                                                        const std::string& language) const = 0;
    /// The full result of one of them.
    virtual MetadataOutcome<std::shared_ptr<const MetadataResult>> loadShow(const MetadataResult& result,
                                                                            const std::string& language) const = 0;
};

} // namespace platform
