/*
 * Builds the error for each way a search can fail, pairing a kind that code can test with an
 * English sentence that starts from or includes the service's name.
 */
#include "Platform/Larder/MetadataSearchError.hpp"

namespace platform {

MetadataSearchError MetadataSearchError::off(const std::string& service) {
    return {Kind::off, 0, service + " is turned off."};
}

MetadataSearchError MetadataSearchError::noKey(const std::string& service) {
    return {Kind::noKey, 0, "No key is stored for " + service + "."};
}

// Shares its kind with a missing key, so code that tests the kind treats both alike and only the
// message tells them apart.
MetadataSearchError MetadataSearchError::invalidKey(const std::string& service) {
    return {Kind::noKey, 0, "The key stored for " + service + " is not valid."};
}

MetadataSearchError MetadataSearchError::unavailable(const std::string& service) {
    return {Kind::unavailable, 0, service + " offers no search that this program can use."};
}

MetadataSearchError MetadataSearchError::network(const std::string& service, const std::string& reason) {
    return {Kind::network, 0, service + " could not be reached: " + reason};
}

MetadataSearchError MetadataSearchError::status(const std::string& service, long status) {
    // Both statuses concern authorization, so the message points to the key. The kind stays
    // httpStatus: 401 differs from 404 only in its text and number.
    if (status == 401 || status == 403)
        return {Kind::httpStatus, status, service + " refused the key (HTTP status " + std::to_string(status) + ")."};
    return {Kind::httpStatus, status, service + " answered with the HTTP status " + std::to_string(status) + "."};
}

MetadataSearchError MetadataSearchError::unreadable(const std::string& service, const std::string& reason) {
    return {Kind::unreadable, 0, "The answer of " + service + " could not be read: " + reason};
}

} // namespace platform
