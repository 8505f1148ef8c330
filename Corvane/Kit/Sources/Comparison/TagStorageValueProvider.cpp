/*
 * Copies a storage's tag values into maps at construction and answers all later queries from them,
 * without going back to the storage. Keys, values and edit flags are stored apart, and the streams
 * are listed last, from those that got at least one key.
 */
#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagStream+CV.hpp"

#include <algorithm>

TagStorageValueProvider::TagStorageValueProvider(std::string filename, const TagStorage& storage)
    : filename_(std::move(filename)) {
    for (const TagName& name : storage.currentTagNames()) {
        if (!item(name))
            continue;
        auto value = storage.currentValue(name);
        if (!value)
            continue;
        // The stream's map is created only once a value is at hand, so `containsStream` is true
        // only for streams that have one.
        auto& streamValues = tagValues_[name.stream];
        // The key is listed only when its value is new, so a repeated name does not yield a second
        // row.
        if (streamValues.emplace(name.key, std::move(*value)).second)
            tagKeys_[name.stream].push_back(name.key);
        tagEditions_[name] = storage.writtenValue(name).has_value();
    }
    for (auto& [stream, keys] : tagKeys_) {
        // The hash maps have no useful order, so keys and streams are both sorted explicitly.
        std::sort(keys.begin(), keys.end());
        tagStreams_.push_back(stream);
    }
    std::sort(tagStreams_.begin(), tagStreams_.end(), TagStreamSortWithIndex);
}

std::size_t TagStorageValueProvider::valuesCount(const TagStream& stream) const {
    const auto values = tagValues_.find(stream);
    return values == tagValues_.end() ? 0 : values->second.size();
}

std::optional<TagKey> TagStorageValueProvider::key(std::size_t at, const TagStream& stream) const {
    const auto keys = tagKeys_.find(stream);
    if (keys == tagKeys_.end())
        return std::nullopt;
    // An unknown stream gives none, but a position past the keys of a known one throws
    // `std::out_of_range`.
    return keys->second.at(at);
}

TagComparatorValue TagStorageValueProvider::value(const TagName& name) const {
    // A name without a snapshot value gives the default result: no text and not edited.
    TagComparatorValue result;
    if (const auto edition = tagEditions_.find(name); edition != tagEditions_.end())
        result.isEdited = edition->second;
    if (const auto values = tagValues_.find(name.stream); values != tagValues_.end())
        if (const auto value = values->second.find(name.key); value != values->second.end())
            result.string = value->second;
    return result;
}

bool TagStorageValueProvider::containsStream(const TagStream& stream) const {
    return tagValues_.contains(stream);
}

std::vector<TagKey> TagStorageValueProvider::keys(const TagStream& stream) const {
    const auto keys = tagKeys_.find(stream);
    return keys == tagKeys_.end() ? std::vector<TagKey>() : keys->second;
}
