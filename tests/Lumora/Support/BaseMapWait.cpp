/*
 * Waits for the shared loader first, then pumps so queued redraws can run.
 */
#include "Lumora/Support/BaseMapWait.hpp"

#include "Lumora/Map/BaseMapLoader.hpp"
#include "Lumora/Support/Pump.hpp"

namespace testsupport {

void waitForBaseMap() {
    BaseMapLoader::shared().wait();
    pumpEvents();
}

} // namespace testsupport
