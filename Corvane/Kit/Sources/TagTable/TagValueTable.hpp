#pragma once

#include "Corvane/Kit/Sources/TagTable/ExtendedGenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableContent.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTableReloadType.hpp"

#include "Platform/NotificationCenter.hpp"

#include <memory>
#include <string>

/// The model of the tag inspector: one row per tag of a domain's tag set with the values of the selected files
/// merged. It rebuilds as little as a change needs: a new request by difference, a flushed edit of one of its
/// editors by recomputing the touched rows in place, an edit of its domain's tag set by rebuilding everything with
/// an empty selection.
class TagValueTable : public ExtendedGenericTable<TagValueTable, TagValueTableContent, TagValueTableReloadType> {
public:
    using Request = TagValueTableRequest;
    using Content = TagValueTableContent;
    using Entry = TagValueTableEntry;
    using RowValue = TagValueTableRowValue;
    using ValueSet = TagValueTableValueSet;
    using Filter = TagValueTableFilter;
    using ReloadType = TagValueTableReloadType;

    /// Builds the first snapshot on the calling thread, then starts observing the tag-set and edition managers.
    /// Posts nothing.
    static std::shared_ptr<TagValueTable> make(Request request);

    static const std::string& willReloadNotification();
    static const std::string& didReloadNotification();

private:
    explicit TagValueTable(Request request);

    /// A cycle that announces `values` with no index set, recomputes the rows the history touched and closes
    /// with their indexes (also when none was touched).
    void addPartialReloadToQueue(HistoryEdition history);
    void handleTagSetManagerDidEditSets(const platform::Notification& note);
    void handleEditionManagerDidFlushHistory(const platform::Notification& note);
    void startObservations();

    platform::NotificationCenter::Subscription tagSetManagerDidEditSetsSubcriber;
    platform::NotificationCenter::Subscription editionManagerDidFlushHistorySubcriber;
};
