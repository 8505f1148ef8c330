#pragma once

#include "Corvane/Kit/Sources/KeywordSupport/KeywordItem.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The process-wide store of the user's keyword tree (its top-level nodes) and the selected node, kept as a keyword
/// document in the "LUKeywords" preference file, or under that key in the kit's user defaults when no preference
/// file can be written. Changes stay in memory until saveToDefaults(); top-level changes are announced on the
/// default centre, synchronously on the changing thread, with the manager as sender and an ItemEdition under
/// itemEditionKey() (changes below are announced by the nodes). Used on the main thread.
class KeywordManager {
public:
    using Items = KeywordItem::Items;

    struct ItemEdition {
        /// The new nodes stand at these positions.
        struct InsertItems {
            platform::IndexSet indexes;
            bool operator==(const InsertItems&) const = default;
        };
        /// The nodes that stood at these positions are gone.
        struct RemoveItems {
            platform::IndexSet indexes;
            bool operator==(const RemoveItems&) const = default;
        };
        struct ReloadItems {
            bool operator==(const ReloadItems&) const = default;
        };
        struct ReloadSelection {
            bool operator==(const ReloadSelection&) const = default;
        };
        std::variant<InsertItems, RemoveItems, ReloadItems, ReloadSelection> value;

        static ItemEdition insertItems(platform::IndexSet indexes) { return {InsertItems{std::move(indexes)}}; }
        static ItemEdition removeItems(platform::IndexSet indexes) { return {RemoveItems{std::move(indexes)}}; }
        static ItemEdition reloadItems() { return {ReloadItems{}}; }
        static ItemEdition reloadSelection() { return {ReloadSelection{}}; }
        bool operator==(const ItemEdition&) const = default;
    };

    static KeywordManager& shared();

    static const std::string& keywordsUserDefaultsKey();
    static const std::string& didChangeItemsNotification();
    static const std::string& itemEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<ItemEdition> itemEdition(const platform::Notification& note);

    /// An empty store of its own (the application uses shared()).
    KeywordManager() = default;
    KeywordManager(const KeywordManager&) = delete;
    KeywordManager& operator=(const KeywordManager&) = delete;

    const Items& items() const { return privateItems_; }
    /// Stores and posts reloadItems unless the list holds the same nodes in the same order.
    void setItems(Items items);
    const KeywordItem::Pointer& selectedItem() const { return privateSelectedItem_; }
    /// Stores and posts reloadSelection unless it is the selected node already.
    void setSelectedItem(KeywordItem::Pointer item);

    /// Inserts before `position` (0 up to the count) and posts insertItems; an empty list does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void insertItems(const Items& items, std::size_t position);
    /// Removes the nodes at the positions and posts removeItems; an empty set does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void removeItems(const platform::IndexSet& indexes);
    /// Removes every occurrence of the node from the tree: the parents below announce theirs first, then the
    /// manager posts removeItems for the top-level ones. The selection is left alone.
    void removeItem(const KeywordItem& item);
    /// Calls `transform` for each top-level node and, right after it, for each of its direct children.
    void transformItems(const std::function<void(const KeywordItem::Pointer&)>& transform) const;
    /// All nodes of the tree.
    std::size_t countItemsAndChildren() const;

    /// Replaces the nodes with the stored document: the preference file when it can be read, else the defaults'
    /// value; nothing stored is no change. Throws the decoding error, changing nothing, for stored bytes that are
    /// not a keyword document.
    void loadFromDefaults();
    /// Stores the nodes in the preference file, else in the defaults. A stored value that cannot be read is first
    /// kept beside its file (see StoreDefaults). Throws std::runtime_error when nothing could be stored.
    void saveToDefaults() const;

private:
    void informsDidChangeItems(const ItemEdition& edition) const;

    Items privateItems_;
    KeywordItem::Pointer privateSelectedItem_;
};
