/*
 * Builds a URL query string from name and value pairs, escaping both sides so that a "&", "=" or
 * "#" inside them cannot split or end the query.
 */
#include "Platform/URLQuery.hpp"

namespace platform {

std::string URLQuery::text() const {
    std::string query;
    for (const auto& [name, value] : items)
        query += (query.empty() ? "?" : "&") + percentEncoded(name) + "=" + percentEncoded(value);
    return query;
}

std::string URLQuery::percentEncoded(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, which would break the shift and index below. The byte 0xC3
        // becomes "%C3", and a space becomes "%20", not "+".
        const auto byte = static_cast<unsigned char>(character);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += character;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace platform
