/*
 * Answers whether the tag and table actions can run now. validateTagAction finds the predicate for
 * an action's selector and calls it on this window; the predicates read the section, the file
 * list, the table's content and the pasteboard without changing them. Those about the table's
 * single value also refuse while the table is reloading, since the content may be about to be
 * replaced. Those about whole tags or files do not ask this. Actions that may also have to be
 * hidden are handled outside the lookup.
 */
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"

#include "Tagwright/Kit/TagItems/TagType.hpp"

#include <algorithm>
#include <map>
#include <variant>

namespace {

// Holding the Multiple alternative means there is no one string that could be put on the
// pasteboard.
bool isMultiple(const MultiValuedString& string) {
    return std::holds_alternative<MultiValuedString::Multiple>(string.value());
}

} // namespace

// Needs both files being edited and selected rows; rows alone give the action no editors to work
// on.
bool EditorWindowController::hasSelectedTags() const {
    if (effectiveSection_ != EditorContentSection::tags)
        return false;
    const auto content = tagValueTable_->content();
    return !content->request.editors.empty() && !content->selection.empty();
}

// Copying changes nothing, so canBeEdited is not asked, unlike in canCutTableValue.
bool EditorWindowController::canCopyTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    return !isMultiple(tagValueTable_->content()->valueSet.string);
}

// A cut is a copy and a removal in one, so it needs a single string as well as a value that can be
// edited.
bool EditorWindowController::canCutTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    return !isMultiple(content->valueSet.string) && content->valueSet.canBeEdited;
}

bool EditorWindowController::canPasteTableValue() const {
    if (tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    // The pasteboard comes last, so it is read only when the table could take a value. Its content
    // is looked at again on each validation.
    return !content->selection.empty() && content->valueSet.canBeEdited &&
           TagPasteboard::shared().readStringValueFromPasteboard().has_value();
}

// Asks for rows to choose from, not for rows already selected, because the panel is there to make
// the selection.
bool EditorWindowController::canSelectTags() const {
    if (effectiveSection_ != EditorContentSection::tags || metadataFileList_->files().empty())
        return false;
    const auto content = tagValueTable_->content();
    return !content->entries.empty() && !content->request.editors.empty();
}

// Rows are not required, so the filter panel can still be opened when the table shows none.
bool EditorWindowController::hasFilesInTagsSection() const {
    return effectiveSection_ == EditorContentSection::tags && !metadataFileList_->files().empty();
}

// Any section but raw will do, and the table is not consulted, since these actions work on the
// selected files as a whole.
bool EditorWindowController::canEditSelectedFiles() const {
    return effectiveSection_ != EditorContentSection::raw && !metadataFileList_->isFileSelectionEmpty();
}

// Counts the rows shown, selected or not. With ten rows and no selection this is true while
// hasSelectedTags is false.
bool EditorWindowController::hasDisplayedTags() const {
    if (effectiveSection_ != EditorContentSection::tags)
        return false;
    const auto content = tagValueTable_->content();
    return !content->request.editors.empty() && !content->entries.empty();
}

// A selected row is enough here; canBeEdited is tested for cutting, pasting, clearing and
// restoring, but not for opening an editor.
bool EditorWindowController::canEditTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    return !tagValueTable_->content()->selection.empty();
}

bool EditorWindowController::canRestoreTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    // Without an edit there is nothing to go back to, so isEdited is required on top of what
    // canClearTableValue asks.
    return content->valueSet.isEdited && !content->selection.empty() && content->valueSet.canBeEdited;
}

// An unedited value passes as well, which is the difference from canRestoreTableValue.
bool EditorWindowController::canClearTableValue() const {
    if (effectiveSection_ != EditorContentSection::tags || tagValueTable_->isReloading())
        return false;
    const auto content = tagValueTable_->content();
    return !content->selection.empty() && content->valueSet.canBeEdited;
}

namespace {

bool isDateRow(const TagValueTableContent& content, std::size_t row) {
    // The bound is checked before the entry is read, so a row number past the end counts as no
    // date row.
    if (row >= content.entries.size())
        return false;
    // An entry that is not a value gives null here and is no date row. Partial dates count as
    // dates.
    const auto* value = content.entries[row].asValue();
    return value && isDateTimeOrPartial(value->tagItem.type);
}

} // namespace

bool EditorWindowController::canSyncSelectedDateTags() const {
    if (effectiveSection_ != EditorContentSection::tags)
        return false;
    // One date among the selected rows is enough: with rows 2 and 5 selected and only row 5 a
    // date, this is true. An empty selection gives false.
    const auto content = tagValueTable_->content();
    return !content->request.editors.empty() && std::any_of(content->selection.begin(), content->selection.end(),
                                                            [&](std::size_t row) { return isDateRow(*content, row); });
}

bool EditorWindowController::canSyncDisplayedDateTags() const {
    if (effectiveSection_ != EditorContentSection::tags)
        return false;
    const auto content = tagValueTable_->content();
    if (content->request.editors.empty())
        return false;
    // Goes through all rows whatever the selection, and stops at the first date.
    for (std::size_t row = 0; row < content->entries.size(); ++row)
        if (isDateRow(*content, row))
            return true;
    return false;
}

// The tags are pasted into the selected files and not into a table row, so no selected row is
// needed and sections other than tags qualify too.
bool EditorWindowController::canPasteTags() const {
    return canEditSelectedFiles() && TagPasteboard::shared().hasMultipleValues();
}

// Only rows count here, without a test for editors, because these actions change the table's
// selection and not the files.
bool EditorWindowController::hasTableEntries() const {
    return effectiveSection_ == EditorContentSection::tags && !tagValueTable_->content()->entries.empty();
}

// A mixed selection satisfies both this and canDeleteItunMoviPlist; each action then keeps the
// kind it works on.
bool EditorWindowController::canSyncFolderTags() const {
    return effectiveSection_ != EditorContentSection::raw && selectionContainsFolder();
}

bool EditorWindowController::canDeleteItunMoviPlist() const {
    return effectiveSection_ != EditorContentSection::raw && selectionContainsFile();
}

// An empty optional means that the action is not one of these, which differs from false, a known
// action that cannot run now.
std::optional<bool> EditorWindowController::validateTagAction(ValidatedItem& item) const {
    using Test = bool (EditorWindowController::*)() const;
    // The table is built on the first call and shared by all windows. It can be, because it holds
    // pointers to member functions and not results; the window is supplied at the call.
    static const std::map<Selector, Test> tests = [] {
        std::map<Selector, Test> table;
        // emplace keeps the first entry for a key, so a selector listed twice would stay with its
        // first test and the second would be ignored.
        const auto add = [&table](std::initializer_list<const char*> selectors, Test test) {
            for (const char* selector : selectors)
                table.emplace(selector, test);
        };
        // These work on streams of the selected files, so one test serves them all, whichever
        // stream is named. A new stream action has to be added here, or the lookup will not know
        // it.
        add({"clearEXIFTags:",
             "clearIPTCTags:",
             "clearXMPTags:",
             "clearQuicktimeTags:",
             "clearChosenSection:",
             "clearChosenStreams:",
             "clearAllStreams:",
             "restoreEXIFTags:",
             "restoreIPTCTags:",
             "restoreXMPTags:",
             "restoreQuicktimeTags:",
             "restoreChosenSection:",
             "restoreChosenStreams:",
             "restoreAllStreams:",
             "copyEXIFTags:",
             "copyIPTCTags:",
             "copyXMPTags:",
             "copyQuicktimeTags:",
             "copyChosenSection:",
             "copyChosenStreams:",
             "copyAllStreams:",
             "deleteAllStreamBlocks:",
             "deleteEXIFStreamBlock:",
             "deleteXMPStreamBlock:",
             "deleteIPTCStreamBlock:",
             "deleteQuicktimeStreamBlock:",
             "deleteChosenStreamBlock:"},
            &EditorWindowController::canEditSelectedFiles);
        add({"clearSelectedTags:", "restoreSelectedTags:", "copySelectedTags:"},
            &EditorWindowController::hasSelectedTags);
        add({"clearDisplayedTags:", "restoreDisplayedTags:", "copyDisplayedTags:"},
            &EditorWindowController::hasDisplayedTags);
        add({"syncSelectedDateTags:"}, &EditorWindowController::canSyncSelectedDateTags);
        add({"syncDisplayedDateTags:"}, &EditorWindowController::canSyncDisplayedDateTags);
        add({"editSelectedTableValue:", "quickActionSelectedTableValue:", "rawEditSelectedTableValue:"},
            &EditorWindowController::canEditTableValue);
        add({"restoreSelectedTableValue:"}, &EditorWindowController::canRestoreTableValue);
        // Forcing a value shares the test for clearing: both need a selected row that can be
        // edited, but no earlier edit.
        add({"clearSelectedTableValue:", "forceSelectedTableValue:"}, &EditorWindowController::canClearTableValue);
        add({"copySelectedTableValue:"}, &EditorWindowController::canCopyTableValue);
        add({"cutSelectedTableValue:"}, &EditorWindowController::canCutTableValue);
        add({"pasteSelectedTableValue:"}, &EditorWindowController::canPasteTableValue);
        add({"clearAndPasteTags:", "pasteAndMergeTags:"}, &EditorWindowController::canPasteTags);
        add({"selectPreviousTags:", "selectNextTags:", "selectAllTags:", "deselectAllTags:", "invertTagSelection:",
             "selectDateTags:"},
            &EditorWindowController::hasTableEntries);
        add({"showTagSelectPanel:"}, &EditorWindowController::canSelectTags);
        add({"showTagFilterPanel:"}, &EditorWindowController::hasFilesInTagsSection);
        add({"showSyncFolderTagsPanel:"}, &EditorWindowController::canSyncFolderTags);
        return table;
    }();
    if (item.action == "showTagManagePanel:")
        return true;
    // This action and the next also set the item's hidden flag, which the tests in the table
    // cannot do as they are not given the item.
    if (item.action == "downloadVideoInfo:")
        return validateDownloadVideoInfo(item);
    if (item.action == "deleteItunMoviPlist:") {
        hideWithoutMovies(item);
        return canDeleteItunMoviPlist();
    }
    const auto found = tests.find(item.action);
    if (found == tests.end())
        return std::nullopt;
    // Calls the member function on this window, so the same entry can give different answers in
    // two windows.
    return (this->*found->second)();
}
