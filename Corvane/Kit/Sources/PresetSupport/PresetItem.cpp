/*
 * Keeps a preset's name, detail and entry list behind one atomic_, announces changes to them, and
 * converts the preset to and from JSON. Setters write inside atomic_.write and post after it
 * returns, so observers can call the getters from their callback and see the new state. Decoding
 * tries the entry list first and falls back to the forms keyed by tag name, while encoding writes
 * the list form alone. Entries are immutable, which is why copies and snapshots share the pointers
 * instead of cloning them.
 */
#include "Corvane/Kit/Sources/PresetSupport/PresetItem.hpp"

#include "Corvane/Kit/Sources/Utilities/KeyedDecodingContainer+CV.hpp"
#include "Corvane/Kit/Sources/Utilities/OrderedListStore.hpp"

#include "Platform/NotificationCenter.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <stdexcept>

using platform::JSONDecoding;

namespace {

/// The current form: a list of entry objects.
PresetItem::Entries decodeEntryList(const nlohmann::json& json, const JSONDecoding::Path& path) {
    const auto entriesPath = JSONDecoding::appending(path, "entries");
    const auto& list = JSONDecoding::array(JSONDecoding::member(json, "entries", path), entriesPath);
    PresetItem::Entries entries;
    // One entry that fails to decode throws away those already read, so the caller gets the whole
    // list or an exception, never a part of it.
    for (std::size_t index = 0; index < list.size(); ++index)
        entries.push_back(
            PresetItem::Entry::fromJSON(list[index], JSONDecoding::appending(entriesPath, std::to_string(index))));
    return entries;
}

/// The older forms: tag name to edition, as an object or as an alternating list; sorted by tag name.
PresetItem::Entries decodeEntryDictionary(const nlohmann::json& json) {
    const auto byName = decodeDict<TagName, PresetEdition>(json, "entries");
    // The order of the decoded dictionary is not relied on: passing it through a map gives the
    // entries the same order on each read, so positions used by insertEntries() and
    // removeEntries() are repeatable.
    const std::map<TagName, PresetEdition> sorted(byName.begin(), byName.end());
    PresetItem::Entries entries;
    for (const auto& [name, edition] : sorted)
        entries.push_back(std::make_shared<const PresetItem::Entry>(name, edition));
    return entries;
}

} // namespace

nlohmann::ordered_json PresetItem::Entry::toJSON() const {
    return {{"tag_name", tagName_.rawValue()}, {"edition", edition_.toJSON()}};
}

PresetItem::EntryPointer PresetItem::Entry::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    const auto namePath = JSONDecoding::appending(path, "tag_name");
    auto name = TagNameFromRaw(JSONDecoding::string(JSONDecoding::member(json, "tag_name", path), namePath));
    // A string that does not parse as a tag name gets the tag name's own coding error, which
    // carries no path. It is raised before the edition is looked at, so an entry with both parts
    // bad reports the name.
    if (!name)
        throw TagName::CodingError::notParsableRawValue();
    auto edition =
        PresetEdition::fromJSON(JSONDecoding::member(json, "edition", path), JSONDecoding::appending(path, "edition"));
    return std::make_shared<const Entry>(std::move(*name), std::move(edition));
}

const std::string& PresetItem::didChangeInfoNotification() {
    static const std::string name = "PresetItemDidChangeInfoNotification";
    return name;
}

const std::string& PresetItem::didChangeEntriesNotification() {
    static const std::string name = "PresetItemDidChangeEntriesNotification";
    return name;
}

const std::string& PresetItem::entryEditionKey() {
    static const std::string key = "EntryEdition";
    return key;
}

// The pointer returned by value() is copied from, so the result does not depend on the
// notification staying alive.
std::optional<PresetItem::EntryEdition> PresetItem::entryEdition(const platform::Notification& note) {
    if (const auto* edition = note.value<EntryEdition>(entryEditionKey()))
        return *edition;
    return std::nullopt;
}

PresetItem::PresetItem(std::string name, std::string detail, Entries entries)
    : privateName_(std::move(name))
    , privateDetail_(std::move(detail))
    , privateEntries_(std::move(entries)) {}

// The new preset gets its own list of the same entry pointers. Inserting or removing in one preset
// leaves the other alone, and since an entry cannot change, the sharing is never visible.
std::shared_ptr<PresetItem> PresetItem::copy(const PresetItem& presetItem) {
    return std::make_shared<PresetItem>(presetItem.name(), presetItem.detail(), presetItem.entries());
}

std::shared_ptr<PresetItem> PresetItem::fromJSON(const nlohmann::json& json, const JSONDecoding::Path& path) {
    auto name = JSONDecoding::string(JSONDecoding::member(json, "name", path), JSONDecoding::appending(path, "name"));
    auto detail =
        JSONDecoding::string(JSONDecoding::member(json, "detail", path), JSONDecoding::appending(path, "detail"));
    Entries entries;
    // Name and detail are decoded outside the try, so an error in them is reported at once and
    // does not start the fallback.
    try {
        // The alternating form is an array as well, but its first element is a tag name and not an
        // entry object, so it fails here and reaches the fallback. An empty array succeeds here
        // and gives no entries.
        entries = decodeEntryList(json, path);
    } catch (const std::exception&) {
        // Any failure of the list form leads here, even a single bad edition in an otherwise good
        // list. If this attempt throws too, its error is the one the caller sees, and the first is
        // dropped.
        entries = decodeEntryDictionary(json);
    }
    return std::make_shared<PresetItem>(std::move(name), std::move(detail), std::move(entries));
}

nlohmann::ordered_json PresetItem::toJSON() const {
    auto list = nlohmann::ordered_json::array();
    // entries() returns a snapshot that lives for the whole loop, so a change on another thread
    // cannot disturb the iteration.
    for (const auto& entry : entries())
        list.push_back(entry->toJSON());
    return {{"name", name()}, {"detail", detail()}, {"entries", std::move(list)}};
}

std::string PresetItem::name() const {
    return atomic_.read([&] { return privateName_; });
}

void PresetItem::setName(std::string name) {
    // The old text comes back from exchange() and is compared with the still intact argument:
    // setting "A" over "A" gives false and posts nothing. The flag is carried out of the write so
    // that posting happens after it.
    const bool changed = atomic_.write([&] { return std::exchange(privateName_, name) != name; });
    if (changed)
        informsDidChangeInfo();
}

std::string PresetItem::detail() const {
    return atomic_.read([&] { return privateDetail_; });
}

void PresetItem::setDetail(std::string detail) {
    const bool changed = atomic_.write([&] { return std::exchange(privateDetail_, detail) != detail; });
    if (changed)
        informsDidChangeInfo();
}

PresetItem::Entries PresetItem::entries() const {
    return atomic_.read([&] { return privateEntries_; });
}

void PresetItem::setEntries(Entries entries) {
    // A preset is emptied through removeEntries(), not here. A non-empty list is announced even
    // when it equals the current one, as no comparison is made.
    if (entries.empty())
        return;
    atomic_.write([&] { privateEntries_ = std::move(entries); });
    informsDidChangeEntries(EntryEdition::reloadEntries());
}

void PresetItem::insertEntries(const Entries& entries, std::size_t position) {
    // Check and insertion run in one write, so the list cannot change between them. Three entries
    // put in at position 2 are announced as 2, 3 and 4; an empty list leaves the result unset and
    // nothing is posted.
    const auto inserted = atomic_.write([&] {
        return OrderedListStore::insert(privateEntries_, entries, position,
                                        "Insertion position outside the entries of the preset");
    });
    if (inserted)
        informsDidChangeEntries(EntryEdition::insertEntries(*inserted));
}

void PresetItem::removeEntries(const platform::IndexSet& indexes) {
    // Observers get positions in the old list: after removing 1 and 2 from four entries, the
    // former entry 3 stands at 1.
    const auto removed = atomic_.write([&] { return OrderedListStore::remove(privateEntries_, indexes); });
    if (removed)
        informsDidChangeEntries(EntryEdition::removeEntries(*removed));
}

void PresetItem::informsDidChangeEntries(const EntryEdition& edition) const {
    platform::NotificationCenter::defaultCenter().post(didChangeEntriesNotification(), this,
                                                       {{entryEditionKey(), edition}});
}

void PresetItem::informsDidChangeInfo() const {
    platform::NotificationCenter::defaultCenter().post(didChangeInfoNotification(), this);
}
