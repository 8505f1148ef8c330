/*
 * Turns a tag-table row into a ContentValue, with the item and its mode chosen by whether the
 * merged string is single, multiple or neither. It works only on its argument and a local result,
 * and copies the row into that result as its source.
 */
#include "Lumora/TagInspector/GenericTagValueContent.hpp"

#include "Corvane/Kit/Sources/Helpers/ListText.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/TagInspector/TagItemNotes.hpp"

#include <type_traits>

ContentValue genericContentFromTagValue(const TagValueTableRowValue& row) {
    using Mode = ContentValue::Mode;
    ContentValue content(row.tagItem.displayName());
    content.alternateTitle = row.tagItem.name.rawValue();
    if (!row.canBeEdited)
        content.subtitle = TL("EditionViewTagCannotBeEditedTitle");
    content.notes = tagItemNotes(row.tagItem);
    std::visit(
        [&](const auto& string) {
            using Case = std::decay_t<decltype(string)>;
            if constexpr (std::is_same_v<Case, MultiValuedString::Single>) {
                // A list shows its elements as the file holds them, not its text's escapes.
                content.item =
                    ContentValue::Item::text(row.tagItem.isList ? ListText::shown(string.value) : string.value);
            } else if constexpr (std::is_same_v<Case, MultiValuedString::Multiple>) {
                content.item = ContentValue::Item::text(TL("EditionViewTagMuliValueTitle"));
                content.mode = Mode::placeholder();
            } else {
                content.item = ContentValue::Item::text(TL("EditionViewTagNoValueTitle"));
                content.mode = {Mode::secondary(), Mode::placeholder()};
            }
        },
        row.string.value());
    // Inserted after the visit, because the branches above assign the whole mode and would drop
    // the flag. An edited row with several values ends up both placeholder and edited.
    if (row.isEdited)
        content.mode.insert(Mode::edited());
    content.source = row;
    return content;
}
