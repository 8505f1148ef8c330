#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorProvider.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <unordered_map>

/// A comparison column made from one storage: an immutable snapshot of its current values of catalogue tags,
/// streams in presentation order and keys in text order. Safe to read from any thread.
class TagStorageValueProvider : public TagComparatorProvider {
public:
    TagStorageValueProvider(std::string filename, const TagStorage& storage);

    std::string title() const override { return filename_; }
    std::vector<TagStream> streams() const override { return tagStreams_; }
    std::size_t valuesCount(const TagStream& stream) const override;
    std::optional<TagKey> key(std::size_t at, const TagStream& stream) const override;
    TagComparatorValue value(const TagName& name) const override;
    bool containsStream(const TagStream& stream) const override;
    std::vector<TagKey> keys(const TagStream& stream) const override;

private:
    std::string filename_;
    std::vector<TagStream> tagStreams_;
    std::unordered_map<TagStream, std::vector<TagKey>> tagKeys_;
    std::unordered_map<TagStream, std::unordered_map<TagKey, std::string>> tagValues_;
    std::unordered_map<TagName, bool> tagEditions_;
};
