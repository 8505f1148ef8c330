/*
 * Keeps a user set and a default set per domain in memory and funnels changes of the user set
 * through edit(). The list operations, reload() and restore() each pass edit() a function that
 * builds a new set from the current one; edit() stores the result under the exclusive lock and
 * posts the notifications around it. Memory and the user defaults meet in two places only:
 * reload() reads the stored set and save() writes it, so an edit is lost at exit unless save()
 * follows.
 */
#include "Corvane/Kit/Sources/TagSet/TagSetManager.hpp"

#include "Corvane/Kit/Sources/Kit/KitSettings.hpp"
#include "Corvane/Kit/Sources/Kit/StoreDefaults.hpp"

#include "Platform/NotificationCenter.hpp"

#include <stdexcept>

using FlatEntry = TagSet::FlatEntry;

namespace {

// For operations that need an existing entry: with three entries 0 to 2 pass and 3 throws, and
// with an empty set every index throws.
void requireIndex(std::size_t index, std::size_t count) {
    if (index >= count)
        throw std::out_of_range("Position outside the tag set");
}

} // namespace

const std::vector<TagSetManager::Domain>& TagSetManager::allDomains() {
    static const std::vector<Domain> domains{Domain::application, Domain::vellum};
    return domains;
}

std::string TagSetManager::label(Domain domain) {
    return domain == Domain::application ? "Application" : "Vellum";
}

// The label is part of the storage key, so changing a label's text would leave sets already stored
// under the old key unread.
std::string TagSetManager::userDefaultsKey(Domain domain) {
    return "LUKTagSet" + label(domain);
}

int rawValue(TagSetManager::Domain domain) {
    return static_cast<int>(domain);
}

// Casting an unlisted number would give a Domain without an enumerator, so other values become
// none. A new domain has to be added here as well as in allDomains() and label(), which takes
// whatever is not `application` as "Vellum".
std::optional<TagSetManager::Domain> TagSetManagerDomainFromRaw(int rawValue) {
    if (rawValue == 0 || rawValue == 1)
        return static_cast<TagSetManager::Domain>(rawValue);
    return std::nullopt;
}

TagSetManager& TagSetManager::shared() {
    static TagSetManager manager;
    return manager;
}

const std::string& TagSetManager::willEditSetsNotification() {
    static const std::string name = "TagSetManagerWillEditSetsNotification";
    return name;
}

const std::string& TagSetManager::didEditSetsNotification() {
    static const std::string name = "TagSetManagerDidEditSetsNotification";
    return name;
}

const std::string& TagSetManager::domainKey() {
    static const std::string key = "DomainKey";
    return key;
}

std::optional<TagSetManager::Domain> TagSetManager::domain(const platform::Notification& note) {
    if (const auto* found = note.value<Domain>(domainKey()))
        return *found;
    return std::nullopt;
}

// Returns a copy made under the read lock, so the caller can use it while other threads register
// or edit sets.
TagSet TagSetManager::defaultTagSet(Domain domain) const {
    return atomic_.read([&] {
        const auto found = nonAtomicDefaultSets_.find(domain);
        return found == nonAtomicDefaultSets_.end() ? TagSet() : found->second;
    });
}

void TagSetManager::registerDefault(Domain domain, TagSet defaultTagSet) {
    atomic_.write([&] { nonAtomicDefaultSets_.insert_or_assign(domain, std::move(defaultTagSet)); });
}

TagSet TagSetManager::tagSet(Domain domain) const {
    return atomic_.read([&] {
        const auto found = nonAtomicUserSets_.find(domain);
        return found == nonAtomicUserSets_.end() ? TagSet() : found->second;
    });
}

void TagSetManager::reload(Domain domain) {
    const auto data = KitSettings::shared().userDefaults()->dataForKey(userDefaultsKey(domain));
    if (data && !data->empty()) {
        // Decoded before edit() is entered: if it throws, no notification has been posted and the
        // user set is unchanged.
        const auto stored = TagSet::fromJSONData(*data);
        edit(domain, [&](const TagSet&) { return stored; });
        return;
    }
    restore(domain);
}

void TagSetManager::restore(Domain domain) {
    // Fetched before edit(), because defaultTagSet() uses the same lock that edit() holds while
    // its block runs.
    const auto fallback = defaultTagSet(domain);
    edit(domain, [&](const TagSet&) { return fallback; });
}

void TagSetManager::save(Domain domain) const {
    // The optional tells a domain without a user set, which is not saved, from one whose set is
    // empty, which is. The copy lets the encoding and storing below run outside the lock.
    const auto userSet = atomic_.read([&]() -> std::optional<TagSet> {
        const auto found = nonAtomicUserSets_.find(domain);
        return found == nonAtomicUserSets_.end() ? std::nullopt : std::optional(found->second);
    });
    if (!userSet)
        return;
    // The decoder passed last is the test for whether the value already stored can be read.
    StoreDefaults::save(*KitSettings::shared().userDefaults(), userDefaultsKey(domain), userSet->jsonData(),
                        StoreDefaults::decodes(TagSet::fromJSONData));
}

// Both notifications are posted outside the write block, so an observer may call tagSet(): it sees
// the old set at will-edit and, barring another thread's edit, the new one at did-edit.
void TagSetManager::edit(Domain domain, const std::function<TagSet(const TagSet&)>& block) {
    postOnMain(willEditSetsNotification(), domain);
    try {
        atomic_.write([&] {
            const auto found = nonAtomicUserSets_.find(domain);
            // Mixing a temporary and a stored set in the conditional yields a copy, so the block
            // does not get hold of the stored set. If it throws, the assignment below is not
            // reached and the old set stays.
            auto edited = block(found == nonAtomicUserSets_.end() ? TagSet() : found->second);
            nonAtomicUserSets_.insert_or_assign(domain, std::move(edited));
        });
    } catch (...) {
        // Posted on failure too, so that an observer that began something at will-edit can end it.
        postOnMain(didEditSetsNotification(), domain);
        throw;
    }
    postOnMain(didEditSetsNotification(), domain);
}

// An index equal to the count is valid and appends: with three entries 3 is accepted and 4 throws.
// The check sits inside the block because the count could change between a check outside and the
// edit.
void TagSetManager::insert(Domain domain, const std::vector<FlatEntry>& entries, std::size_t index) {
    if (entries.empty())
        return;
    edit(domain, [&](const TagSet& current) {
        if (index > current.entries.size())
            throw std::out_of_range("Insertion position outside the tag set");
        auto edited = current;
        edited.entries.insert(edited.entries.begin() + static_cast<std::ptrdiff_t>(index), entries.begin(),
                              entries.end());
        return edited;
    });
}

void TagSetManager::append(Domain domain, const std::vector<FlatEntry>& entries) {
    if (entries.empty())
        return;
    edit(domain, [&](const TagSet& current) {
        auto edited = current;
        edited.entries.insert(edited.entries.end(), entries.begin(), entries.end());
        return edited;
    });
}

void TagSetManager::remove(Domain domain, const platform::IndexSet& indexes) {
    if (indexes.empty())
        return;
    edit(domain, [&](const TagSet& current) {
        // Working on a copy means that a failure in the removal leaves the stored set whole.
        auto edited = current;
        platform::removeElements(edited.entries, indexes);
        return edited;
    });
}

void TagSetManager::replace(Domain domain, const FlatEntry& entry, std::size_t index) {
    edit(domain, [&](const TagSet& current) {
        requireIndex(index, current.entries.size());
        auto edited = current;
        edited.entries[index] = entry;
        return edited;
    });
}

// An index that does not point at a section is no error here: the set is stored back unchanged,
// and both notifications are still posted.
void TagSetManager::rename(Domain domain, std::size_t index, const std::string& sectionName) {
    edit(domain, [&](const TagSet& current) {
        auto edited = current;
        if (index < edited.entries.size() && std::holds_alternative<TagSection>(edited.entries[index].value))
            edited.entries[index] = FlatEntry::section(TagSection(sectionName));
        return edited;
    });
}

void TagSetManager::move(Domain domain, const platform::IndexSet& indexes, std::size_t destination) {
    if (indexes.empty())
        return;
    edit(domain, [&](const TagSet& current) {
        auto edited = current;
        // The destination counts positions before the move: in A B C D, moving index 0 to
        // destination 3 gives B C A D.
        platform::moveElements(edited.entries, indexes, destination);
        return edited;
    });
}

// Unlike moveUp(), this throws for an index past the end. The check also means that `index + 1`
// below cannot overflow.
void TagSetManager::moveDown(Domain domain, std::size_t index) {
    edit(domain, [&](const TagSet& current) {
        requireIndex(index, current.entries.size());
        auto edited = current;
        if (index + 1 < edited.entries.size())
            std::swap(edited.entries[index], edited.entries[index + 1]);
        return edited;
    });
}

void TagSetManager::moveUp(Domain domain, std::size_t index) {
    edit(domain, [&](const TagSet& current) {
        auto edited = current;
        // Testing for 0 first keeps the unsigned `index - 1` from wrapping round. In A B C, index
        // 1 gives B A C, while 0 and 3 change nothing.
        if (index > 0 && index < edited.entries.size())
            std::swap(edited.entries[index - 1], edited.entries[index]);
        return edited;
    });
}

void TagSetManager::postOnMain(const std::string& name, Domain domain) const {
    // Capturing by reference is sound because the post is synchronous: `name` and `domain` outlive
    // the call.
    const auto post = [&] { platform::NotificationCenter::defaultCenter().post(name, this, {{domainKey(), domain}}); };
    try {
        AtomicPropertyQueue::mainSync(post);
    } catch (const platform::MainQueueUnavailable&) {
        // Without a main queue to wait for, the observers run on the calling thread.
        post();
    }
}
