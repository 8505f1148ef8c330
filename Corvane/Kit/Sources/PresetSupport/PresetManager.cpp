/*
 * Holds the preset groups and the current selection in memory, and moves the groups to and from
 * the user defaults as a PresetFile document. Each mutator first returns or throws if there is
 * nothing valid to do, then changes its list, then posts, so observers find the new state in
 * place. The selection has its own shared pointers and is not adjusted when groups are replaced or
 * removed. No lock guards these lists, unlike those inside groups and presets.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"
#include "Corvane/Kit/Sources/PresetSupport/PresetFile.hpp"

#include "Platform/NotificationCenter.hpp"

#include <stdexcept>

PresetManager& PresetManager::shared() {
    static PresetManager manager;
    return manager;
}

const std::string& PresetManager::presetsUserDefaultsKey() {
    static const std::string key = "LUKPresets";
    return key;
}

const std::string& PresetManager::didChangeGroupsNotification() {
    static const std::string name = "PresetManagerDidChangeGroupsNotification";
    return name;
}

const std::string& PresetManager::groupEditionKey() {
    static const std::string key = "GroupEdition";
    return key;
}

std::optional<PresetManager::GroupEdition> PresetManager::groupEdition(const platform::Notification& note) {
    if (const auto* edition = note.value<GroupEdition>(groupEditionKey()))
        return *edition;
    return std::nullopt;
}

void PresetManager::setGroups(Groups groups) {
    // Pointers are compared, not contents: a decoded copy of the same groups counts as different
    // and is announced.
    if (groups == privateGroups_)
        return;
    privateGroups_ = std::move(groups);
    informsDidChangeGroups(GroupEdition::reloadGroups());
}

void PresetManager::setSelectedItems(Selection items) {
    if (items == privateSelectedItems_)
        return;
    privateSelectedItems_ = std::move(items);
    informsDidChangeGroups(GroupEdition::reloadSelection());
}

void PresetManager::insertGroups(const Groups& groups, std::size_t position) {
    if (groups.empty())
        return;
    // A position equal to the count is valid and appends. The check must precede the insertion,
    // since an iterator past the end would be undefined behaviour.
    if (position > privateGroups_.size())
        throw std::out_of_range("Insertion position outside the preset groups");
    privateGroups_.insert(privateGroups_.begin() + static_cast<std::ptrdiff_t>(position), groups.begin(), groups.end());
    // Two groups inserted at position 1 are announced as 1 and 2.
    informsDidChangeGroups(GroupEdition::insertGroups(platform::indexRange(position, groups.size())));
}

void PresetManager::removeGroups(const platform::IndexSet& indexes) {
    if (indexes.empty())
        return;
    // An out-of-range position throws here, so the notification below is posted only for a removal
    // that took place.
    platform::removeElements(privateGroups_, indexes);
    informsDidChangeGroups(GroupEdition::removeGroups(indexes));
}

void PresetManager::appendPresetItem(std::shared_ptr<PresetItem> presetItem) {
    if (!privateGroups_.empty()) {
        const auto& group = privateGroups_.back();
        // The count serves as the insertion position, so with three presets the new one lands at
        // 3. Only the group's own notification is posted; observers of the manager alone hear
        // nothing.
        group->insertPresets({std::move(presetItem)}, group->presets().size());
        return;
    }
    privateGroups_.push_back(std::make_shared<PresetGroup>("", "", PresetGroup::Presets{std::move(presetItem)}));
    informsDidChangeGroups(GroupEdition::insertGroups({0}));
}

void PresetManager::selectItem(const std::shared_ptr<EquatableObject>& item) {
    // Both casts give null for a null item, so passing none clears the selection.
    const bool selectable = std::dynamic_pointer_cast<PresetGroup>(item) || std::dynamic_pointer_cast<PresetItem>(item);
    setSelectedItems(selectable ? Selection{item} : Selection{});
}

void PresetManager::loadFromDefaults() {
    const auto data = KitSettings::shared().userDefaults()->dataForKey(presetsUserDefaultsKey());
    if (!data)
        return;
    // Decoding finishes before setGroups() runs, so an exception leaves the current groups
    // untouched. A stored document with no groups does empty the list.
    setGroups(PresetFile::fromJSONData(*data).groups);
}

void PresetManager::saveToDefaults() const {
    // The missing description is written as an empty string.
    const auto bytes = PresetFile{std::nullopt, privateGroups_}.jsonData();
    // The decoder passed along is the one loadFromDefaults() uses, so a stored value counts as
    // readable exactly when loading would accept it.
    StoreDefaults::save(*KitSettings::shared().userDefaults(), presetsUserDefaultsKey(), bytes,
                        StoreDefaults::decodes(PresetFile::fromJSONData));
}

void PresetManager::informsDidChangeGroups(const GroupEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeGroupsNotification(), this,
                                                       {{groupEditionKey(), edition}});
}
