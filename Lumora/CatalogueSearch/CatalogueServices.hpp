#pragma once

#include "Platform/Larder/AppleTVService.hpp"
#include "Platform/Larder/TheMovieDBService.hpp"
#include "Platform/Larder/TheTVDBService.hpp"
#include "Platform/Larder/iTunesService.hpp"

#include <memory>

/// The four catalogue services that the search targets search. The standard ones reach the services' documented
/// hosts under `CatalogueAccess::standard()`; tests install services of their own (a loopback host, a short
/// time-out). Safe from any thread.
struct CatalogueServices {
    std::shared_ptr<const platform::AppleTVService> appleTV;
    std::shared_ptr<const platform::TheMovieDBService> theMovieDB;
    std::shared_ptr<const platform::TheTVDBService> theTVDB;
    std::shared_ptr<const platform::iTunesService> iTunes;

    /// The services of the documented hosts, through the connection.
    static CatalogueServices make(const platform::MetadataServiceConnection& connection);

    /// The services in use, made on first use over the standard access.
    static std::shared_ptr<const CatalogueServices> standard();
    /// Makes `services` the ones in use and gives back the previous ones (none: the standard ones again).
    static std::shared_ptr<const CatalogueServices> install(std::shared_ptr<const CatalogueServices> services);
};
