/*
 * Reloads the table of a domain's tags when the shared tag-set manager announces an edit. The
 * factory constructs and then subscribes, and the handler leaves the decision to
 * requestAfterTagSetEdit, which returns a request only for an edit of the table's own domain.
 */
#include "Corvane/Kit/Sources/TagTable/TagSetTable.hpp"

#include "Corvane/Kit/Sources/TagTable/GenericTable.hpp"
#include "Corvane/Kit/Sources/TagTable/TagSetEditReload.hpp"

#include <utility>

static_assert(GenericTable<TagSetTable>);

std::shared_ptr<TagSetTable> TagSetTable::make(Request request) {
    std::shared_ptr<TagSetTable> table(new TagSetTable(std::move(request)));
    table->tagSetManagerDidEditSetsSubcribers =
        table->observe(TagSetManager::didEditSetsNotification(), &TagSetManager::shared(),
                       &TagSetTable::handleTagSetManagerDidEditSets);
    return table;
}

TagSetTable::TagSetTable(Request request)
    : ExtendedGenericTable(std::move(request), ReloadType::entries, ReloadType::selection) {}

const std::string& TagSetTable::willReloadNotification() {
    static const std::string name = "TagSetTableWillReloadNotification";
    return name;
}

const std::string& TagSetTable::didReloadNotification() {
    static const std::string name = "TagSetTableDidReloadNotification";
    return name;
}

void TagSetTable::handleTagSetManagerDidEditSets(const platform::Notification& note) {
    // Row numbers do not carry over an edit, and the returned request selects none: with A, B, C,
    // D and row 2 selected, removing A would move the selection from C to D.
    addFullReloadOfLatestRequest([&](const Request& latest) { return requestAfterTagSetEdit(note, latest); });
}
