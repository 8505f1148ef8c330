/*
 * Turns value sets and date editions into the titles shown for them, and rebuilds editions with
 * other values. A set's title depends on whether it can be edited, on how many tags it has and on
 * whether only part of its files refuse. The edition helpers all work on the variant inside
 * DateEdition, whose active alternative is the edition's kind.
 */
#include "Lumora/ValueEditors/ValueSetTitles.hpp"

#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Lumora/Shared/TL.hpp"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace {

/// The first few names, and how many more there are.
std::string shortList(const std::vector<std::string>& names) {
    constexpr std::size_t shown = 3;
    std::string list;
    for (std::size_t index = 0; index < names.size() && index < shown; ++index)
        list += (index == 0 ? "" : ", ") + names[index];
    // Five names a to e give the list "a, b, c" and the number 2; exactly three names are listed
    // without a number.
    if (names.size() > shown)
        list = TL("CannotEditInFilesMoreNames", list, static_cast<long>(names.size() - shown));
    return list;
}

/// The file names of the set's editors that cannot edit one of its tags, in the editors' order.
std::vector<std::string> refusingFilenames(const TagValueTableValueSet& valueSet) {
    // One refused tag is enough to list an editor's file. With no tags at all, all_of is true and
    // no file is listed.
    std::vector<std::string> names;
    for (const auto& editor : valueSet.editors)
        if (!std::all_of(valueSet.tagItems.begin(), valueSet.tagItems.end(),
                         [&](const TagItem& item) { return editor->canEditValue(item.name); }))
            names.push_back(editor->filename());
    return names;
}

} // namespace

std::string valueSetDescription(const TagValueTableValueSet& valueSet) {
    // Where only some of the files keep the tags from being edited, they are named.
    const auto refusing = valueSet.canBeEdited ? std::vector<std::string>() : refusingFilenames(valueSet);
    // Names help only when they tell some files from the rest: 2 refusing of 5 are named, while 5
    // of 5 get the plain title. A set that can be edited has an empty list and is never in this
    // case.
    const bool someRefuse = !refusing.empty() && refusing.size() < valueSet.editors.size();
    if (valueSet.tagItems.size() == 1) {
        const auto name = valueSet.tagItems.front().name.rawValue();
        if (someRefuse)
            return TL("CannotEditSingleTagInFilesTitle", name, shortList(refusing));
        return TL(valueSet.canBeEdited ? "EditSingleTagTitle" : "CannotEditSingleTagTitle", name);
    }
    // An empty set also comes here and is titled with the number 0.
    const auto count = static_cast<long>(valueSet.tagItems.size());
    if (someRefuse)
        return TL("CannotEditSeveralTagsInFilesTitle", count, shortList(refusing));
    return TL(valueSet.canBeEdited ? "EditSeveralTagsTitle" : "CannotEditSeveralTagsTitle", count);
}

std::string localizedTitle(const DateEdition& edition) {
    // The last branch takes every alternative not tested before it, so a kind added to the variant
    // would get the remove title until it has its own branch.
    return std::visit(
        [](const auto& value) {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, DateEdition::Select>)
                return TL("DateEditionSelectValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Update>)
                return TL("DateEditionUpdateValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Shift>)
                return TL("DateEditionShiftValueTitle");
            else if constexpr (std::is_same_v<Value, DateEdition::Restore>)
                return TL("DateEditionRestoreValueTitle");
            else
                return TL("DateEditionRemoveValueTitle");
        },
        edition.value());
}

bool isUpdate(const DateEdition& edition) {
    return std::holds_alternative<DateEdition::Update>(edition.value());
}

bool isShift(const DateEdition& edition) {
    return std::holds_alternative<DateEdition::Shift>(edition.value());
}

DateEdition withValues(const DateEdition& edition, const DateValues& values) {
    if (std::holds_alternative<DateEdition::Select>(edition.value()))
        return DateEdition::select(values);
    if (isUpdate(edition))
        return DateEdition::update(values);
    if (isShift(edition))
        return DateEdition::shift(values);
    return edition;
}

void setValues(DateEdition& edition, const DateValues& values) {
    // The kind cannot change here, since withValues builds the same alternative or returns a copy
    // of the edition.
    edition = withValues(edition, values);
}

bool isSame(const DateEdition& edition, const DateEdition& other) {
    // Compares only which alternative is active, so two shifts by different amounts are the same.
    return edition.value().index() == other.value().index();
}
