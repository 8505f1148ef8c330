/*
 * Turns a comparison table and a search text into the flat rows and columns a view shows. Both
 * setters end in the same full rebuild, which picks the source table or a filtered copy and then
 * lists each group's name followed by its entries.
 */
#include "Corvane/Kit/Sources/Comparison/TagComparatorSource.hpp"

#include "Corvane/Kit/Sources/Comparison/TagComparatorSearchValue.hpp"
#include "Corvane/Kit/Sources/Kit/Localizer.hpp"

void TagComparatorSource::setSearch(std::optional<std::string> search) {
    search_ = std::move(search);
    reloadCachedData();
}

void TagComparatorSource::setSourceTable(Table table) {
    sourceTable_ = std::move(table);
    reloadCachedData();
}

std::size_t TagComparatorSource::numberOfColumns() const {
    return internalTable_ ? internalTable_->multiValuesCount() + 1 : 0;
}

std::string TagComparatorSource::title(std::size_t column) const {
    if (!internalTable_)
        return {};
    if (column == 0)
        return TL("TagComparisonTagsTitle");
    if (internalTable_->multiValuesCount() == 1)
        return TL("TagComparisonValuesTitle");
    // Column 0 holds the tag names, so files are shifted by one: column 2 shows the second title.
    return internalTable_->titles().at(column - 1);
}

void TagComparatorSource::reloadCachedData() {
    // The old result is cleared first, so without a source table, or if the filter throws, no
    // columns or rows remain.
    internalTable_.reset();
    cachedRows_.clear();
    if (!sourceTable_)
        return;
    if (search_ && !search_->empty()) {
        const std::string& search = *search_;
        internalTable_ = sourceTable_->filter(
            [&](const std::string& text) { return TagComparatorSearchValue::rangeOf(search, text).has_value(); });
    } else {
        internalTable_ = sourceTable_;
    }
    for (const auto& group : *internalTable_) {
        cachedRows_.push_back(TagComparatorRow::groupName(group->name()));
        for (const auto& entry : *group)
            cachedRows_.push_back(TagComparatorRow::groupEntry(entry));
    }
}
