/*
 * Swaps an environment variable on construction and puts the old state back on destruction,
 * telling an unset variable from an empty one.
 */
#include "Support/ScopedEnvironment.hpp"

#include <cstdlib>
#include <ctime>

namespace testsupport {

ScopedEnvironment::ScopedEnvironment(std::string name, const char* value)
    : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str()))
        previous_ = old;
    if (value)
        setenv(name_.c_str(), value, 1);
    else
        unsetenv(name_.c_str());
    // Makes the C library reread TZ, in case that is the variable changed.
    tzset();
}

ScopedEnvironment::~ScopedEnvironment() {
    if (previous_)
        setenv(name_.c_str(), previous_->c_str(), 1);
    else
        unsetenv(name_.c_str());
    tzset();
}

} // namespace testsupport
