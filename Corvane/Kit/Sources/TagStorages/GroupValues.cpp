/*
 * Holds a tag's values by group in a vector searched from the front. Entries are added through
 * set() alone, which looks for the group first, so a group occurs once and the order is that of
 * first insertion.
 */
#include "Corvane/Kit/Sources/TagStorages/GroupValues.hpp"

#include <algorithm>

// Replacing a value keeps the group's place: setting A, B and then A again leaves A first.
void GroupValues::set(const std::string& group, std::string value) {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) { return entry.group == group; });
    if (found == entries_.end())
        entries_.push_back({group, std::move(value)});
    else
        found->value = std::move(value);
}

std::optional<std::string> GroupValues::value(const std::string& group) const {
    for (const auto& entry : entries_)
        if (entry.group == group)
            return entry.value;
    return std::nullopt;
}

std::vector<std::string> GroupValues::groupsHolding(const std::string& value) const {
    std::vector<std::string> groups;
    for (const auto& entry : entries_)
        if (entry.value == value)
            groups.push_back(entry.group);
    return groups;
}

// The order of the argument decides, not the stored one: with entries A and B, asking for B, A
// gives B's value.
std::optional<std::string> GroupValues::valueIn(const std::vector<std::string>& groups) const {
    for (const auto& group : groups)
        if (auto found = value(group))
            return found;
    return std::nullopt;
}
