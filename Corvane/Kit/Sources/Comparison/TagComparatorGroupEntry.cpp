#include "Corvane/Kit/Sources/Comparison/TagComparatorGroupEntry.hpp"

#include <algorithm>

TagComparatorGroupEntry::TagComparatorGroupEntry(TagComparatorGroupKey key_, std::vector<TagComparatorValue> values_)
    : key(std::move(key_))
    , values(std::move(values_)) {
    isShared = std::any_of(values.begin(), values.end(),
                           [&](const TagComparatorValue& value) { return value.string != values.front().string; });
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
        const TagComparatorValue& cell = values.at(column - 1);
        value.rawText = cell.string;
        value.isEdited = cell.isEdited;
    }
    return value;
}
