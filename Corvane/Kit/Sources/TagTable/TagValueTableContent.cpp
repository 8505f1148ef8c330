/*
 * Builds the inspector's snapshot in order: tag set, rows, selection, then the value set of the
 * selected rows. Filtering and conversion run in a parallel loop, and the results are put back
 * into tag-set order afterwards. A finished snapshot can be renewed in part: reloadValues replaces
 * rows without moving them, and a copy for a new selection renews only the selection and the value
 * set.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"

#include "Platform/ConcurrentLoop.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

TagValueTableContent::TagValueTableContent(TagValueTableRequest request_)
    : request(std::move(request_)) {
    reloadTagSet();
    reloadEntries();
    reloadSelection();
    reloadValueSet();
}

void TagValueTableContent::reloadTagSet() {
    tagSet = TagSetManager::shared().tagSet(request.domain);
}

void TagValueTableContent::convert(TagValueTableRowValue& rowValue) const {
    rowValue.objectValue = request.convert ? request.convert->value(rowValue) : std::any();
}

void TagValueTableContent::reloadEntries() {
    entries.clear();
    // The rows of the known tags, in tag-set order; `positions` maps each back to its entry.
    std::vector<TagItem> tagItems;
    std::vector<std::size_t> positions;
    for (std::size_t index = 0; index < tagSet.entries.size(); ++index)
        if (const auto* item = tagSet.entries[index].tagItem()) {
            tagItems.push_back(*item);
            positions.push_back(index);
        }
    auto rowValues = TagValueTableRowValue::rows(request.editors, std::move(tagItems));
    // Holds bytes, not std::vector<bool>, whose packed bits would make parallel iterations write
    // to the same memory.
    std::vector<char> kept(rowValues.size(), 0);
    platform::parallelFor(rowValues.size(), 0, [&](std::size_t row) {
        // The filter runs before the conversion, so rejected rows are not converted and the filter
        // cannot rely on the converted content.
        if (!request.filter.filter(rowValues[row]))
            return;
        convert(rowValues[row]);
        kept[row] = 1;
    });
    // Spreads the kept rows back over the tag set's positions: for heading, A, unknown tag, B the
    // positions are {1, 3}, so B goes to slot 3. Headings, unknown tags and rejected rows leave
    // their slots empty.
    std::vector<std::optional<TagValueTableRowValue>> rows(tagSet.entries.size());
    for (std::size_t row = 0; row < rowValues.size(); ++row)
        if (kept[row])
            rows[positions[row]].emplace(std::move(rowValues[row]));
    // A heading waits here until a row follows it, so a section with no kept rows shows no
    // heading. For S1, S2, A the second heading replaces the first, and the entries become S2, A.
    std::optional<TagSection> pendingHeader;
    for (std::size_t index = 0; index < tagSet.entries.size(); ++index) {
        if (const auto* section = std::get_if<TagSection>(&tagSet.entries[index].value)) {
            pendingHeader = *section;
            continue;
        }
        if (!rows[index])
            continue;
        if (pendingHeader && request.showSections)
            entries.push_back(TagValueTableEntry::section(*pendingHeader));
        entries.push_back(TagValueTableEntry::value_(std::move(*rows[index])));
        pendingHeader.reset();
    }
}

void TagValueTableContent::reloadSelection() {
    selection.clear();
    // Headings take up indexes but cannot be selected: with heading, A, B a request for {0, 2, 9}
    // selects {2}.
    for (const auto index : request.selection)
        if (index < entries.size() && entries[index].asValue())
            selection.insert(index);
}

void TagValueTableContent::reloadValueSet() {
    valueSet = values(selection);
}

// Matches rows by tag name, so a tag listed twice has both its rows recomputed. The filter is not
// run again, and a row stays even if its new values would be rejected; indexes and selection
// therefore remain valid. The value set is left to the caller.
platform::IndexSet TagValueTableContent::reloadValues(const HistoryEdition& history) {
    const auto changed = history.tagNames(request.editors);
    std::mutex syncQueue;
    platform::IndexSet result;
    // Each iteration reads and replaces its own row only.
    platform::parallelFor(entries.size(), 0, [&](std::size_t index) {
        const auto* old = entries[index].asValue();
        if (!old || !changed.count(old->tagItem.name))
            return;
        TagValueTableRowValue rowValue(request.editors, old->tagItem);
        convert(rowValue);
        // This assignment ends the life of the row `old` points to, so `old` must not be used
        // after it.
        entries[index] = TagValueTableEntry::value_(std::move(rowValue));
        // The lock guards only the index set, which all iterations share.
        std::lock_guard lock(syncQueue);
        result.insert(index);
    });
    return result;
}

TagValueTableContent TagValueTableContent::with(const platform::IndexSet& indexes) const {
    auto copy = *this;
    copy.request.selection = indexes;
    copy.reloadSelection();
    copy.reloadValueSet();
    return copy;
}

TagValueTableValueSet TagValueTableContent::values(const platform::IndexSet& indexes) const {
    std::vector<TagItem> tagItems;
    for (const auto index : indexes)
        if (index < entries.size())
            if (const auto* rowValue = entries[index].asValue())
                tagItems.push_back(rowValue->tagItem);
    return TagValueTableValueSet(request.editors, std::move(tagItems));
}

std::vector<TagName> TagValueTableContent::names(const platform::IndexSet& indexes) const {
    // Checking the last index covers the whole ordered set: with five entries, {1, 5} throws. This
    // is stricter than values(), which skips indexes past the end; a heading's index is accepted
    // in both and adds nothing.
    if (!indexes.empty() && *indexes.rbegin() >= entries.size())
        throw std::out_of_range("Row index outside the table");
    std::vector<TagName> names;
    for (const auto index : indexes)
        if (const auto* rowValue = entries[index].asValue())
            names.push_back(rowValue->tagItem.name);
    return names;
}

platform::IndexSet TagValueTableContent::indexes(const TagSection& tagSection) const {
    // The rows between the section's last heading and the next heading.
    const auto heading = std::find_if(entries.rbegin(), entries.rend(), [&tagSection](const auto& entry) {
        const auto* section = entry.asSection();
        return section && *section == tagSection;
    });
    if (heading == entries.rend())
        return {};
    // The base of a reverse iterator is one past the element it refers to, here the first row
    // under the heading. With headings at 0 and 3 of five entries, the first section gives start 1
    // and length 2.
    const auto first = heading.base();
    const auto last =
        std::find_if(first, entries.end(), [](const auto& entry) { return entry.asSection() != nullptr; });
    if (first == last)
        return {};
    return platform::indexRange(static_cast<std::size_t>(first - entries.begin()),
                                static_cast<std::size_t>(last - first));
}
