#pragma once

#include "Corvane/Kit/Sources/Kit/AtomicPropertyQueue.hpp"
#include "Corvane/Kit/Sources/TagSet/TagSet.hpp"

#include "Platform/IndexSet.hpp"
#include "Platform/Notification.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The tag set each domain's tag tables show: the user's set, stored under the domain's key in the kit's user
/// defaults, and a registered default set it can be reset to. Safe from any thread: the sets are guarded, an edit
/// reads, changes and stores a set in one exclusive block, and every edit is wrapped in a will-edit and a did-edit
/// notification delivered synchronously on the main thread (in place when no main loop runs), with the manager as
/// sender and the domain under domainKey().
class TagSetManager {
public:
    enum class Domain { application = 0, vellum = 1 };
    static const std::vector<Domain>& allDomains();
    /// "Application", "Vellum".
    static std::string label(Domain domain);
    /// "LUKTagSetApplication", "LUKTagSetVellum".
    static std::string userDefaultsKey(Domain domain);

    static TagSetManager& shared();

    static const std::string& willEditSetsNotification();
    static const std::string& didEditSetsNotification();
    static const std::string& domainKey();
    /// The domain a notification carries, or none.
    static std::optional<Domain> domain(const platform::Notification& note);

    /// A manager of its own (the application uses shared()).
    TagSetManager() = default;
    TagSetManager(const TagSetManager&) = delete;
    TagSetManager& operator=(const TagSetManager&) = delete;

    /// The registered default set; empty when none is.
    TagSet defaultTagSet(Domain domain) const;
    /// Registers the default set; the user set is left alone and nothing is posted.
    void registerDefault(Domain domain, TagSet defaultTagSet);
    /// The user set; empty before the domain was reloaded, restored or edited.
    TagSet tagSet(Domain domain) const;

    /// The stored set, or the default set when nothing (or zero bytes) is stored. Throws the decoding error,
    /// changing and posting nothing, for a stored value that no form of a tag set accepts.
    void reload(Domain domain);
    /// The default set becomes the user set (nothing is saved).
    void restore(Domain domain);
    /// Stores the user set in the current form; nothing for a domain without one. A stored value that cannot be
    /// read is first kept beside the defaults (see StoreDefaults). Throws std::runtime_error when nothing could be
    /// stored.
    void save(Domain domain) const;

    /// The user set becomes `block(current set)`; `block` runs inside the exclusive block and must not call the
    /// manager. Posts both notifications, also when the block throws (which is passed on).
    void edit(Domain domain, const std::function<TagSet(const TagSet&)>& block);
    /// Inserts before `index` (0 up to the count); an empty list does nothing. Positions outside the list throw
    /// std::out_of_range from every operation below, the set left as it was.
    void insert(Domain domain, const std::vector<TagSet::FlatEntry>& entries, std::size_t index);
    void append(Domain domain, const std::vector<TagSet::FlatEntry>& entries);
    /// An empty set does nothing.
    void remove(Domain domain, const platform::IndexSet& indexes);
    void replace(Domain domain, const TagSet::FlatEntry& entry, std::size_t index);
    /// Renames the section at `index`; a name entry there, or an index past the end, leaves the set as it was.
    void rename(Domain domain, std::size_t index, const std::string& sectionName);
    /// Moves the entries before the one at `destination` (counted before the move); an empty set does nothing.
    void move(Domain domain, const platform::IndexSet& indexes, std::size_t destination);
    /// Swaps the entry with the next one; the last entry stays where it is.
    void moveDown(Domain domain, std::size_t index);
    /// Swaps the entry with the previous one; the first entry, or an index past the end, stays where it is.
    void moveUp(Domain domain, std::size_t index);

private:
    void postOnMain(const std::string& name, Domain domain) const;

    AtomicPropertyQueue atomic_;
    std::map<Domain, TagSet> nonAtomicUserSets_;
    std::map<Domain, TagSet> nonAtomicDefaultSets_;
};

int rawValue(TagSetManager::Domain domain);
std::optional<TagSetManager::Domain> TagSetManagerDomainFromRaw(int rawValue);
