#pragma once

#include <string>
#include <vector>

namespace platform {

/// An online movie or TV-show catalogue: how menus name it and the languages (or store countries) it answers in.
/// A service searches movies when it is a MovieMetadataService, shows when it is a ShowMetadataService; callers
/// check with a dynamic cast. Its searches block the calling thread: call them off the main thread only.
class MetadataService {
public:
    virtual ~MetadataService() = default;

    const std::string& identifier() const { return identifier_; }
    const std::string& displayName() const { return displayName_; }
    const std::string& defaultLanguage() const { return defaultLanguage_; }
    virtual const std::vector<std::string>& languages() const = 0;
    /// The menu title of one of `languages()`, in the user's language.
    virtual std::string languageTitle(const std::string& language) const = 0;
    /// Whether the service can search at all; one that cannot answers every search with "unavailable".
    virtual bool isAvailable() const { return true; }

protected:
    MetadataService(std::string identifier, std::string displayName, std::string defaultLanguage)
        : identifier_(std::move(identifier))
        , displayName_(std::move(displayName))
        , defaultLanguage_(std::move(defaultLanguage)) {}

private:
    std::string identifier_;
    std::string displayName_;
    std::string defaultLanguage_;
};

} // namespace platform
