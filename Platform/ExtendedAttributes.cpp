/*
 * Reads and writes attributes with the system calls that act on a symbolic link itself. Reading
 * lists the names first, then fetches each value through the same helper.
 */
#include "Platform/ExtendedAttributes.hpp"

#include <optional>
#include <sys/types.h>
#include <sys/xattr.h>

namespace platform {

namespace {

// Attribute lists and values can change between the size query and the read: retry a few times.
template <class Query> std::optional<std::string> queried(Query query) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        const ssize_t size = query(nullptr, 0);
        // A failed size query ends the attempt at once; only a failed or outgrown read is tried
        // again.
        if (size < 0)
            return std::nullopt;
        std::string buffer(static_cast<size_t>(size), '\0');
        const ssize_t read = query(buffer.data(), buffer.size());
        // With size 0 the second call is a size query again, so a result above `size` means the
        // value has grown and nothing was read.
        if (read >= 0 && read <= size) {
            buffer.resize(static_cast<size_t>(read));
            return buffer;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<ExtendedAttribute> readExtendedAttributes(const std::filesystem::path& path) {
    std::vector<ExtendedAttribute> attributes;
    const auto names = queried([&](char* buffer, size_t size) { return llistxattr(path.c_str(), buffer, size); });
    if (!names)
        return attributes;
    for (size_t start = 0; start < names->size();) {
        // Each name ends in a NUL: "user.a" and "user.b" fill 14 bytes, and `start` goes 0, 7, 14.
        const size_t end = names->find('\0', start);
        const std::string name = names->substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? names->size() : end + 1;
        if (name.empty())
            continue;
        const auto value =
            queried([&](char* buffer, size_t size) { return lgetxattr(path.c_str(), name.c_str(), buffer, size); });
        // An attribute whose value cannot be read is left out and the others are kept.
        if (value)
            attributes.emplace_back(name, *value);
    }
    return attributes;
}

bool writeExtendedAttributes(const std::filesystem::path& path, const std::vector<ExtendedAttribute>& attributes) {
    bool allSet = true;
    // Flags of 0 create the attribute or replace its value.
    for (const auto& [name, value] : attributes)
        if (lsetxattr(path.c_str(), name.c_str(), value.data(), value.size(), 0) != 0)
            allSet = false;
    return allSet;
}

} // namespace platform
