/*
 * Holds the state of one editing session and turns its commands into queued edition tasks. The
 * constructor decides whether the user must first pick one kind of tag; until a filtered set is
 * stored, reads and commands fall back to the original set. Each command checks its condition
 * first, then captures a copy of the current set in the task, so later changes to the cache don't
 * reach work already queued. Copy and paste go through the shared tag pasteboard instead of the
 * set.
 */
#include "Lumora/ValueEditors/EditorEditionCache.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagItem+CV.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Lumora/ValueEditors/DatesLeftByRestore.hpp"
#include "Lumora/ValueEditors/EditorChoice.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

std::vector<TagName> tagNames(const TagValueTableValueSet& valueSet) {
    std::vector<TagName> names;
    for (const auto& item : valueSet.tagItems)
        names.push_back(item.name);
    return names;
}

// Gives every tag of the set the same marker, keyed by name, so a name that occurs twice takes one
// entry.
std::map<TagName, std::optional<std::string>> marked(const TagValueTableValueSet& valueSet,
                                                     const std::optional<std::string>& marker) {
    std::map<TagName, std::optional<std::string>> values;
    for (const auto& item : valueSet.tagItems)
        values[item.name] = marker;
    return values;
}

} // namespace

EditorEditionCache::EditorEditionCache(std::optional<TagValueTableValueSet> valueSet)
    : originalValueSet(std::move(valueSet)) {
    // With mixed tags the filtered set stays none, which marks that the choice is still to be
    // made.
    if (!shouldFilterTags())
        filteredValueSet = originalValueSet;
}

const std::optional<TagValueTableValueSet>& EditorEditionCache::currentValueSet() const {
    // The reference points into this cache, so what it shows changes once a filtered set is
    // assigned; the tasks below copy it for that reason.
    return filteredValueSet ? filteredValueSet : originalValueSet;
}

EditorEditionCache::Step EditorEditionCache::initialEditionStep() const {
    return shouldFilterTags() ? Step::tagSelection : Step::tagEdition;
}

bool EditorEditionCache::shouldFilterTags() const {
    if (!originalValueSet || originalValueSet->tagItems.empty())
        return false;
    const auto& first = editionViewControllerType(originalValueSet->tagItems.front());
    // Types are shared instances, so comparing addresses compares editor classes. One number tag
    // and one date tag without choices differ, and the wizard starts at `tagSelection`; two such
    // date tags match, and it starts at `tagEdition`.
    for (const auto& item : originalValueSet->tagItems)
        if (&editionViewControllerType(item) != &first)
            return true;
    return false;
}

bool EditorEditionCache::canBeEdited() const {
    return currentValueSet() && currentValueSet()->canBeEdited;
}

bool EditorEditionCache::holdsSingleValue() const {
    return currentValueSet() && EditionViewControllerType::singleValue(currentValueSet()->string) != nullptr;
}

bool EditorEditionCache::hasDateTags() const {
    if (!currentValueSet())
        return false;
    for (const auto& item : currentValueSet()->tagItems)
        if (isDateTimeOrPartial(item.type))
            return true;
    return false;
}

bool EditorEditionCache::restoreValues() const {
    if (!canBeEdited())
        return false;
    // A restore is written as a value: each tag is set to the restore marker in a single call.
    EditionTask::queue([set = *currentValueSet()] { setValues(set.editors, marked(set, TagValueRestore())); });
    return true;
}

std::vector<TagName> EditorEditionCache::datesLeftByRestore() const {
    return currentValueSet() ? DatesLeftByRestore::names(currentValueSet()->editors, tagNames(*currentValueSet()))
                             : std::vector<TagName>();
}

bool EditorEditionCache::clearValues() const {
    if (!canBeEdited())
        return false;
    // The `::` is needed, since the member of the same name hides the free function inside this
    // class.
    EditionTask::queue([set = *currentValueSet()] { ::clearValues(set.editors, tagNames(set)); });
    return true;
}

bool EditorEditionCache::forceChanges() const {
    if (!canBeEdited())
        return false;
    EditionTask::queue([set = *currentValueSet()] { forceValues(set.editors, tagNames(set)); });
    return true;
}

bool EditorEditionCache::copyValues() const {
    if (!holdsSingleValue())
        return false;
    TagPasteboard::shared().writeStringValueToPasteboard(
        *EditionViewControllerType::singleValue(currentValueSet()->string));
    return true;
}

bool EditorEditionCache::cutValues() const {
    // Checked whole before the copy, so a set that can't be edited leaves the pasteboard as it
    // was.
    if (!canCutValues())
        return false;
    copyValues();
    EditionTask::queue([set = *currentValueSet()] { ::clearValues(set.editors, tagNames(set)); });
    return true;
}

bool EditorEditionCache::pasteValues() const {
    if (!canPasteValues())
        return false;
    const auto text = TagPasteboard::shared().readStringValueFromPasteboard();
    if (!text)
        return false;
    // True from here on means that a text was found, not that each tag took it: `setStringValue`
    // may still skip some.
    setStringValue(text);
    return true;
}

void EditorEditionCache::setStringValue(const std::optional<std::string>& value) const {
    if (!currentValueSet() || !value)
        return;
    EditionTask::queue([set = *currentValueSet(), value = *value] {
        std::vector<TagName> cleared;
        for (const auto& item : set.tagItems) {
            // Three outcomes for a tag: no text leaves it alone, an empty text puts it on the list
            // to clear, and another text is set at once. The clears are gathered so that they go
            // out as one call after the loop.
            const auto text = typedStringValue(item, value);
            if (text && text->empty())
                cleared.push_back(item.name);
            else if (text)
                setValue(set.editors, text, item.name);
        }
        ::clearValues(set.editors, cleared);
    });
}

void EditorEditionCache::setRawValue(const std::optional<std::string>& value) const {
    if (!currentValueSet())
        return;
    EditionTask::queue([set = *currentValueSet(), value] {
        if (value && value->empty()) {
            ::clearValues(set.editors, tagNames(set));
            return;
        }
        // A missing value gets past the empty-text test above and is handed on as none to each
        // tag, which differs from `setStringValue`, where none does nothing.
        for (const auto& item : set.tagItems)
            setValue(set.editors, value, item.name);
    });
}
