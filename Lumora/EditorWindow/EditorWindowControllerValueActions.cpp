#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/ValueEditors/DatesLeftByRestore.hpp"
#include "Lumora/ValueEditors/EditorEditionCache.hpp"

#include <QMainWindow>

#include <variant>

// The actions on the selected value of the tag table: copy it as text, cut it, paste a text into the selected tags
// (each tag converts the text for its own type), restore, clear and force it. Every stop is silent.

namespace {

// The text a copy writes: the single value, the empty text for none; no text for several values.
std::optional<std::string> copiedText(const MultiValuedString& string) {
    if (const auto* single = std::get_if<MultiValuedString::Single>(&string.value()))
        return single->value;
    if (std::holds_alternative<MultiValuedString::Multiple>(string.value()))
        return std::nullopt;
    return std::string();
}

// Copies the value set's text; gives whether it did.
bool copyContentValue(const TagValueTableContent& content) {
    if (content.selection.empty())
        return false;
    const auto text = copiedText(content.valueSet.string);
    if (!text)
        return false;
    TagPasteboard::shared().writeSingleSwiftValue(*text);
    return true;
}

} // namespace

void EditorWindowController::copySelectedTableValue() {
    copyContentValue(*tagValueTable_->content());
}

void EditorWindowController::cutSelectedTableValue() {
    const auto content = tagValueTable_->content();
    if (!copyContentValue(*content))
        return;
    std::vector<TagName> names;
    for (const auto& item : content->valueSet.tagItems)
        names.push_back(item.name);
    TaskManager::shared().addTask(
        std::make_shared<EditionTask>(std::nullopt, [editors = content->valueSet.editors.list(),
                                                     names = std::move(names)] { clearValues(editors, names); }));
}

void EditorWindowController::pasteSelectedTableValue() {
    const auto content = tagValueTable_->content();
    if (content->selection.empty())
        return;
    const auto text = TagPasteboard::shared().readStringValueFromPasteboard();
    if (!text)
        return;
    // Each tag takes the text in its own form; a tag whose converter refuses it stays as it is.
    EditorEditionCache(content->valueSet).setStringValue(text);
}

void EditorWindowController::restoreSelectedTableValue() {
    if (!canRestoreTableValue())
        return;
    const EditorEditionCache cache(tagValueTable_->content()->valueSet);
    DatesLeftByRestore::tell(cache.datesLeftByRestore(), mainWindow_);
    cache.restoreValues();
}

void EditorWindowController::clearSelectedTableValue() {
    if (canClearTableValue())
        EditorEditionCache(tagValueTable_->content()->valueSet).clearValues();
}

void EditorWindowController::forceSelectedTableValue() {
    if (canClearTableValue())
        EditorEditionCache(tagValueTable_->content()->valueSet).forceChanges();
}
