/*
 * The suite's name is built on first use and returned by reference, so callers share one string.
 */
#include "Lumora/Shared/ApplicationGroup.hpp"

const std::string& applicationGroupSuiteName() {
    static const std::string name = "QH7W2RX9LN.group.com.orvelle.lumora";
    return name;
}

std::shared_ptr<platform::UserDefaults> applicationGroupDefaults() {
    if (auto suite = platform::UserDefaults::suiteNamed(applicationGroupSuiteName()))
        return suite;
    return platform::UserDefaults::standard();
}
