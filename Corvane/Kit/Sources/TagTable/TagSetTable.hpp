#pragma once

#include "Corvane/Kit/Sources/TagTable/ExtendedGenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetTableContent.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetTableReloadType.hpp"

#include "Platform/NotificationCenter.hpp"

#include <memory>
#include <string>

/// The table model of one domain's tag set: its tags as catalogue items, optionally narrowed by a predicate, with
/// a selection. Reloads by difference for a new request, and in full with an empty selection after an edit of its
/// domain's tag set.
class TagSetTable : public ExtendedGenericTable<TagSetTable, TagSetTableContent, TagSetTableReloadType> {
public:
    using Request = TagSetTableRequest;
    using Content = TagSetTableContent;
    using Entry = TagSetTableEntry;
    using ReloadType = TagSetTableReloadType;

    /// Builds the first snapshot on the calling thread, then starts observing the tag-set manager. Posts nothing.
    static std::shared_ptr<TagSetTable> make(Request request);

    static const std::string& willReloadNotification();
    static const std::string& didReloadNotification();

private:
    explicit TagSetTable(Request request);

    void handleTagSetManagerDidEditSets(const platform::Notification& note);

    platform::NotificationCenter::Subscription tagSetManagerDidEditSetsSubcribers;
};
