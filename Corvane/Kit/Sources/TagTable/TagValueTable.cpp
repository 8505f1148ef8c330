/*
 * Keeps the tag inspector current from two notifications. An edit of the tag set leads to a full
 * reload of the latest request, while a flushed history that concerns a requested editor queues a
 * partial reload, which recomputes rows in a copy of the current snapshot. Both subscriptions
 * start after the first snapshot is built.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionManager.hpp"
#include "Corvane/Kit/Sources/TagTable/GenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetEditReload.hpp"

#include <algorithm>
#include <utility>

static_assert(GenericTable<TagValueTable>);

std::shared_ptr<TagValueTable> TagValueTable::make(Request request) {
    std::shared_ptr<TagValueTable> table(new TagValueTable(std::move(request)));
    table->startObservations();
    return table;
}

TagValueTable::TagValueTable(Request request)
    : ExtendedGenericTable(std::move(request), ReloadType::entries(), ReloadType::selection()) {}

const std::string& TagValueTable::willReloadNotification() {
    static const std::string name = "TagValueTableWillReloadNotification";
    return name;
}

const std::string& TagValueTable::didReloadNotification() {
    static const std::string name = "TagValueTableDidReloadNotification";
    return name;
}

void TagValueTable::startObservations() {
    tagSetManagerDidEditSetsSubcriber = observe(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(),
                                                &TagValueTable::handleTagSetManagerDidEditSets);
    editionManagerDidFlushHistorySubcriber =
        observe(EditionManager::didFlushHistoryNotification, &EditionManager::shared(),
                &TagValueTable::handleEditionManagerDidFlushHistory);
}

void TagValueTable::addPartialReloadToQueue(HistoryEdition history) {
    // The operation owns the history, so it does not depend on the notification that delivered it.
    addOperation([history = std::move(history)](TagValueTable& table) {
        table.runCycle(ReloadType::values(std::nullopt), [&] {
            // Works on a copy because a stored snapshot must not change; holders of the old one
            // keep seeing its rows.
            auto copy = *table.content();
            auto indexes = copy.reloadValues(history);
            // The value set is made apart from the rows, so replacing rows does not refresh it.
            copy.reloadValueSet();
            return std::pair(std::move(copy), ReloadType::values(std::move(indexes)));
        });
    });
}

void TagValueTable::handleTagSetManagerDidEditSets(const platform::Notification& note) {
    addFullReloadOfLatestRequest([&](const Request& latest) { return requestAfterTagSetEdit(note, latest); });
}

void TagValueTable::handleEditionManagerDidFlushHistory(const platform::Notification& note) {
    const auto history = EditionManager::history(note);
    if (!history)
        return;
    atomic.write([&] {
        // One matching editor is enough, and a history of other editors queues nothing. The queued
        // work later reads the editors of the snapshot current at that time; if none of those was
        // touched, it closes with an empty index set.
        const auto& editors = nonAtomicRequest.editors;
        if (std::any_of(editors.begin(), editors.end(),
                        [&](const auto& editor) { return history->values.count(editor) > 0; }))
            addPartialReloadToQueue(*history);
    });
}
