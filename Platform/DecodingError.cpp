/*
 * Composes the exception's message from kind, path and description, and keeps the three parts for
 * callers to query.
 */
#include "Platform/DecodingError.hpp"

namespace platform {

namespace {

std::string kindText(DecodingError::Kind kind) {
    switch (kind) {
    case DecodingError::Kind::typeMismatch:
        return "Type mismatch";
    case DecodingError::Kind::valueNotFound:
        return "Value not found";
    case DecodingError::Kind::keyNotFound:
        return "Key not found";
    case DecodingError::Kind::dataCorrupted:
        return "Data corrupted";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace

std::string DecodingError::pathText(const std::vector<std::string>& codingPath) {
    if (codingPath.empty())
        return "the top level";
    std::string text;
    // The dot is added only once there is text before it: the keys a, b, 0 give "a.b.0".
    for (const auto& key : codingPath)
        text += (text.empty() ? "" : ".") + key;
    return "\"" + text + "\"";
}

// The base is initialised before the members, so the message is built while the parameters still
// hold their values.
DecodingError::DecodingError(Kind kind, std::vector<std::string> codingPath, std::string debugDescription)
    : std::runtime_error(kindText(kind) + " at " + pathText(codingPath) + ": " + debugDescription)
    , kind_(kind)
    , codingPath_(std::move(codingPath))
    , debugDescription_(std::move(debugDescription)) {}

} // namespace platform
