/*
 * Hashes a rule over both its names and moves it to and from JSON.
 */
#include "Corvane/Kit/Sources/TagValue/TagSyncPair.hpp"

#include <nlohmann/json.hpp>

std::size_t std::hash<TagSyncPair>::operator()(const TagSyncPair& pair) const noexcept {
    std::size_t seed = 0;
    // The running seed is shifted into each step, so the order of the parts counts and a rule and
    // its reverse in general hash differently.
    for (std::size_t part : {std::hash<TagStream>{}(pair.from.stream), std::hash<TagKey>{}(pair.from.key),
                             std::hash<TagStream>{}(pair.to.stream), std::hash<TagKey>{}(pair.to.key)})
        seed ^= part + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

void to_json(nlohmann::json& json, const TagSyncPair& pair) {
    json = nlohmann::json{{"from", pair.from}, {"to", pair.to}};
}

void from_json(const nlohmann::json& json, TagSyncPair& pair) {
    // Both names are read before the assignment, so a throw leaves `pair` as it was.
    TagName from = json.at("from").get<TagName>();
    TagName to = json.at("to").get<TagName>();
    pair = TagSyncPair(std::move(from), std::move(to));
}
