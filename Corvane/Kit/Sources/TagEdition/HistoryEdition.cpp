/*
 * Keeps a set of changed tag names per editor and answers queries about them. Every query over a
 * list looks editors up by shared pointer without inserting, so asking never creates an entry.
 */
#include "Corvane/Kit/Sources/TagEdition/HistoryEdition.hpp"

#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

void HistoryEdition::register_(const std::shared_ptr<TagEditor>& editor, const TagName& tagName) {
    // Registering the same tag twice leaves one name, so the history tells which tags changed, not
    // how often.
    values[editor].insert(tagName);
}

bool HistoryEdition::hasEditions(const std::vector<std::shared_ptr<TagEditor>>& editors) const {
    for (const auto& editor : editors)
        if (values.count(editor) != 0)
            return true;
    return false;
}

// Both lists must contribute a match: an empty `tagNames` gives false even for an editor with an
// entry, where the overload without names gives true.
bool HistoryEdition::hasEditions(const std::vector<std::shared_ptr<TagEditor>>& editors,
                                 const std::vector<TagName>& tagNames) const {
    for (const auto& editor : editors) {
        const auto found = values.find(editor);
        if (found == values.end())
            continue;
        for (const auto& name : tagNames)
            if (found->second.count(name) != 0)
                return true;
    }
    return false;
}

bool HistoryEdition::hasLocationEditions(const std::vector<std::shared_ptr<TagEditor>>& editors) const {
    return hasEditions(editors, TagNameLocationTagNames());
}

HistoryEdition::TagNames HistoryEdition::tagNames(const std::vector<std::shared_ptr<TagEditor>>& editors) const {
    TagNames names;
    for (const auto& editor : editors) {
        const auto found = values.find(editor);
        if (found != values.end())
            names.insert(found->second.begin(), found->second.end());
    }
    return names;
}
