/*
 * Holds the list of places and the selection, and follows each change with one notification
 * describing it. Edits go through list helpers that report the affected positions, and these
 * become the ItemEdition sent to observers. The selection is independent of the list: replacing or
 * removing places does not touch it, so the selected place may no longer be listed. Loading goes
 * through setItems() and so announces itself like any other replacement, while saving announces
 * nothing.
 */
#include "Corvane/Kit/Sources/LocationSupport/LocationManager.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"
#include "Corvane/Kit/Sources/LocationSupport/LocationFile.hpp"
#include "Corvane/Kit/Sources/Utilities/OrderedListStore.hpp"

#include "Platform/NotificationCenter.hpp"

#include <algorithm>
#include <stdexcept>

namespace {

// Compares the places, not the pointers, so each pointer must be set. Lists of different length
// are unequal, and so are the same places in another order.
bool sameContent(const LocationManager::Items& lhs, const LocationManager::Items& rhs) {
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

} // namespace

LocationManager& LocationManager::shared() {
    static LocationManager manager;
    return manager;
}

const std::string& LocationManager::locationsUserDefaultsKey() {
    static const std::string key = "LUKLocations";
    return key;
}

const std::string& LocationManager::didChangeItemsNotification() {
    static const std::string name = "LocationManagerDidChangeItemsNotification";
    return name;
}

const std::string& LocationManager::itemEditionKey() {
    static const std::string key = "ItemEdition";
    return key;
}

std::optional<LocationManager::ItemEdition> LocationManager::itemEdition(const platform::Notification& note) {
    // The lookup gives a null pointer when the notification has no edition to offer, which becomes
    // none here.
    if (const auto* edition = note.value<ItemEdition>(itemEditionKey()))
        return *edition;
    return std::nullopt;
}

void LocationManager::setItems(Items items) {
    if (sameContent(items, privateItems_))
        return;
    privateItems_ = std::move(items);
    informsDidChangeItems(ItemEdition::reloadItems());
}

void LocationManager::setSelectedItem(LocationItem::Pointer item) {
    // Two checks are needed because content can be compared only when both places exist; going
    // from a place to none, or back, passes both and is announced.
    if (!item && !privateSelectedItem_)
        return;
    if (item && privateSelectedItem_ && *item == *privateSelectedItem_)
        return;
    privateSelectedItem_ = std::move(item);
    informsDidChangeItems(ItemEdition::reloadSelection());
}

void LocationManager::insertItems(const Items& items, std::size_t position) {
    // The helper returns no positions when nothing was inserted, and then nothing is posted.
    if (const auto inserted =
            OrderedListStore::insert(privateItems_, items, position, "Insertion position outside the saved places"))
        informsDidChangeItems(ItemEdition::insertItems(*inserted));
}

void LocationManager::removeItems(const platform::IndexSet& indexes) {
    if (const auto removed = OrderedListStore::remove(privateItems_, indexes))
        informsDidChangeItems(ItemEdition::removeItems(*removed));
}

void LocationManager::moveItems(const platform::IndexSet& indexes, std::size_t destination) {
    // Returning here keeps an empty move from being announced.
    if (indexes.empty())
        return;
    // The destination counts the places as they stood before: moving position 0 to 2 in A, B, C
    // gives B, A, C. An exception leaves before the post, so observers hear only of moves that
    // happened.
    platform::moveElements(privateItems_, indexes, destination);
    informsDidChangeItems(ItemEdition::moveItems(indexes, destination));
}

void LocationManager::loadFromDefaults() {
    const auto data = KitSettings::shared().userDefaults()->dataForKey(locationsUserDefaultsKey());
    if (!data)
        return;
    // Decoding finishes before setItems() is entered, so an error leaves the current list alone.
    // The document's description is dropped.
    setItems(LocationFile::fromJSONData(*data).items);
}

void LocationManager::saveToDefaults() const {
    // The check is the decoder loadFromDefaults() uses, so a stored value is kept aside exactly
    // when loading it would throw a standard exception.
    StoreDefaults::save(*KitSettings::shared().userDefaults(), locationsUserDefaultsKey(),
                        LocationFile{std::nullopt, privateItems_}.jsonData(),
                        StoreDefaults::decodes(LocationFile::fromJSONData));
}

// Callers change the list or selection first, so an observer that asks the manager during the post
// gets the new state.
void LocationManager::informsDidChangeItems(const ItemEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeItemsNotification(), this,
                                                       {{itemEditionKey(), edition}});
}
