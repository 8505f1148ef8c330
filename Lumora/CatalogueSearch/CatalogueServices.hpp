#pragma once

#include "Platform/Larder/MetadataService.hpp"
#include "Platform/Larder/MetadataServiceConnection.hpp"

#include <memory>

/// The four catalogue services that the search targets search. The standard ones reach the services' documented
/// hosts under `CatalogueAccess::standard()`; tests install services of their own (a loopback host, a short
/// time-out, a scripted catalogue). Safe from any thread.
struct CatalogueServices {
    std::shared_ptr<const platform::MetadataService> appleTV;
    std::shared_ptr<const platform::MetadataService> theMovieDB;
    std::shared_ptr<const platform::MetadataService> theTVDB;
    std::shared_ptr<const platform::MetadataService> iTunes;

    /// The services of the documented hosts, through the connection.
    static CatalogueServices make(const platform::MetadataServiceConnection& connection);

    /// The services in use, made on first use over the standard access.
    static std::shared_ptr<const CatalogueServices> standard();
    /// Makes `services` the ones in use and gives back the previous ones (none: the standard ones again).
    static std::shared_ptr<const CatalogueServices> install(std::shared_ptr<const CatalogueServices> services);
};
