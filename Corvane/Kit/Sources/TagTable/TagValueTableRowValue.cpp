/*
 * Builds tag rows by merging what several editors hold for each tag, either one row at a time or
 * many in one batch. The batch first maps tag names to rows, then lets each editor collect its
 * values and edits into a slot of its own, in parallel. Afterwards a single thread merges the
 * slots into one set of texts per row. Both ways must give equal rows, so a change to the rules of
 * one belongs in the other.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTableRowValue.hpp"

#include "Platform/ConcurrentLoop.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <atomic>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

/// What one editor holds for the rows: its current values by row, and the rows it has edited.
struct EditorRows {
    std::vector<std::pair<std::size_t, std::string>> values;
    std::vector<std::size_t> edited;
};

} // namespace

// The later initialisers read the members, not the parameters, which have been moved from; this
// needs tagItem and editors to stay declared before the fields computed from them.
TagValueTableRowValue::TagValueTableRowValue(SharedTagEditorList editors_, TagItem tagItem_)
    : tagItem(std::move(tagItem_))
    , editors(std::move(editors_))
    , string(MultiValuedString::fromValues(currentOrEmptyValues(editors, tagItem.name)))
    , isEdited(isValueEdited(editors, tagItem.name))
    , canBeEdited(canEditValue(editors, tagItem.name))
    , isSupported(::isSupported(tagItem.type)) {}

TagValueTableRowValue::TagValueTableRowValue(SharedTagEditorList editors_, TagItem tagItem_, MultiValuedString string_,
                                             bool isEdited_, bool canBeEdited_)
    : tagItem(std::move(tagItem_))
    , editors(std::move(editors_))
    , string(std::move(string_))
    , isEdited(isEdited_)
    , canBeEdited(canBeEdited_)
    , isSupported(::isSupported(tagItem.type)) {}

std::vector<TagValueTableRowValue> TagValueTableRowValue::rows(const SharedTagEditorList& editors,
                                                               std::vector<TagItem> tagItems) {
    // A name maps to a list because the same tag may be given more than once; each of its rows
    // then gets the value.
    std::unordered_map<TagName, std::vector<std::size_t>> rowsOf;
    for (std::size_t row = 0; row < tagItems.size(); ++row)
        rowsOf[tagItems[row].name].push_back(row);
    // These flags are shared by all iterations, hence atomic. They start false and only ever turn
    // true, so relaxed order is enough: a stale read costs one more question to an editor.
    const auto notEditable = std::make_unique<std::atomic<bool>[]>(tagItems.size());
    std::vector<EditorRows> held(editors.size());
    platform::parallelFor(editors.size(), 0, [&](std::size_t index) {
        const TagEditor& editor = *editors[index];
        // One snapshot gives every current value: the written one, else the original one.
        const TagStorage storage = editor.storage();
        EditorRows& rows = held[index];
        const auto hold = [&](const TagName& name, const std::string& text, bool written) {
            const auto found = rowsOf.find(name);
            if (found == rowsOf.end())
                return;
            for (const auto row : found->second) {
                rows.values.emplace_back(row, text);
                if (written)
                    rows.edited.push_back(row);
            }
        };
        for (const auto& [name, text] : storage.writtenValues())
            hold(name, text, true);
        // An original value counts only where no written one replaces it, so an editor adds at
        // most one text per row and the holder count below stays a count of editors.
        for (const auto& [name, text] : storage.originalValues())
            if (!storage.writtenValues().contains(name))
                hold(name, text, false);
        // Whether a tag can be edited is the editor's own rule; a row that one editor refuses needs no other.
        for (std::size_t row = 0; row < tagItems.size(); ++row)
            if (!notEditable[row].load(std::memory_order_relaxed) && !editor.canEditValue(tagItems[row].name))
                notEditable[row].store(true, std::memory_order_relaxed);
    });

    std::vector<std::set<std::string>> values(tagItems.size());
    // Shows whether some editor lacks the tag: with three editors of which two hold "Rock", the
    // count is 2, below 3, so the row's set becomes the empty text and "Rock". With no editors 0
    // is not below 0, and the set stays empty.
    std::vector<std::size_t> holders(tagItems.size(), 0);
    std::vector<bool> edited(tagItems.size(), false);
    for (auto& rows : held) {
        for (auto& [row, text] : rows.values) {
            values[row].insert(std::move(text));
            ++holders[row];
        }
        for (const auto row : rows.edited)
            edited[row] = true;
    }
    std::vector<TagValueTableRowValue> made;
    made.reserve(tagItems.size());
    for (std::size_t row = 0; row < tagItems.size(); ++row) {
        // An editor without a value counts as the empty text.
        if (holders[row] < editors.size())
            values[row].insert(std::string());
        // The private constructor is called here because emplace_back would have no access to it.
        made.push_back(TagValueTableRowValue(editors, std::move(tagItems[row]),
                                             MultiValuedString::fromValues(values[row]), edited[row],
                                             !notEditable[row].load(std::memory_order_relaxed)));
    }
    return made;
}
