/*
 * Has the shared location manager save itself and logs a std::exception instead of passing it on,
 * so callers get no sign of failure.
 */
#include "Lumora/Map/SaveFavoriteLocations.hpp"

#include "Corvane/Kit/Sources/Kit/KitDebugger.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"

#include <exception>
#include <string>

void saveFavoriteLocations() {
    try {
        LocationManager::shared().saveToDefaults();
    } catch (const std::exception& error) {
        const std::string reason = error.what();
        KitDebugger::shared().log([&] { return "The saved locations could not be saved: " + reason; });
    }
}
