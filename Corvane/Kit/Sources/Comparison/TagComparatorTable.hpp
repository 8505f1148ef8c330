#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorGroup.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorProvider.hpp"
#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchable.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// A side-by-side comparison of several files: one title per file and the tags of all files grouped by stream.
/// Immutable, so it may be built on one thread and read on any; iterating yields the groups in display order.
class TagComparatorTable {
public:
    using Group = std::shared_ptr<const TagComparatorGroup>;
    using Provider = std::shared_ptr<const TagComparatorProvider>;

    /// Keeps the groups' order; for a repeated name the later group takes the earlier one's place.
    TagComparatorTable(std::vector<std::string> titles, std::vector<Group> groups);
    /// Compares the providers' values, one column per provider in the given order: the streams of the first
    /// provider in its order, then those only later providers have, as they are first met; within a stream, the
    /// keys in the same first-met order.
    TagComparatorTable(const std::vector<Provider>& providers, bool hidesStream);

    const std::vector<std::string>& titles() const { return titles_; }
    const std::vector<TagComparatorGroupName>& orderedNames() const { return orderedNames_; }
    /// None for a name the table has no group of.
    Group group(const TagComparatorGroupName& name) const;
    /// Every group is empty (which includes a table without groups).
    bool isEmpty() const;
    /// The first group's number of values; the number of titles without groups.
    std::size_t multiValuesCount() const;

    std::size_t groupsCount() const { return groups_.size(); }
    /// For a position below `groupsCount()`.
    const Group& group(std::size_t at) const { return groups_.at(at); }

    /// A table with the same titles and the filtered form of each group (`TagComparatorGroup::filter`) that is not
    /// empty.
    std::shared_ptr<const TagComparatorTable> filter(const TagComparatorPredicate& predicate) const;

    std::vector<Group>::const_iterator begin() const { return groups_.begin(); }
    std::vector<Group>::const_iterator end() const { return groups_.end(); }

private:
    std::vector<std::string> titles_;
    std::vector<TagComparatorGroupName> orderedNames_;
    std::vector<Group> groups_;
    std::unordered_map<TagComparatorGroupName, std::size_t> positions_;
};

static_assert(TagComparatorSearchable<TagComparatorTable>);
