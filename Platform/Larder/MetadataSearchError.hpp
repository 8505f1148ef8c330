#pragma once

#include <string>
#include <variant>

namespace platform {

/// Why a catalogue search or load gave no result: the user has the service off, no key is stored for it, the
/// service offers no search, the network failed, the service answered with another status than success, or its
/// answer could not be read. The message is English, names the service and never holds a key or a token.
struct MetadataSearchError {
    enum class Kind { off, noKey, unavailable, network, httpStatus, unreadable };

    Kind kind = Kind::network;
    /// The answer's status for httpStatus, else 0.
    long httpStatus = 0;
    std::string message;

    static MetadataSearchError off(const std::string& service);
    static MetadataSearchError noKey(const std::string& service);
    /// A stored key that holds control characters (kind noKey).
    static MetadataSearchError invalidKey(const std::string& service);
    static MetadataSearchError unavailable(const std::string& service);
    static MetadataSearchError network(const std::string& service, const std::string& reason);
    static MetadataSearchError status(const std::string& service, long status);
    static MetadataSearchError unreadable(const std::string& service, const std::string& reason);
};

/// What a search or a load gives: the value, or why there is none.
template <class T> using MetadataOutcome = std::variant<T, MetadataSearchError>;

} // namespace platform
