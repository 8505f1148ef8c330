/*
 * Keeps the top-level keyword nodes and the selected node in memory, announces changes to them,
 * and loads or saves the nodes as a keyword document. Each edit changes the list first and then
 * posts one edition that describes it, so observers see the new state. Work below the top level is
 * passed on to the nodes, which post their own notifications.
 */
#include "Corvane/Kit/Sources/KeywordSupport/KeywordManager.hpp"

#include "Corvane/Kit/Sources/KeywordSupport/KeywordFile.hpp"
#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"
#include "Corvane/Kit/Sources/Utilities/OrderedListStore.hpp"
#include "Corvane/Kit/Sources/Utilities/UserDefaults+CV.hpp"

#include "Platform/NotificationCenter.hpp"

#include <stdexcept>

KeywordManager& KeywordManager::shared() {
    static KeywordManager manager;
    return manager;
}

const std::string& KeywordManager::keywordsUserDefaultsKey() {
    // Every manager loads and saves under this one key, including those created apart from
    // shared().
    static const std::string key = "LUKeywords";
    return key;
}

const std::string& KeywordManager::didChangeItemsNotification() {
    static const std::string name = "KeywordManagerDidChangeItemsNotification";
    return name;
}

const std::string& KeywordManager::itemEditionKey() {
    static const std::string key = "ItemEdition";
    return key;
}

std::optional<KeywordManager::ItemEdition> KeywordManager::itemEdition(const platform::Notification& note) {
    if (const auto* edition = note.value<ItemEdition>(itemEditionKey()))
        return *edition;
    return std::nullopt;
}

// Compares node pointers, so edits inside the same nodes do not count as a new list. The selection
// is not touched and may go on holding a node that the new list lacks.
void KeywordManager::setItems(Items items) {
    if (items == privateItems_)
        return;
    privateItems_ = std::move(items);
    informsDidChangeItems(ItemEdition::reloadItems());
}

void KeywordManager::setSelectedItem(KeywordItem::Pointer item) {
    if (item == privateSelectedItem_)
        return;
    privateSelectedItem_ = std::move(item);
    informsDidChangeItems(ItemEdition::reloadSelection());
}

// No cycle check is needed as in KeywordItem, because the top-level list is not itself a node.
void KeywordManager::insertItems(const Items& items, std::size_t position) {
    if (const auto inserted =
            OrderedListStore::insert(privateItems_, items, position, "Insertion position outside the keywords"))
        informsDidChangeItems(ItemEdition::insertItems(*inserted));
}

void KeywordManager::removeItems(const platform::IndexSet& indexes) {
    // An empty result means nothing was removed, so nothing is posted.
    if (const auto removed = OrderedListStore::remove(privateItems_, indexes))
        informsDidChangeItems(ItemEdition::removeItems(*removed));
}

// Works like KeywordItem::removeChildren for a node: top-level positions are collected while the
// other trees are searched, then removed in one step so that the indexes stay right.
void KeywordManager::removeItem(const KeywordItem& item) {
    platform::IndexSet found;
    for (std::size_t index = 0; index < privateItems_.size(); ++index) {
        if (privateItems_[index].get() == &item)
            found.insert(index);
        else
            privateItems_[index]->removeChildren(item);
    }
    removeItems(found);
}

// Goes two levels deep only: with A holding A1, A1 holding A2, and B beside A, the calls are A,
// A1, B.
void KeywordManager::transformItems(const std::function<void(const KeywordItem::Pointer&)>& transform) const {
    for (const auto& item : privateItems_) {
        transform(item);
        item->transformChildren(transform);
    }
}

// Unlike transformItems, this counts to the full depth.
std::size_t KeywordManager::countItemsAndChildren() const {
    std::size_t count = privateItems_.size();
    for (const auto& item : privateItems_)
        count += item->countChildren();
    return count;
}

void KeywordManager::loadFromDefaults() {
    const auto data = readFileData(*KitSettings::shared().userDefaults(), keywordsUserDefaultsKey());
    if (!data)
        return;
    // Decoding finishes before setItems runs, so a throw leaves the current nodes in place.
    // Decoded nodes are always new objects, so a reload posts reloadItems even for identical
    // content, unless both lists are empty. The document's description is not kept.
    setItems(KeywordFile::fromJSONData(*data).items);
}

void KeywordManager::saveToDefaults() const {
    // The decoder is passed along so that a value already stored can be tested for being a
    // readable keyword document before it is replaced.
    StoreDefaults::saveInPreferenceFile(*KitSettings::shared().userDefaults(), keywordsUserDefaultsKey(),
                                        KeywordFile{std::nullopt, privateItems_}.jsonData(),
                                        StoreDefaults::decodes(KeywordFile::fromJSONData));
}

void KeywordManager::informsDidChangeItems(const ItemEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeItemsNotification(), this,
                                                       {{itemEditionKey(), edition}});
}
