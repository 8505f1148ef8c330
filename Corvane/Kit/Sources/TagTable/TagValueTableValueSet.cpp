/*
 * Sums up the selected tags over the selected files into one merged value, three flags and the
 * choices common to the tags. The constructor asks the editors about each tag in turn, so the
 * result is a snapshot of that moment. The choices come from the tags alone, by counting how many
 * of them offer each pair.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTableValueSet.hpp"

#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

/// The choices offered by every item, in the order of the item that sorts first.
std::vector<TagItem::FilteredChoice> sharedChoices(const std::vector<TagItem>& tagItems) {
    // Sorting works on a copy, so the caller's order of tags is kept in the set.
    auto sorted = tagItems;
    std::stable_sort(sorted.begin(), sorted.end());
    struct Counted {
        std::size_t position;
        std::size_t count;
        TagItem::FilteredChoice choice;
    };
    std::vector<Counted> counted;
    std::unordered_map<std::string, std::size_t> slots;
    for (const auto& item : sorted) {
        const auto& labels = item.localizedChoices();
        for (std::size_t position = 0; position < item.choices.size(); ++position) {
            const auto& choice = item.choices[position];
            // A choice without a label of its own is labelled with its raw text.
            const auto& label = position < labels.size() ? labels[position] : choice;
            // A new pair remembers its position in the first sorted tag that offers it; later tags
            // only raise the count. With x, y in one tag and y, z in the next, y reaches 2 and
            // alone is kept.
            const auto [slot, isNew] = slots.try_emplace(choice + "-" + label, counted.size());
            if (isNew)
                counted.push_back({position, 1, {choice, label}});
            else {
                ++counted[slot->second].count;
                counted[slot->second].choice = {choice, label};
            }
        }
    }
    std::stable_sort(counted.begin(), counted.end(),
                     [](const Counted& a, const Counted& b) { return a.position < b.position; });
    std::vector<TagItem::FilteredChoice> choices;
    for (auto& entry : counted)
        if (entry.count == tagItems.size())
            choices.push_back(std::move(entry.choice));
    return choices;
}

} // namespace

TagValueTableValueSet::TagValueTableValueSet(SharedTagEditorList editors_, std::vector<TagItem> tagItems_)
    : tagItems(std::move(tagItems_))
    , editors(std::move(editors_)) {
    std::set<std::string> values;
    for (const auto& item : tagItems)
        values.merge(currentOrEmptyValues(editors, item.name));
    string = MultiValuedString::fromValues(values);
    isEdited = std::any_of(tagItems.begin(), tagItems.end(),
                           [&](const TagItem& item) { return isValueEdited(editors, item.name); });
    // Without tags all_of is true, so any editor at all then makes this true; the check for
    // editors covers the opposite case.
    canBeEdited = !editors.empty() && std::all_of(tagItems.begin(), tagItems.end(), [&](const TagItem& item) {
        return canEditValue(editors, item.name);
    });
    isSupported =
        std::all_of(tagItems.begin(), tagItems.end(), [](const TagItem& item) { return ::isSupported(item.type); });
    filteredChoices = sharedChoices(tagItems);
}

bool TagValueTableValueSet::operator==(const TagValueTableValueSet& other) const {
    return tagItems == other.tagItems && editors == other.editors && string == other.string &&
           isEdited == other.isEdited && canBeEdited == other.canBeEdited && isSupported == other.isSupported;
}

bool TagValueTableValueSet::includes(const TagName& name) const {
    return std::any_of(tagItems.begin(), tagItems.end(), [&](const TagItem& item) { return item.name == name; });
}
