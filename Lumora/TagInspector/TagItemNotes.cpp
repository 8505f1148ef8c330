/*
 * Looks a tag's name up in a table that is filled on the first call and only read afterwards.
 */
#include "Lumora/TagInspector/TagItemNotes.hpp"

#include "Lumora/Shared/TL.hpp"
#include "Tagwright/Kit/Generated/StreamItems/PLISTItems.hpp"

#include <unordered_map>

std::optional<std::string> tagItemNotes(const TagItem& item) {
    // The text is localized once, so a later change of language does not reach it. Concurrent
    // first calls wait until the table is complete.
    static const auto notes = [] {
        const std::string movieInformation = TL("TagNotePlistItunMOVI");
        std::unordered_map<TagName, std::string> table;
        for (const auto* tag :
             {&TagItems::itemPLISTCast(), &TagItems::itemPLISTCodirectors(), &TagItems::itemPLISTDirectors(),
              &TagItems::itemPLISTProducers(), &TagItems::itemPLISTScreenwriters(), &TagItems::itemPLISTStudio()})
            table.emplace(tag->name, movieInformation);
        return table;
    }();
    const auto found = notes.find(item.name);
    return found == notes.end() ? std::nullopt : std::optional<std::string>(found->second);
}
