#pragma once

#include "Tagwright/Kit/TagItems/TagName.hpp"

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TagEditor;

/// What changed since the last flush: for each editor (by identity), the names of the tags whose value changed.
/// A value; it keeps the editors it names alive.
struct HistoryEdition {
    using TagNames = std::unordered_set<TagName>;
    using Values = std::unordered_map<std::shared_ptr<TagEditor>, TagNames>;

    Values values;

    /// Adds the name to the editor's set, making the set for a new editor.
    void register_(const std::shared_ptr<TagEditor>& editor, const TagName& tagName);

    bool hasEditions() const { return !values.empty(); }
    /// Some editor of the list has an entry.
    bool hasEditions(const std::vector<std::shared_ptr<TagEditor>>& editors) const;
    /// Some of the names is in the set of some editor of the list.
    bool hasEditions(const std::vector<std::shared_ptr<TagEditor>>& editors,
                     const std::vector<TagName>& tagNames) const;
    /// As `hasEditions(editors, tagNames)` with the location tag names.
    bool hasLocationEditions(const std::vector<std::shared_ptr<TagEditor>>& editors) const;
    /// The union of the editors' sets; empty when none of them has an entry.
    TagNames tagNames(const std::vector<std::shared_ptr<TagEditor>>& editors) const;
};
