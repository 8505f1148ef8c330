/*
 * Connects selector strings to the window's tag commands and turns the group commands into queued
 * work. A command arrives through a small registered lambda at an apply method, which first checks
 * whether it may act, then gathers the target editors together with tag names or streams, and
 * passes both to one of the queue helpers. Row commands take their targets from the table's
 * content, while stream and section commands take the editors from the file list. The work carries
 * its own targets, so it does not look at the table or the file list again when it runs.
 */
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TagValue/TagValueMarkers.hpp"
#include "Corvane/Kit/Sources/TaskSupport/PasteTagsTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/SectionPopUpMenu.hpp"
#include "Lumora/TagInspector/TagStreamsPickerWindowController.hpp"
#include "Lumora/ValueEditors/DatesLeftByRestore.hpp"

#include <QMainWindow>

// The tag family of the window's actions (its registration), and the tag group actions: restore, clear or copy the
// selected or displayed rows, one stream, a section of the tag set, chosen streams or all streams, and the pastes of
// copied tags. Every edit is one edition task (a paste one that names what it leaves out); nothing reaches the files
// before a save.

namespace {

using Operation = EditorWindowController::TagGroupOperation;

void queueOnNames(Operation operation, TagEditorList editors, std::vector<TagName> names) {
    // The lambda owns the editors and names, moved in from the by-value parameters, so it needs
    // nothing from the caller once this function has returned. References captured here would
    // dangle as soon as the work outlived the call.
    EditionTask::queue([operation, editors = std::move(editors), names = std::move(names)] {
        switch (operation) {
        case Operation::restore:
            // Restoring by name goes through setValue with the TagValueRestore marker in place of
            // a real value, whereas queueOnStreams has restoreValues for the same operation.
            setValue(editors, TagValueRestore(), names);
            break;
        case Operation::clear:
            clearValues(editors, names);
            break;
        case Operation::copy:
            copyTags(editors, names);
            break;
        }
    });
}

// A restore of chosen rows first says which dates of their files stay changed.
void queueOnChosenNames(Operation operation, TagEditorList editors, std::vector<TagName> names, QWidget* window) {
    // The notice has to come before the queueing: the call below moves editors and names away, and
    // in the other order the dates would be worked out from moved-from lists. Clear and copy go
    // straight to the queue.
    if (operation == Operation::restore)
        DatesLeftByRestore::tell(DatesLeftByRestore::names(editors, names), window);
    queueOnNames(operation, std::move(editors), std::move(names));
}

// Works like queueOnNames, but the targets are whole streams, so no tag names are gathered
// beforehand. A restore that comes this way gives no notice about dates.
void queueOnStreams(Operation operation, TagEditorList editors, std::vector<TagStream> streams) {
    EditionTask::queue([operation, editors = std::move(editors), streams = std::move(streams)] {
        switch (operation) {
        case Operation::restore:
            restoreValues(editors, streams);
            break;
        case Operation::clear:
            clearValues(editors, streams);
            break;
        case Operation::copy:
            copyTags(editors, streams);
            break;
        }
    });
}

// Gives the stored setting that holds the last streams picked for one operation, so restore, clear
// and copy each remember their own choice. The copy case leaves the switch and uses the final
// return, which also gives the function a result on the path after the switch.
const UserDefaultsKeys::Key<JSONCodableUDC<std::vector<TagStream>>>& chosenStreamsKey(Operation operation) {
    switch (operation) {
    case Operation::restore:
        return UserDefaultsKeys::restoreTagsChosenStreams();
    case Operation::clear:
        return UserDefaultsKeys::eraseTagsChosenStreams();
    case Operation::copy:
        break;
    }
    return UserDefaultsKeys::copyTagsChosenStreams();
}

} // namespace

void EditorWindowController::setupTagActions() {
    addFamily(ActionFamily::tags,
              [](EditorWindowController& window, ValidatedItem& item) { return window.validateTagAction(item); });
    using Window = EditorWindowController;
    using Action = std::function<void(Window&, QObject*)>;
    // Shortens the registrations below. An action receives the window and the sender; the section
    // commands are the only ones here that use the sender, since the chosen section is read from
    // it.
    const auto add = [this](const Selector& selector, Action action) { addAction(selector, std::move(action)); };

    add("copySelectedTableValue:", [](Window& window, QObject*) { window.copySelectedTableValue(); });
    add("cutSelectedTableValue:", [](Window& window, QObject*) { window.cutSelectedTableValue(); });
    add("pasteSelectedTableValue:", [](Window& window, QObject*) { window.pasteSelectedTableValue(); });
    add("restoreSelectedTableValue:", [](Window& window, QObject*) { window.restoreSelectedTableValue(); });
    add("clearSelectedTableValue:", [](Window& window, QObject*) { window.clearSelectedTableValue(); });
    add("forceSelectedTableValue:", [](Window& window, QObject*) { window.forceSelectedTableValue(); });

    add("editSelectedTableValue:", [](Window& window, QObject*) { window.editSelectedTableValue(); });
    add("quickActionSelectedTableValue:", [](Window& window, QObject*) { window.quickActionSelectedTableValue(); });
    add("rawEditSelectedTableValue:", [](Window& window, QObject*) { window.rawEditSelectedTableValue(); });
    add("syncSelectedDateTags:", [](Window& window, QObject*) { window.syncSelectedDateTags(); });
    add("syncDisplayedDateTags:", [](Window& window, QObject*) { window.syncDisplayedDateTags(); });

    // The 27 group actions: three operations over seven scopes.
    static const std::pair<const char*, Operation> operations[] = {
        {"restore", Operation::restore}, {"clear", Operation::clear}, {"copy", Operation::copy}};
    // Each entry feeds four selectors: one per verb in the loop below and one for deleting the
    // block. "EXIF", for example, gives restoreEXIFTags:, clearEXIFTags:, copyEXIFTags: and
    // deleteEXIFStreamBlock:, so changing a name here changes all four strings. The second member
    // is a function pointer, called when the action runs and not at registration.
    static const std::pair<const char*, const TagStream& (*)()> streams[] = {
        {"EXIF", &TagStream::streamEXIF},
        {"IPTC", &TagStream::streamIPTC},
        {"XMP", &TagStream::streamXMP},
        {"Quicktime", &TagStream::streamQuickTime}};
    // One pass adds nine selectors for a verb: two for rows, four for single streams, and three
    // for the chosen section, the chosen streams and all streams. Three verbs therefore make 27.
    // The operation is captured by value because the lambdas outlive the loop.
    for (const auto& [verb, operation] : operations) {
        const std::string prefix = verb;
        add(prefix + "SelectedTags:", [operation](Window& window, QObject*) { window.applyToSelectedTags(operation); });
        add(prefix + "DisplayedTags:",
            [operation](Window& window, QObject*) { window.applyToDisplayedTags(operation); });
        for (const auto& [name, stream] : streams)
            add(prefix + name + "Tags:", [operation, stream = stream](Window& window, QObject*) {
                window.applyToStreams(operation, {stream()});
            });
        add(prefix + "ChosenSection:",
            [operation](Window& window, QObject* sender) { window.applyToChosenSection(operation, sender); });
        add(prefix + "ChosenStreams:",
            [operation](Window& window, QObject*) { window.applyToChosenStreams(operation); });
        add(prefix + "AllStreams:",
            [operation](Window& window, QObject*) { window.applyToStreams(operation, TagStream::allCases()); });
    }
    add("pasteAndMergeTags:", [](Window& window, QObject*) { window.pasteTags(false); });
    add("clearAndPasteTags:", [](Window& window, QObject*) { window.pasteTags(true); });

    add("selectPreviousTags:", [](Window& window, QObject*) { window.selectPreviousTags(); });
    add("selectNextTags:", [](Window& window, QObject*) { window.selectNextTags(); });
    add("selectAllTags:", [](Window& window, QObject*) { window.selectAllTags(); });
    add("deselectAllTags:", [](Window& window, QObject*) { window.deselectAllTags(); });
    add("invertTagSelection:", [](Window& window, QObject*) { window.invertTagSelection(); });
    add("selectDateTags:", [](Window& window, QObject*) { window.selectDateTags(); });
    add("showTagSelectPanel:", [](Window& window, QObject*) { window.showTagSelectPanel(); });
    add("showTagFilterPanel:", [](Window& window, QObject*) { window.showTagFilterPanel(); });
    add("showTagManagePanel:", [](Window& window, QObject*) { window.showTagManagePanel(); });

    // The command for all blocks passes an empty list, while the loop after it passes exactly one
    // stream per command.
    add("deleteAllStreamBlocks:", [](Window& window, QObject*) { window.deleteStreamBlocks({}); });
    for (const auto& [name, stream] : streams)
        add(std::string("delete") + name + "StreamBlock:",
            [stream = stream](Window& window, QObject*) { window.deleteStreamBlocks({stream()}); });
    add("deleteChosenStreamBlock:", [](Window& window, QObject*) { window.deleteChosenStreamBlock(); });
    add("showSyncFolderTagsPanel:", [](Window& window, QObject*) { window.showSyncFolderTagsPanel(); });
    add("deleteItunMoviPlist:", [](Window& window, QObject*) { window.deleteItunMoviPlist(); });
    add("downloadVideoInfo:", [](Window& window, QObject*) { window.downloadVideoInfo(); });
}

// Tag groups.

void EditorWindowController::applyToSelectedTags(TagGroupOperation operation) {
    if (!hasSelectedTags())
        return;
    // Editors and names are both read from this one content object, so the names cannot come from
    // one state of the table and the files from another.
    const auto content = tagValueTable_->content();
    queueOnChosenNames(operation, content->request.editors, content->names(content->selection), mainWindow_);
}

void EditorWindowController::applyToDisplayedTags(TagGroupOperation operation) {
    if (!hasDisplayedTags())
        return;
    const auto content = tagValueTable_->content();
    // The range runs from 0 up to the entry count, so every row of the content is covered whatever
    // is selected. With 5 entries it holds rows 0 to 4.
    queueOnChosenNames(operation, content->request.editors,
                       content->names(platform::indexRange(0, content->entries.size())), mainWindow_);
}

void EditorWindowController::applyToStreams(TagGroupOperation operation, const std::vector<TagStream>& streams) {
    if (!canEditSelectedFiles())
        return;
    queueOnStreams(operation, metadataFileList_->selectedEditors(), streams);
}

void EditorWindowController::applyToChosenSection(TagGroupOperation operation, QObject* sender) {
    // The order matters: the window pointer is tested before endEditing uses it, and an open
    // editor is not disturbed when the files cannot be edited. If the editing does not end, the
    // command stops without queueing anything.
    if (!canEditSelectedFiles() || !mainWindow_ || !endEditing(mainWindow_))
        return;
    // The section is identified by the sender. A sender that yields no names, or an empty list of
    // them, ends the command silently.
    const auto names = SectionPopUpMenu::sectionNames(sender);
    if (!names || names->empty())
        return;
    // Restoring a section has its own function, so it bypasses queueOnNames; clear and copy treat
    // the section as a plain list of names. The editors and names are copied into the lambda at
    // this point.
    if (operation == Operation::restore) {
        EditionTask::queue(
            [editors = metadataFileList_->selectedEditors(), names = *names] { restoreSection(editors, names); });
        return;
    }
    queueOnNames(operation, metadataFileList_->selectedEditors(), *names);
}

void EditorWindowController::applyToChosenStreams(TagGroupOperation operation) {
    if (!canEditSelectedFiles())
        return;
    // The picker is shared because the callback captures it: it must still exist when the sheet
    // ends, since the chosen streams are read from it then.
    auto picker = std::make_shared<TagStreamsPickerWindowController>();
    picker->setSelectedTagStreams(chosenStreamsKey(operation).read());
    picker->setInstructions(TL("SelectSeveralTagStreamsPickerTitle"));
    presentSheet(picker, [picker, operation](EditorWindowController& window, int response) {
        // Any response other than 1 leaves both the tags and the remembered choice as they were.
        if (response != 1)
            return;
        const auto& chosen = picker->selectedTagStreams();
        // The choice is stored before the test for emptiness, so confirming with no stream is
        // remembered as well, although it queues no work.
        chosenStreamsKey(operation).write(chosen);
        // The editors are read when the sheet ends, not when it opened, so the files selected at
        // that moment are the ones edited.
        if (!chosen.empty())
            queueOnStreams(operation, window.metadataFileList_->selectedEditors(), chosen);
    });
}

// Both paste commands end here and differ in the flag alone: pasteAndMergeTags: passes false and
// clearAndPasteTags: passes true. The editors are fixed when the settings are built, before the
// task is handed to the manager.
void EditorWindowController::pasteTags(bool clearOther) {
    if (!canPasteTags())
        return;
    TaskManager::shared().addTask(
        std::make_shared<PasteTagsTask>(PasteTagsTask::Settings{metadataFileList_->selectedEditors(), clearOther}));
}
