#pragma once

#include "Lumora/Shared/StoreSearchTarget.hpp"
#include "Platform/Larder/MetadataMediaKind.hpp"
#include "Platform/Larder/MovieMetadataService.hpp"
#include "Platform/Larder/ShowMetadataService.hpp"

#include <memory>
#include <string>

// What a search target searches with, and the language remembered for it.

/// Movie for the first three targets, show for the others.
platform::MetadataMediaKind mediaKind(StoreSearchTarget target);
/// The target's service among `CatalogueServices::standard()`.
std::shared_ptr<const platform::MetadataService> serviceType(StoreSearchTarget target);
/// The service as a movie catalogue for a movie target, none for a show target.
std::shared_ptr<const platform::MovieMetadataService> movieServiceType(StoreSearchTarget target);
/// The service as a show catalogue for a show target, none for a movie target.
std::shared_ptr<const platform::ShowMetadataService> showServiceType(StoreSearchTarget target);

/// The settings key of the language chosen for the target: the service's identifier, "SavedLanguageFor" and
/// "Movie" or "Show"; targets of one service and media kind share it.
std::string savedLanguageKey(StoreSearchTarget target);
/// Stores the language under `savedLanguageKey` in the standard user defaults.
void save(StoreSearchTarget target, const std::string& language);
/// The language stored under `savedLanguageKey`, else the service's default language.
std::string savedLanguage(StoreSearchTarget target);

/// "Movie (TheMovieDB)": the media kind's text and the service's name.
std::string localizedDescription(StoreSearchTarget target);
/// "Movie" or "TV Show".
std::string localizedDescription(platform::MetadataMediaKind kind);
