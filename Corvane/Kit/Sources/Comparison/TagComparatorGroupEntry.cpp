/*
 * Works out a row's two flags once, at construction, and turns its values into display texts and
 * cells. The fields are public, but changing them later does not update the flags.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupEntry.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"

#include <algorithm>

TagComparatorGroupEntry::TagComparatorGroupEntry(TagComparatorGroupKey key_, std::vector<TagComparatorValue> values_)
    : key(std::move(key_))
    , values(std::move(values_)) {
    // Comparing with the first value is enough, since values that all equal it equal each other.
    // Without values the lambda never runs, so front() is not called on an empty vector.
    isShared = std::any_of(values.begin(), values.end(),
                           [&](const TagComparatorValue& value) { return value.string != values.front().string; });
    const TagItem* tagItem = item(key.name);
    // A name without a catalogue item counts as no list.
    isList = tagItem && tagItem->isList;
}

std::optional<std::string> TagComparatorGroupEntry::shownText(std::size_t index) const {
    const auto& text = values.at(index).string;
    if (!text || !isList)
        return text;
    return ListText::shown(*text);
}

TagComparatorSearchValue TagComparatorGroupEntry::search(std::size_t column, const std::optional<std::string>& search,
                                                         [[maybe_unused]] bool showName) const {
    TagComparatorSearchValue value;
    value.isTag = column == 0;
    value.search = search;
    value.isMultiValued = values.size() >= 2;
    value.isShared = isShared;
    if (column == 0) {
        value.rawText = key.localizedText();
    } else {
        // Column 1 shows the value at index 0; a column past the last file makes at() throw.
        value.rawText = shownText(column - 1);
        value.isEdited = values.at(column - 1).isEdited;
    }
    return value;
}
