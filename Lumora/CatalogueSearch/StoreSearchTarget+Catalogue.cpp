/*
 * Answers from a search target alone what kind of media it looks for, which service does the
 * search, and which language is remembered. The media kind and the service are chosen here by
 * switches; the casts, the settings key and the display text are derived from them.
 */
#include "Lumora/CatalogueSearch/StoreSearchTarget+Catalogue.hpp"

#include "Lumora/CatalogueSearch/CatalogueServices.hpp"
#include "Lumora/Kestrel/Core/EvaluedUserDefaultsKey.hpp"
#include "Lumora/Kestrel/Core/UserDefaultsCoders.hpp"
#include "Lumora/Shared/TL.hpp"

namespace {

EvaluedUserDefaultsKey<StringUDC> languageKey(StoreSearchTarget target) {
    return {savedLanguageKey(target), serviceType(target)->defaultLanguage()};
}

} // namespace

platform::MetadataMediaKind mediaKind(StoreSearchTarget target) {
    // With no default label, a compiler can warn when a new target is not handled here.
    switch (target) {
    case StoreSearchTarget::movieAppleTV:
    case StoreSearchTarget::movieTheMovieDB:
    case StoreSearchTarget::movieiTunes:
        return platform::MetadataMediaKind::movie;
    case StoreSearchTarget::showAppleTV:
    case StoreSearchTarget::showTheMovieDB:
    case StoreSearchTarget::showTheTVDB:
    case StoreSearchTarget::showiTunes:
        break;
    }
    return platform::MetadataMediaKind::show;
}

std::shared_ptr<const platform::MetadataService> serviceType(StoreSearchTarget target) {
    const auto services = CatalogueServices::standard();
    switch (target) {
    case StoreSearchTarget::movieAppleTV:
    case StoreSearchTarget::showAppleTV:
        return services->appleTV;
    case StoreSearchTarget::movieTheMovieDB:
    case StoreSearchTarget::showTheMovieDB:
        return services->theMovieDB;
    case StoreSearchTarget::showTheTVDB:
        return services->theTVDB;
    case StoreSearchTarget::movieiTunes:
    case StoreSearchTarget::showiTunes:
        break;
    }
    return services->iTunes;
}

std::shared_ptr<const platform::MovieMetadataService> movieServiceType(StoreSearchTarget target) {
    // The kind is tested before the cast because theMovieDB, for one, serves both movie and show
    // targets: the cast alone could let a show target through. The cast still gives null when the
    // service lacks the movie interface.
    if (mediaKind(target) != platform::MetadataMediaKind::movie)
        return nullptr;
    return std::dynamic_pointer_cast<const platform::MovieMetadataService>(serviceType(target));
}

std::shared_ptr<const platform::ShowMetadataService> showServiceType(StoreSearchTarget target) {
    if (mediaKind(target) != platform::MetadataMediaKind::show)
        return nullptr;
    return std::dynamic_pointer_cast<const platform::ShowMetadataService>(serviceType(target));
}

std::string savedLanguageKey(StoreSearchTarget target) {
    // Stored languages are found by this exact text: a changed identifier or suffix would leave
    // them unread and bring back the default.
    return serviceType(target)->identifier() + "SavedLanguageFor" +
           (mediaKind(target) == platform::MetadataMediaKind::movie ? "Movie" : "Show");
}

void save(StoreSearchTarget target, const std::string& language) {
    languageKey(target).write(language);
}

std::string savedLanguage(StoreSearchTarget target) {
    return languageKey(target).read();
}

std::string localizedDescription(StoreSearchTarget target) {
    // The inner call takes a media kind and so picks the overload below; it does not recurse.
    return localizedDescription(mediaKind(target)) + " (" + serviceType(target)->displayName() + ")";
}

std::string localizedDescription(platform::MetadataMediaKind kind) {
    return TL(kind == platform::MetadataMediaKind::movie ? "MediaKindMovie" : "MediaKindShow");
}
