#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupEntry.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupName.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchable.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

/// The comparison rows of one stream, in display order. Immutable; iterating yields the entries in order.
class TagComparatorGroup {
public:
    /// Keeps the entries' order; for a repeated key the later entry takes the earlier one's place.
    TagComparatorGroup(TagComparatorGroupName name, std::vector<TagComparatorGroupEntry> entries);

    const TagComparatorGroupName& name() const { return name_; }
    const std::vector<TagComparatorGroupKey>& orderedKeys() const { return orderedKeys_; }
    /// The number of compared files: the first entry's number of values; 0 without entries.
    std::size_t multiValuesCount() const { return entries_.empty() ? 0 : entries_.front().values.size(); }
    /// No entry has a value (which includes a group without entries).
    bool isEmpty() const;

    std::size_t count() const { return entries_.size(); }
    /// For a position below `count()`.
    const TagComparatorGroupEntry& entry(std::size_t at) const { return entries_.at(at); }
    const TagComparatorGroupKey& key(std::size_t at) const { return orderedKeys_.at(at); }
    std::vector<std::optional<std::string>> strings(std::size_t at) const;
    bool isShared(std::size_t at) const { return entry(at).isShared; }

    /// None when the group has no such key.
    const TagComparatorGroupEntry* entry(const TagComparatorGroupKey& key) const;
    std::optional<bool> isShared(const TagComparatorGroupKey& key) const;

    /// A group of the entries on which the files disagree.
    std::shared_ptr<const TagComparatorGroup> keepingOnlySharedEntries() const;
    /// A group of the entries whose name text, or failing that one of whose present values, the predicate accepts.
    std::shared_ptr<const TagComparatorGroup> filter(const TagComparatorPredicate& predicate) const;

    std::vector<TagComparatorGroupEntry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<TagComparatorGroupEntry>::const_iterator end() const { return entries_.end(); }

private:
    template <class Keep> std::shared_ptr<const TagComparatorGroup> keeping(Keep keep) const;

    TagComparatorGroupName name_;
    std::vector<TagComparatorGroupKey> orderedKeys_;
    std::vector<TagComparatorGroupEntry> entries_;
    std::unordered_map<TagComparatorGroupKey, std::size_t> positions_;
};

static_assert(TagComparatorSearchable<TagComparatorGroup>);
