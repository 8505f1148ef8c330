#pragma once

#include "Corvane/Kit/Sources/LocationSupport/LocationItem.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// The process-wide ordered store of saved places and the selected place, kept as a location document under
/// "LUKLocations" in the kit's user defaults. Lists and places compare by content. Changes stay in memory until
/// saveToDefaults(); each is announced on the default centre, synchronously on the changing thread, with the
/// manager as sender and an ItemEdition under itemEditionKey(). Used on the main thread.
class LocationManager {
public:
    using Items = std::vector<LocationItem::Pointer>;

    struct ItemEdition {
        /// The new places stand at these positions.
        struct InsertItems {
            platform::IndexSet indexes;
            bool operator==(const InsertItems&) const = default;
        };
        /// The places that stood at these positions are gone.
        struct RemoveItems {
            platform::IndexSet indexes;
            bool operator==(const RemoveItems&) const = default;
        };
        /// The places at these positions were moved before the one at `destination` (counted before the move).
        struct MoveItems {
            platform::IndexSet indexes;
            std::size_t destination = 0;
            bool operator==(const MoveItems&) const = default;
        };
        struct ReloadItems {
            bool operator==(const ReloadItems&) const = default;
        };
        struct ReloadSelection {
            bool operator==(const ReloadSelection&) const = default;
        };
        std::variant<InsertItems, RemoveItems, MoveItems, ReloadItems, ReloadSelection> value;

        static ItemEdition insertItems(platform::IndexSet indexes) { return {InsertItems{std::move(indexes)}}; }
        static ItemEdition removeItems(platform::IndexSet indexes) { return {RemoveItems{std::move(indexes)}}; }
        static ItemEdition moveItems(platform::IndexSet indexes, std::size_t destination) {
            return {MoveItems{std::move(indexes), destination}};
        }
        static ItemEdition reloadItems() { return {ReloadItems{}}; }
        static ItemEdition reloadSelection() { return {ReloadSelection{}}; }
        bool operator==(const ItemEdition&) const = default;
    };

    static LocationManager& shared();

    static const std::string& locationsUserDefaultsKey();
    static const std::string& didChangeItemsNotification();
    static const std::string& itemEditionKey();
    /// The edition a notification carries, or none.
    static std::optional<ItemEdition> itemEdition(const platform::Notification& note);

    /// An empty store of its own (the application uses shared()).
    LocationManager() = default;
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    const Items& items() const { return privateItems_; }
    /// Stores and posts reloadItems unless the list is equal in content (the old objects are then kept).
    void setItems(Items items);
    const LocationItem::Pointer& selectedItem() const { return privateSelectedItem_; }
    /// Stores and posts reloadSelection unless both are none or equal in content (the old object stays selected).
    void setSelectedItem(LocationItem::Pointer item);

    /// Inserts before `position` (0 up to the count) and posts insertItems; an empty list does nothing. Throws
    /// std::out_of_range, changing nothing, for a position outside the list.
    void insertItems(const Items& items, std::size_t position);
    /// Removes the places at the positions and posts removeItems; an empty set does nothing. The selection is left
    /// alone. Throws std::out_of_range, changing nothing, for a position outside the list.
    void removeItems(const platform::IndexSet& indexes);
    /// Moves the places before the one at `destination` (counted before the move; the count: to the end) and posts
    /// moveItems with the same arguments; an empty set does nothing. Throws std::out_of_range, changing nothing,
    /// for positions outside the list.
    void moveItems(const platform::IndexSet& indexes, std::size_t destination);

    /// Replaces the places with the stored document when it differs in content (nothing stored: no change).
    /// Throws the decoding error, changing nothing, for a stored value that no form of the document accepts.
    void loadFromDefaults();
    /// Stores the places as a document without description. A stored value that cannot be read is first kept
    /// beside the defaults (see StoreDefaults). Throws the encoding error, or std::runtime_error when nothing could
    /// be stored.
    void saveToDefaults() const;

private:
    void informsDidChangeItems(const ItemEdition& edition) const;

    Items privateItems_;
    LocationItem::Pointer privateSelectedItem_;
};
