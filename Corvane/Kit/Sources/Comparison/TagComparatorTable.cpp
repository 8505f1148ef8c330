/*
 * Builds the comparison grid from providers, looks up its groups by name and derives narrowed
 * tables from it. The providers' titles and values are gathered first and handed to the
 * constructor that indexes groups, which filtering uses too. Names, groups and positions are
 * filled together there and must stay in step.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"

#include <algorithm>
#include <unordered_set>

namespace {

std::vector<std::string> titlesOf(const std::vector<TagComparatorTable::Provider>& providers) {
    std::vector<std::string> titles;
    for (const auto& provider : providers)
        titles.push_back(provider->title());
    return titles;
}

std::vector<TagComparatorTable::Group> groupsOf(const std::vector<TagComparatorTable::Provider>& providers,
                                                bool hidesStream) {
    std::vector<std::vector<TagStream>> streams;
    for (const auto& provider : providers)
        streams.push_back(provider->streams());
    std::vector<TagComparatorTable::Group> groups;
    std::unordered_set<TagStream> metStreams;
    for (const auto& providerStreams : streams) {
        for (const TagStream& stream : providerStreams) {
            // A stream met in an earlier provider was already compared across all providers, so it
            // is not repeated.
            if (!metStreams.insert(stream).second)
                continue;
            std::vector<TagComparatorGroupEntry> entries;
            std::unordered_set<TagComparatorGroupKey> metKeys;
            for (const auto& keysProvider : providers) {
                for (const TagKey& key : keysProvider->keys(stream)) {
                    TagComparatorGroupKey groupKey{TagName(stream, key), hidesStream};
                    if (!metKeys.insert(groupKey).second)
                        continue;
                    std::vector<TagComparatorValue> values;
                    // Every provider is asked, also those without the key, so that the value at an
                    // index belongs to the title at the same index.
                    for (const auto& provider : providers)
                        values.push_back(provider->value(groupKey.name));
                    // The key is moved only here, after the set has taken its copy and the
                    // providers have read its name.
                    entries.emplace_back(std::move(groupKey), std::move(values));
                }
            }
            if (!entries.empty())
                groups.push_back(
                    std::make_shared<const TagComparatorGroup>(TagComparatorGroupName{stream}, std::move(entries)));
        }
    }
    return groups;
}

} // namespace

TagComparatorTable::TagComparatorTable(std::vector<std::string> titles, std::vector<Group> groups)
    : titles_(std::move(titles)) {
    for (auto& group : groups) {
        // The size before the push is the index the new group will get.
        const auto [position, added] = positions_.emplace(group->name(), groups_.size());
        if (added) {
            orderedNames_.push_back(group->name());
            groups_.push_back(std::move(group));
        } else {
            // The name keeps its first position: groups named A, B, A end as the second A at 0 and
            // B at 1.
            groups_[position->second] = std::move(group);
        }
    }
}

TagComparatorTable::TagComparatorTable(const std::vector<Provider>& providers, bool hidesStream)
    : TagComparatorTable(titlesOf(providers), groupsOf(providers, hidesStream)) {}

TagComparatorTable::Group TagComparatorTable::group(const TagComparatorGroupName& name) const {
    const auto position = positions_.find(name);
    return position == positions_.end() ? nullptr : groups_[position->second];
}

bool TagComparatorTable::isEmpty() const {
    return std::all_of(groups_.begin(), groups_.end(), [](const Group& group) { return group->isEmpty(); });
}

std::size_t TagComparatorTable::multiValuesCount() const {
    // Filtering drops empty groups, so a search without hits leaves none. The titles then still
    // give the count, and three files keep their three value columns.
    return groups_.empty() ? titles_.size() : groups_.front()->multiValuesCount();
}

std::shared_ptr<const TagComparatorTable> TagComparatorTable::filter(const TagComparatorPredicate& predicate) const {
    std::vector<Group> kept;
    // An entire group vanishes, its title included, when none of its entries pass.
    for (const auto& group : groups_)
        if (auto filtered = group->filter(predicate); !filtered->isEmpty())
            kept.push_back(std::move(filtered));
    return std::make_shared<const TagComparatorTable>(titles_, std::move(kept));
}
