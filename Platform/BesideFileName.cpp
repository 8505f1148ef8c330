#include "Platform/BesideFileName.hpp"

#include <cstdint>
#include <cstdio>

namespace platform {

namespace {

constexpr std::size_t longestEntryName = 255;
// Leaves room for a digest, the ending and what others add to the name.
constexpr std::size_t longestCutName = 200;

/// FNV-1a over the bytes: stable across builds and processes, as a name shared by processes needs.
std::uint64_t nameDigest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace

std::string cutAtCharacter(std::string text, std::size_t longest) {
    if (text.size() <= longest)
        return text;
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string besideFileName(const std::string& name, std::string_view ending, std::size_t room) {
    if (1 + name.size() + ending.size() + room <= longestEntryName)
        return "." + name + std::string(ending);
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(nameDigest(name)));
    return "." + cutAtCharacter(name, longestCutName - ending.size()) + "~" + digest + std::string(ending);
}

} // namespace platform
