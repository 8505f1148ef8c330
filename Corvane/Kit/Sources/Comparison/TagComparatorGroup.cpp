/*
 * Keeps the entries in display order beside a hash index from each key to its position. The
 * constructor fills the containers together and nothing changes them later, so the stored
 * positions stay valid. Narrowing a group builds a new one through the same constructor, which
 * indexes the kept entries afresh.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorGroup.hpp"

#include <algorithm>

TagComparatorGroup::TagComparatorGroup(TagComparatorGroupName name, std::vector<TagComparatorGroupEntry> entries)
    : name_(std::move(name)) {
    for (auto& entry : entries) {
        // The size before the insertion is the index a new entry will get; for a known key,
        // emplace changes nothing and returns the old position. Keys A, B, A give two entries,
        // with the second A in place 0.
        const auto [position, added] = positions_.emplace(entry.key, entries_.size());
        if (added) {
            // The key is copied before the entry is moved from on the next line.
            orderedKeys_.push_back(entry.key);
            entries_.push_back(std::move(entry));
        } else {
            entries_[position->second] = std::move(entry);
        }
    }
}

bool TagComparatorGroup::isEmpty() const {
    return std::all_of(entries_.begin(), entries_.end(), [](const auto& entry) { return entry.isEmpty(); });
}

// Returns the stored texts, not the shown ones, so a list keeps its escapes here.
std::vector<std::optional<std::string>> TagComparatorGroup::strings(std::size_t at) const {
    std::vector<std::optional<std::string>> texts;
    for (const auto& value : entry(at).values)
        texts.push_back(value.string);
    return texts;
}

const TagComparatorGroupEntry* TagComparatorGroup::entry(const TagComparatorGroupKey& key) const {
    const auto position = positions_.find(key);
    // The pointer refers into this group's own storage and is valid only while the group lives.
    return position == positions_.end() ? nullptr : &entries_[position->second];
}

std::optional<bool> TagComparatorGroup::isShared(const TagComparatorGroupKey& key) const {
    const auto* found = entry(key);
    return found ? std::optional<bool>(found->isShared) : std::nullopt;
}

template <class Keep> std::shared_ptr<const TagComparatorGroup> TagComparatorGroup::keeping(Keep keep) const {
    std::vector<TagComparatorGroupEntry> kept;
    for (const auto& entry : entries_)
        if (keep(entry))
            kept.push_back(entry);
    return std::make_shared<const TagComparatorGroup>(name_, std::move(kept));
}

std::shared_ptr<const TagComparatorGroup> TagComparatorGroup::keepingOnlySharedEntries() const {
    return keeping([](const TagComparatorGroupEntry& entry) { return entry.isShared; });
}

std::shared_ptr<const TagComparatorGroup> TagComparatorGroup::filter(const TagComparatorPredicate& predicate) const {
    return keeping([&](const TagComparatorGroupEntry& entry) {
        if (predicate(entry.key.localizedText()))
            return true;
        // Values are matched in their shown form. A missing value never matches, even when the
        // predicate would accept the empty text.
        for (std::size_t index = 0; index < entry.values.size(); ++index)
            if (const auto text = entry.shownText(index); text && predicate(*text))
                return true;
        return false;
    });
}
