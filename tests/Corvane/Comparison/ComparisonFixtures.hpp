/*
 * Turns short lists of tags and texts into storages and providers, and reads groups and tables
 * back as plain string lists that a test can compare in one line. Originals go into a storage
 * first and edits on top, and a provider then wraps the result under a column title.
 */
#pragma once

#include "Corvane/Kit/Sources/Comparison/TagComparatorTable.hpp"
#include "Corvane/Kit/Sources/Comparison/TagStorageValueProvider.hpp"
#include "Corvane/Kit/Sources/TagStorages/TagStorage.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace comparisontest {

using Values = std::vector<std::pair<TagName, std::string>>;
using Edits = std::vector<std::pair<TagName, std::optional<std::string>>>;

/// The storage of a JPEG that holds the original values, after the edits were made.
inline TagStorage storage(const Values& originals, const Edits& edits = {}) {
    TagStorage storage(TagStorageSource("/comparison/photo.jpg", nullptr, std::nullopt));
    for (const auto& [name, value] : originals)
        storage.fillOriginalValue(name, value);
    // Runs after the originals are filled, so that an edit of the same tag changes a value already
    // there.
    for (const auto& [name, value] : edits)
        storage.setValue(value, name);
    return storage;
}

inline TagComparatorTable::Provider provider(std::string title, const Values& originals, const Edits& edits = {}) {
    return std::make_shared<const TagStorageValueProvider>(std::move(title), storage(originals, edits));
}

// Gives raw keys in row order, so the Model tag reads "Model" and not "Camera Model Name".
inline std::vector<std::string> keyTexts(const TagComparatorGroup& group) {
    std::vector<std::string> keys;
    for (const auto& entry : group)
        keys.push_back(entry.key.name.key.rawValue);
    return keys;
}

// Follows orderedNames(), so comparing the result checks the order of the groups too.
inline std::vector<std::string> groupNames(const TagComparatorTable& table) {
    std::vector<std::string> names;
    for (const auto& name : table.orderedNames())
        names.push_back(name.text());
    return names;
}

} // namespace comparisontest
