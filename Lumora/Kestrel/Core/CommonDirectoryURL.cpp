/*
 * Finds the common folder by cutting the first path's component list down to the prefix it shares
 * with each further path, then joining what is left. The comparison is purely lexical, so symbolic
 * links are not resolved.
 */
#include "Lumora/Kestrel/Core/CommonDirectoryURL.hpp"

#include <algorithm>

namespace {

// The path's components without "." and ".." steps and without the empty one a trailing separator leaves.
std::vector<std::filesystem::path> components(const std::filesystem::path& url) {
    std::vector<std::filesystem::path> parts;
    for (const auto& part : url.lexically_normal())
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

} // namespace

std::optional<std::filesystem::path> commonDirectoryURL(const std::vector<std::filesystem::path>& urls) {
    if (urls.empty())
        return std::nullopt;
    auto common = components(urls.front());
    for (auto url = std::next(urls.begin()); url != urls.end() && !common.empty(); ++url) {
        const auto parts = components(*url);
        // Whole components are compared, not characters: /a/b/c and /a/bc part at b and bc, which
        // leaves /a.
        const auto end = std::mismatch(common.begin(), common.end(), parts.begin(), parts.end()).first;
        common.erase(end, common.end());
    }
    if (common.empty())
        return std::nullopt;
    std::filesystem::path folder;
    for (const auto& part : common)
        folder /= part;
    return folder;
}
