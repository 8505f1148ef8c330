/*
 * Starts edits of the tag table's values and of its date and time tags. Each action first asks its
 * own permission check, then reads the table's content and returns quietly when there are no
 * editors to write to. The value actions prefer a sidebar that is already showing and fall back to
 * a sheet. The date actions gather matching tags from the rows, build a new value set from them
 * and go straight to the sheet.
 */
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditingWizard/TagEditingWindowController.hpp"
#include "Lumora/EditorWindow/EditorTagSidebarController.hpp"
#include "Lumora/EditorWindow/EditorViewController.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/ValueEditors/EditionEditStepViewController.hpp"
#include "Tagwright/Kit/TagItems/TagType.hpp"

// Where an edit of the tag table's values starts: the editing sidebar of the tags section when it is shown (it
// follows the table's selection by itself), else the tag editing window as a sheet, at the step the action asks.

namespace {

using Step = EditorEditionCache::Step;

EditorTagSidebarController* shownSidebar(const EditorViewController* section) {
    // The cast gives null for a sidebar of another type as well as for none, so callers need one
    // test to choose between sidebar and sheet.
    return section ? dynamic_cast<EditorTagSidebarController*>(section->currentSidebarController()) : nullptr;
}

// The date and time tags of the rows, in row order.
std::vector<TagItem> dateItems(const TagValueTableContent& content, const platform::IndexSet& rows) {
    std::vector<TagItem> items;
    // Row numbers at or past the end of the entries are skipped, as are entries that hold no
    // value, so the result can be shorter than the rows given.
    for (const std::size_t row : rows)
        if (row < content.entries.size())
            if (const auto* value = content.entries[row].asValue(); value && isDateTimeOrPartial(value->tagItem.type))
                items.push_back(value->tagItem);
    return items;
}

} // namespace

void EditorWindowController::openTagEditingWindow(const TagValueTableValueSet& valueSet) {
    auto sheet = std::make_shared<TagEditingWindowController>();
    sheet->setCache(EditorEditionCache(valueSet));
    // The editing window queues its own edits.
    presentSheet(sheet, [](EditorWindowController&, int) {});
}

void EditorWindowController::editSelectedTableValue() {
    if (!canEditTableValue())
        return;
    const auto content = tagValueTable_->content();
    if (content->valueSet.editors.empty())
        return;
    if (EditorTagSidebarController* sidebar = shownSidebar(editorViewController_.get())) {
        // Only the focus moves here. A sidebar without a current step still ends the action, and
        // no sheet opens beside it.
        if (const auto& step = sidebar->currentViewController())
            step->focusEditorComponents();
        return;
    }
    openTagEditingWindow(content->valueSet);
}

namespace {

void launchStep(EditorWindowController& window, Step step) {
    if (!window.canEditTableValue())
        return;
    const auto content = window.tagValueTable()->content();
    if (content->valueSet.editors.empty())
        return;
    if (EditorTagSidebarController* sidebar = shownSidebar(window.editorViewController())) {
        const auto& cache = sidebar->cache();
        // The filtered set wins when there is one; the original set is the fallback.
        const auto& valueSet = cache.filteredValueSet ? cache.filteredValueSet : cache.originalValueSet;
        if (!valueSet || !valueSet->canBeEdited)
            return;
        // Editing in the sidebar's window is ended before the reload, so the content is not
        // exchanged under a field still being edited.
        if (QWidget* sidebarWindow = sidebar->window())
            forceEndEditing(sidebarWindow);
        sidebar->reloadEditContent(step, true);
        return;
    }
    // In the editing window the values are not asked to be writable.
    auto sheet = std::make_shared<TagEditingWindowController>();
    // The cache goes in before the step is chosen, and the sheet begins last. Any step but
    // actionSelection leads to raw editing.
    sheet->setCache(EditorEditionCache(content->valueSet));
    if (step == Step::actionSelection)
        sheet->showQuickActionSelection();
    else
        sheet->showRawEditingStep();
    window.beginSheet(sheet, [](int) {});
}

} // namespace

void EditorWindowController::quickActionSelectedTableValue() {
    launchStep(*this, Step::actionSelection);
}

void EditorWindowController::rawEditSelectedTableValue() {
    launchStep(*this, Step::rawEdition);
}

void EditorWindowController::syncSelectedDateTags() {
    if (!canSyncSelectedDateTags())
        return;
    const auto content = tagValueTable_->content();
    // With rows 1, 3 and 4 selected and dates in 1 and 4 only, this gives two items, row 1's
    // first. No dates means no sheet.
    const auto items = dateItems(*content, content->selection);
    if (!content->request.editors.empty() && !items.empty())
        openTagEditingWindow(TagValueTableValueSet(content->request.editors, items));
}

void EditorWindowController::syncDisplayedDateTags() {
    if (!canSyncDisplayedDateTags())
        return;
    const auto content = tagValueTable_->content();
    const auto items = dateItems(*content, platform::indexRange(0, content->entries.size()));
    if (!content->request.editors.empty() && !items.empty())
        openTagEditingWindow(TagValueTableValueSet(content->request.editors, items));
}
