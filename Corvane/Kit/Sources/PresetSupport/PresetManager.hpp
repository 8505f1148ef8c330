#pragma once

#include "Corvane/Kit/Sources/PresetSupport/PresetGroup.hpp"
#include "Corvane/Kit/Sources/Utilities/EquatableObject.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The process-wide store of the user's preset groups and the selection of the preset window (one group or one
/// preset), kept as a preset document under "LUKPresets" in the kit's user defaults. Changes stay in memory until
/// saveToDefaults(); each is announced on the default centre, synchronously on the changing thread, with the manager
/// as sender and a GroupEdition under groupEditionKey(). Used on the main thread.
class PresetManager {
public:
    using Groups = std::vector<std::shared_ptr<PresetGroup>>;
    using Selection = std::vector<std::shared_ptr<EquatableObject>>;

    struct GroupEdition {
        /// The new groups stand at these positions.
        struct InsertGroups {
            platform::IndexSet indexes;
            bool operator==(const InsertGroups&) const = default;
        };
        /// The groups that stood at these positions are gone.
        struct RemoveGroups {
            platform::IndexSet indexes;
            bool operator==(const RemoveGroups&) const = default;
        };
        struct ReloadGroups {
            bool operator==(const ReloadGroups&) const = default;
        };
        struct ReloadSelection {
            bool operator==(const ReloadSelection&) const = default;
        };
        std::variant<InsertGroups, RemoveGroups, ReloadGroups, ReloadSelection> value;

        static GroupEdition insertGroups(platform::IndexSet indexes) { return {InsertGroups{std::move(indexes)}}; }
        static GroupEdition removeGroups(platform::IndexSet indexes) { return {RemoveGroups{std::move(indexes)}}; }
        static GroupEdition reloadGroups() { return {ReloadGroups{}}; }
        static GroupEdition reloadSelection() { return {ReloadSelection{}}; }
        bool operator==(const GroupEdition&) const = default;
    };

    static PresetManager& shared();

    static const std::string& presetsUserDefaultsKey();
    static const std::string& didChangeGroupsNotification();
    static const std::string& groupEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<GroupEdition> groupEdition(const platform::Notification& note);

    /// An empty store of its own (the application uses shared()).
    PresetManager() = default;
    PresetManager(const PresetManager&) = delete;
    PresetManager& operator=(const PresetManager&) = delete;

    const Groups& groups() const { return privateGroups_; }
    /// Stores and posts reloadGroups unless the list holds the same objects in the same order.
    void setGroups(Groups groups);
    const Selection& selectedItems() const { return privateSelectedItems_; }
    /// Stores and posts reloadSelection unless the list holds the same objects in the same order.
    void setSelectedItems(Selection items);

    /// Inserts before `position` (0 up to the count) and posts insertGroups; an empty list does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void insertGroups(const Groups& groups, std::size_t position);
    /// Removes the groups at the positions and posts removeGroups; an empty set does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removeGroups(const platform::IndexSet& indexes);
    /// Appends the preset to the last group (the group announces it), or to a new unnamed group (insertGroups).
    void appendPresetItem(std::shared_ptr<PresetItem> presetItem);
    /// Selects a group or a preset alone; none or any other object selects nothing.
    void selectItem(const std::shared_ptr<EquatableObject>& item);

    /// Replaces the groups with the stored document (nothing stored: no change). Throws the decoding error,
    /// changing nothing, for a stored value that no form of the document accepts.
    void loadFromDefaults();
    /// Stores the groups as a document without description. A stored value that cannot be read is first kept
    /// beside the defaults (see StoreDefaults). Throws std::runtime_error when nothing could be stored.
    void saveToDefaults() const;

private:
    void informsDidChangeGroups(const GroupEdition& edition) const;

    Groups privateGroups_;
    Selection privateSelectedItems_;
};
