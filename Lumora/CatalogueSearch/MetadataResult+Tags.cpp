/*
 * Turns a catalogue result into what the lists show: one title line, and pairs of tag and text.
 * The media kind picks the key list, and that list sets the order of the pairs.
 */
#include "Lumora/CatalogueSearch/MetadataResult+Tags.hpp"

#include "Lumora/CatalogueSearch/MetadataResultKey+Tags.hpp"

namespace {

using platform::MetadataResultKey;

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

} // namespace

std::string displayTitle(const platform::MetadataResult& result) {
    // With neither name the title is empty, so season 2 and episode 5 alone give "2x5 - ".
    const auto* name = result.text(MetadataResultKey::name);
    if (!name)
        name = result.text(MetadataResultKey::seriesName);
    const std::string title = name ? *name : std::string();
    const auto season = result.integer(MetadataResultKey::season);
    const auto episode = result.integer(MetadataResultKey::episodeNumber);
    // Presence is tested, not the number: season 0 and episode 3 still give "0x3 - ", while a
    // season without an episode adds nothing.
    if (season && episode)
        return std::to_string(*season) + "x" + std::to_string(*episode) + " - " + title;
    return title;
}

const std::vector<MetadataResultKey>& sortedKeys(const platform::MetadataResult& result) {
    return result.mediaKind() == platform::MetadataMediaKind::show ? platform::MetadataResultKeyShowKeys()
                                                                   : platform::MetadataResultKeyMovieKeys();
}

std::vector<std::pair<TagItem, std::string>> sortedValues(const platform::MetadataResult& result) {
    std::vector<std::pair<TagItem, std::string>> pairs;
    for (const auto key : sortedKeys(result)) {
        const auto* value = result.value(key);
        const auto* item = tagItem(key);
        if (!value || !item)
            continue;
        auto text = defaultText(*value);
        if (!isBlank(text))
            pairs.emplace_back(*item, std::move(text));
    }
    return pairs;
}
