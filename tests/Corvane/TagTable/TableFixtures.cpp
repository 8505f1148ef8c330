/*
 * Supplies the inputs and readers that the table tests share: editors over given values, tag sets
 * stored in the shared manager, and rows turned into strings that are easy to compare. Tag sets
 * outlive a single test because the manager is shared, so a fixture has to set the domain it reads
 * before it makes its table.
 */
#include "TableFixtures.hpp"

#include "Corvane/TagEditor/EditorFixtures.hpp"

#include <stdexcept>
#include <type_traits>

namespace tabletest {

std::shared_ptr<TagEditor> editor(const std::string& filename,
                                  const std::vector<std::pair<TagName, std::string>>& values) {
    return ETTagEditor::make(testsupport::storageWithValues(std::filesystem::path("/nonexistent") / filename, values));
}

void setTagSet(TagSetManager::Domain domain, std::vector<TagSet::FlatEntry> entries) {
    // Ignores the current set and returns a whole new one, so nothing left by an earlier test
    // remains in the domain.
    TagSetManager::shared().edit(domain, [&](const TagSet&) { return TagSet(entries); });
}

TagSet::FlatEntry name(const TagItem& item) {
    return TagSet::FlatEntry::name(item.name);
}

TagItem item(const std::string& stream, const std::string& key, const std::string& localizedKey,
             std::vector<std::string> choices, std::vector<std::string> labels) {
    return TagItem(0, TagName(stream, key), TagType::string, std::move(choices), 1, false, true, false, false, false,
                   "Test", localizedKey, std::move(labels));
}

std::vector<std::string> rowNames(const TagValueTable::Content& content) {
    std::vector<std::string> names;
    for (const auto& entry : content.entries)
        names.push_back(std::visit(
            [](const auto& row) {
                // The test must be made at compile time, as each branch uses members of its own
                // row type.
                if constexpr (std::is_same_v<std::decay_t<decltype(row)>, TagSection>)
                    return "#" + row.rawValue;
                else
                    return row.tagItem.name.rawValue();
            },
            entry.value));
    return names;
}

const TagValueTable::RowValue& rowAt(const TagValueTable::Content& content, std::size_t index) {
    // A header has no tag value and gives null here.
    if (const auto* row = content.entries.at(index).asValue())
        return *row;
    throw std::logic_error("not a tag row");
}

} // namespace tabletest
