/*
 * Builds the snapshot in three dependent steps: the tag set comes from the shared manager, the
 * rows from that set, and the selection from the rows. A copy with a new selection repeats the
 * last step only, so it keeps its tag set even if the manager's has changed since.
 */
#include "Corvane/Kit/Sources/TagTable/TagSetTableContent.hpp"

#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"

#include <utility>

TagSetTableContent::TagSetTableContent(TagSetTableRequest request_)
    : request(std::move(request_)) {
    reloadTagSet();
    reloadEntries();
    reloadSelection();
}

void TagSetTableContent::reloadTagSet() {
    tagSet = TagSetManager::shared().tagSet(request.domain);
}

void TagSetTableContent::reloadEntries() {
    entries.clear();
    for (const auto& entry : tagSet.entries) {
        const auto* item = entry.tagItem();
        // The null test must stay first, since the predicate receives the dereferenced item.
        if (item && (!request.filter || request.filter->value(*item)))
            entries.push_back(TagSetTableEntry::tag(*item));
    }
}

void TagSetTableContent::reloadSelection() {
    selection.clear();
    for (const auto index : request.selection)
        if (index < entries.size())
            selection.insert(index);
}

TagSetTableContent TagSetTableContent::with(const platform::IndexSet& indexes) const {
    auto copy = *this;
    copy.request.selection = indexes;
    copy.reloadSelection();
    return copy;
}
