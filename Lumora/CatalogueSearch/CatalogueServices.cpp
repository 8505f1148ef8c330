/*
 * Keeps one set of services for the whole process behind a mutex, built on first need and
 * replaceable at run time. Callers share ownership of the set, so one still in use outlives its
 * replacement.
 */
#include "Lumora/CatalogueSearch/CatalogueServices.hpp"

#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Platform/Larder/AppleTVService.hpp"
#include "Platform/Larder/TheMovieDBService.hpp"
#include "Platform/Larder/TheTVDBService.hpp"
#include "Platform/Larder/iTunesService.hpp"

#include <mutex>

namespace {

std::mutex mutex;
std::shared_ptr<const CatalogueServices> installed;

} // namespace

CatalogueServices CatalogueServices::make(const platform::MetadataServiceConnection& connection) {
    // The order must follow the struct's members: they share one type, so a swapped pair would
    // still compile.
    return {std::make_shared<platform::AppleTVService>(), std::make_shared<platform::TheMovieDBService>(connection),
            std::make_shared<platform::TheTVDBService>(connection),
            std::make_shared<platform::iTunesService>(connection)};
}

std::shared_ptr<const CatalogueServices> CatalogueServices::standard() {
    const std::lock_guard lock(mutex);
    if (!installed)
        installed = std::make_shared<const CatalogueServices>(make({CatalogueAccess::standard()}));
    return installed;
}

std::shared_ptr<const CatalogueServices> CatalogueServices::install(std::shared_ptr<const CatalogueServices> services) {
    const std::lock_guard lock(mutex);
    // The parameter now holds the former set, null if there was none.
    std::swap(installed, services);
    return services;
}
