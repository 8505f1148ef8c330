#pragma once

#include "Platform/Larder/MetadataResult.hpp"
#include "Platform/Larder/MetadataSearchError.hpp"
#include "Platform/Larder/MetadataService.hpp"

#include <memory>
#include <string>

namespace platform {

/// A catalogue that finds movies by name. Both calls block until the service answered.
class MovieMetadataService : public virtual MetadataService {
public:
    /// The movies whose title matches the name, with their first values.
    virtual MetadataOutcome<MetadataResults> searchMovie(const std::string& name,
                                                         const std::string& language) const = 0;
    /// The full result of one of them.
    virtual MetadataOutcome<std::shared_ptr<const MetadataResult>> loadMovie(const MetadataResult& result,
                                                                             const std::string& language) const = 0;
};

} // namespace platform
