/*
 * Builds the catalogue services with their hosts set to the loopback server, installs them
 * process-wide, and puts the former set back on destruction.
 */
#include "LoopbackServices.hpp"

#include "Lumora/CatalogueSearch/CatalogueAccess.hpp"
#include "Platform/Larder/TheMovieDBService.hpp"
#include "Platform/Larder/TheTVDBService.hpp"
#include "Platform/Larder/iTunesService.hpp"

namespace cataloguetest {

LoopbackServices::LoopbackServices(const testsupport::LoopbackHttpServer& server) {
    const platform::MetadataServiceConnection connection{CatalogueAccess::standard(), std::chrono::seconds(10)};
    // Starts from the complete ordinary set and swaps three services, so anything else in it stays
    // as make built it.
    auto services = CatalogueServices::make(connection);
    services.theMovieDB = std::make_shared<platform::TheMovieDBService>(
        connection, platform::TheMovieDBService::Hosts{server.baseURL(), server.baseURL()});
    services.theTVDB =
        std::make_shared<platform::TheTVDBService>(connection, platform::TheTVDBService::Hosts{server.baseURL()});
    services.iTunes =
        std::make_shared<platform::iTunesService>(connection, platform::iTunesService::Hosts{server.baseURL()});
    previous_ = CatalogueServices::install(std::make_shared<const CatalogueServices>(std::move(services)));
}

LoopbackServices::~LoopbackServices() {
    // With nested objects the inner one must go first, or an outdated set would be reinstalled.
    CatalogueServices::install(previous_);
}

} // namespace cataloguetest
