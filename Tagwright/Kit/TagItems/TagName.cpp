/*
 * Orders, parses and hashes tag names, leaving the comparison of single texts to the stream and
 * key types.
 */
#include "Tagwright/Kit/TagItems/TagName.hpp"

#include "Tagwright/Kit/TagItems/TagText.hpp"

bool TagName::operator<(const TagName& other) const {
    if (!(stream == other.stream))
        return stream < other.stream;
    return key < other.key;
}

const TagName& TagName::empty() {
    static const TagName name;
    return name;
}

std::optional<TagName> TagNameFromRaw(std::string_view text) {
    // Only the first colon splits: "XMP: a:b" gives stream "XMP" and key "a:b".
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    return TagName(std::string(TagText::trimmed(text.substr(0, colon))),
                   std::string(TagText::trimmed(text.substr(colon + 1))));
}

std::size_t std::hash<TagName>::operator()(const TagName& name) const noexcept {
    const std::size_t streamHash = std::hash<TagStream>{}(name.stream);
    const std::size_t keyHash = std::hash<TagKey>{}(name.key);
    // The mix is not symmetric, so swapping stream and key generally changes the hash.
    return streamHash ^ (keyHash + 0x9e3779b97f4a7c15ULL + (streamHash << 6) + (streamHash >> 2));
}
