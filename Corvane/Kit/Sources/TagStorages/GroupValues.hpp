#pragma once

#include <optional>
#include <string>
#include <vector>

/// The groups of a file's main image that hold one tag, each with its value, in order: a tag the tool keeps in
/// several groups ("XMP-iptcCore" and "XMP-photomech") holds a copy in each, of the same value or of another.
class GroupValues {
public:
    struct Entry {
        std::string group;
        std::string value;
        bool operator==(const Entry&) const = default;
    };

    /// Sets the group's value; a group not yet named goes last.
    void set(const std::string& group, std::string value);
    std::optional<std::string> value(const std::string& group) const;
    /// The groups holding the value, in order.
    std::vector<std::string> groupsHolding(const std::string& value) const;
    /// The value of the first of the groups that has an entry; none when none has.
    std::optional<std::string> valueIn(const std::vector<std::string>& groups) const;
    /// The entries in order; of a temporary, moved out of it, so that a loop over them outlives it.
    const std::vector<Entry>& entries() const& { return entries_; }
    std::vector<Entry> entries() && { return std::move(entries_); }
    bool empty() const { return entries_.empty(); }

    bool operator==(const GroupValues&) const = default;

private:
    std::vector<Entry> entries_;
};
