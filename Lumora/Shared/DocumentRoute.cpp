/*
 * Keeps one process-wide route with its extensions. Registering replaces both together, and
 * opening reports whether a route took the paths, so the caller can open them itself.
 */
#include "Lumora/Shared/DocumentRoute.hpp"

#include <utility>

namespace {

struct RegisteredRoute {
    DocumentRoute::Route route;
    std::vector<std::string> extensions;
};

RegisteredRoute& registeredRoute() {
    static RegisteredRoute registered;
    return registered;
}

} // namespace

void DocumentRoute::registerRoute(Route route, std::vector<std::string> extensions) {
    auto& registered = registeredRoute();
    // The route is tested before it is moved below; in the other order the test would read a
    // moved-from function.
    registered.extensions = route ? std::move(extensions) : std::vector<std::string>();
    registered.route = std::move(route);
}

bool DocumentRoute::open(const std::vector<std::filesystem::path>& urls) {
    // A copy: the route may register another while it runs.
    const auto route = registeredRoute().route;
    if (!route)
        return false;
    route(urls);
    return true;
}

// The reference is to the live list, so a later registration changes what it shows.
const std::vector<std::string>& DocumentRoute::extensions() {
    return registeredRoute().extensions;
}
