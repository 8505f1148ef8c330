/*
 * Keeps the notification's name in one string built on first use.
 */
#include "Lumora/Shared/ApplicationTermination.hpp"

const std::string& ApplicationTermination::willTerminateNotification() {
    static const std::string name = "ApplicationWillTerminateNotification";
    return name;
}
