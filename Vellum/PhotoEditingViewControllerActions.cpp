/*
 * Implements the viewer's commands and decides when each is enabled. A setup step binds selectors
 * to methods on the responder, and one shared validator answers for them through the canCopy,
 * canShow and canExport queries. The single value copy writes to the pasteboard directly. The tag
 * copies are queued as edition tasks, and a sidecar export goes from a folder sheet to a followed
 * task whose errors come back as an alert. These commands read the table's current content and the
 * file's editors, so most of them do nothing until a file is set.
 */
#include "Vellum/PhotoEditingViewController.hpp"

#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEdition/TagPasteboard.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+IPTC.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList+Location.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/Tagwright/TagName+CV.hpp"
#include "Corvane/Kit/Sources/TaskSupport/ExportTagValuesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorCounts.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskErrorLines.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/FileBrowser/MetadataFile.hpp"
#include "Lumora/Kestrel/Views/Alert.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Kestrel/Views/StringsAlert.hpp"
#include "Lumora/Kestrel/Views/SystemBeep.hpp"
#include "Lumora/Shared/TL.hpp"

#include <variant>

// The viewer's commands: the copies, the sidecar exports, the help alert and their validation.

void PhotoEditingViewController::setupActions() {
    // One validator serves every action: it tells them apart by the item's selector, so a newly
    // added action also needs a branch in validateUserInterfaceItem, or it validates as false.
    const auto validator = [this](ValidatedItem& item) { return validateUserInterfaceItem(item); };
    // Wraps an action that has no use for its sender. The jump is added apart, below, because it
    // must know which menu item sent it.
    const auto add = [&](const Selector& selector, std::function<void()> action) {
        responder_->addAction(
            selector, [action = std::move(action)](QObject*) { action(); }, validator);
    };
    add("copySelectedTableValue:", [this] { copySelectedTableValue(); });
    add("copyGPSCoordinate:", [this] { copyGPSCoordinate(); });
    add("copyIPTCLocation:", [this] { copyIPTCLocation(); });
    add("copySelectedTags:", [this] { copySelectedTags(); });
    add("copyDisplayedTags:", [this] { copyDisplayedTags(); });
    // The type is copied into each closure, so an action keeps its own string after the loop has
    // moved on.
    for (const auto& [selector, type] : sidecarActions())
        add(selector, [this, type = type] { exportSidecarFile(type); });
    add("showTagSelectPanel:", [this] { showTagSelectPanel(); });
    add("showTagFilterPanel:", [this] { showTagFilterPanel(); });
    add("showTagManagePanel:", [this] { showTagManagePanel(); });
    add("showHelp:", [this] { showHelp(); });
    responder_->addAction(
        "jumpToSection:", [this](QObject* sender) { jumpToSection(sender); }, validator);
}

// Queries.

bool PhotoEditingViewController::canCopySelectedTableValue() const {
    // Stricter than the tag copies: while the table reloads, the value is not offered even if rows
    // are selected.
    return !tagValueTable_->isReloading() && !tagValueTable_->content()->selection.empty();
}

bool PhotoEditingViewController::canCopyGPSCoordinate() const {
    // The file is tested first because the right side dereferences it; without a file the answer
    // is false.
    return metadataFile_ && gpsCoordinate(*metadataFile_->editor()).has_value();
}

bool PhotoEditingViewController::canCopyIPTCLocation() const {
    return metadataFile_ && iptcTextLocation(*metadataFile_->editor()).has_value();
}

bool PhotoEditingViewController::canCopySelectedTags() const {
    // The selection alone is not enough, since the copy itself goes through copyInTask, which
    // needs the file.
    return metadataFile_ && !tagValueTable_->content()->selection.empty();
}

bool PhotoEditingViewController::canCopyDisplayedTags() const {
    return metadataFile_ && !tagValueTable_->content()->entries.empty();
}

bool PhotoEditingViewController::canExportSidecarFile() const {
    return metadataFile_ != nullptr;
}

// Matches the selector against the known actions in turn; all the sidecar selectors share one
// answer, whatever type they write.
bool PhotoEditingViewController::validateUserInterfaceItem(ValidatedItem& item) const {
    const Selector& action = item.action;
    if (action == "copySelectedTableValue:")
        return canCopySelectedTableValue();
    if (action == "copySelectedTags:")
        return canCopySelectedTags();
    if (action == "copyDisplayedTags:")
        return canCopyDisplayedTags();
    if (action == "copyGPSCoordinate:")
        return canCopyGPSCoordinate();
    for (const auto& sidecar : sidecarActions())
        if (action == sidecar.first)
            return canExportSidecarFile();
    if (action == "showTagSelectPanel:")
        return canShowTagSelectPanel();
    if (action == "showTagFilterPanel:")
        return canShowTagFilterPanel();
    if (action == "showTagManagePanel:")
        return canShowTagManagePanel();
    // The IPTC location, the jump and the help are sent by their own buttons, never by a validated item.
    return false;
}

// The copies.

void PhotoEditingViewController::copySelectedTableValue() {
    // The content is held in a local so that the selection test and the value read below look at
    // the same content, not at two successive ones.
    const auto content = tagValueTable_->content();
    if (content->selection.empty())
        return;
    const auto& value = content->valueSet.string.value();
    if (const auto* single = std::get_if<MultiValuedString::Single>(&value))
        TagPasteboard::shared().writeSingleSwiftValue(single->value);
    else if (std::holds_alternative<MultiValuedString::None>(value))
        TagPasteboard::shared().writeSingleSwiftValue({});
    else
        SystemBeep::beep();
}

// The editors are taken here, when the task is built, and not when it runs, so a table reload in
// between does not change what is copied. The closure holds no reference to the viewer, and the
// functions passed in should keep to that, since the task may run after the viewer has gone.
void PhotoEditingViewController::copyInTask(std::function<void(const TagEditorList&)> copy) {
    if (!metadataFile_)
        return;
    const auto content = tagValueTable_->content();
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        std::nullopt, [editors = content->request.editors.list(), copy = std::move(copy)] { copy(editors); }));
}

void PhotoEditingViewController::copyGPSCoordinate() {
    if (!canCopyGPSCoordinate())
        return;
    // The leading colons are needed: inside the class the plain name finds this method, which
    // takes no arguments, and hides the free function.
    copyInTask([](const auto& editors) { ::copyGPSCoordinate(editors); });
}

void PhotoEditingViewController::copyIPTCLocation() {
    if (!canCopyIPTCLocation())
        return;
    copyInTask([](const auto& editors) { copyTags(editors, TagNameIptcLocationTagNames()); });
}

void PhotoEditingViewController::copySelectedTags() {
    if (!canCopySelectedTags())
        return;
    const auto content = tagValueTable_->content();
    // The selected rows are turned into names before the task is queued, so selecting other rows
    // afterwards does not alter this copy.
    copyInTask([names = content->names(content->selection)](const auto& editors) { copyTags(editors, names); });
}

void PhotoEditingViewController::copyDisplayedTags() {
    if (!canCopyDisplayedTags())
        return;
    const auto content = tagValueTable_->content();
    // Builds a selection of every row, so that names() serves here as it does for the selected
    // tags: with 3 entries the set is 0, 1 and 2.
    platform::IndexSet all;
    for (std::size_t row = 0; row < content->entries.size(); ++row)
        all.insert(row);
    copyInTask([names = content->names(all)](const auto& editors) { copyTags(editors, names); });
}

// The exports.

void PhotoEditingViewController::exportSidecarFile(const std::string& fileType) {
    if (!metadataFile_)
        return;
    QWidget* host = window();
    if (!host)
        return;
    // Taken before the sheet opens: the export writes the tags of the content shown when the
    // command was given, even if the table's content is replaced while the user picks a folder.
    const TagEditorList editors = tagValueTable_->content()->request.editors;
    auto panel = FilePanel::openPanel();
    panel->canChooseDirectories = true;
    panel->canChooseFiles = false;
    panel->allowsMultipleSelection = false;
    panel->prompt = TL("ExportPanelExportButtonTitle");
    // The sheet can outlast the viewer, so its handler holds the viewer weakly and does not
    // prolong its life.
    const std::weak_ptr<ViewController> weak = weak_from_this();
    panel->beginSheetModal(host, [weak, panel, editors, fileType](int response) {
        // Casting an expired pointer gives null, so the single test below covers a viewer that has
        // gone as well as a panel ended without a folder.
        const auto self = std::static_pointer_cast<PhotoEditingViewController>(weak.lock());
        const auto folder = panel->url();
        if (!self || response != 1 || !folder)
            return;
        ExportTagValuesTask::Settings settings(editors);
        settings.destinationURL = *folder;
        settings.sidecarType = fileType;
        // Goes through follow, unlike the copies, because the errors are known only once the task
        // has ended and the alert must be shown on the main thread. The callback receives the
        // controller as an argument and captures nothing.
        self->follow(std::make_shared<ExportTagValuesTask>(std::move(settings)),
                     [](PhotoEditingViewController& controller, const std::shared_ptr<AbstractTask>& task) {
                         controller.showExportErrors(task->errors());
                     });
    });
}

// Runs after the task has ended, so the window is asked for again: the view may have left it
// meanwhile. An export without errors shows no alert.
void PhotoEditingViewController::showExportErrors(const std::vector<std::exception_ptr>& errors) {
    QWidget* host = window();
    if (!host || errors.empty())
        return;
    // The heading counts the lines listed, errors, warnings and notes apart.
    auto alert = StringsAlert::make(taskErrorLines(errors));
    alert->alertStyle = Alert::Style::critical;
    alert->messageText = TL("VellumExportErrorsAlertMessageText");
    alert->informativeText = TL("VellumExportErrorsAlertListedText", TaskErrorCounts::of(errors).description());
    alert->addButton(TL("VellumExportErrorsAlertOKButton"));
    alert->beginSheetModal(host);
}

// Help.

void PhotoEditingViewController::showHelp() {
    // The alert is a sheet and needs a window to hang from; without one the command does nothing.
    QWidget* host = window();
    if (!host)
        return;
    auto alert = Alert::make();
    alert->messageText = TL("HowToEditMetadataInExtensionAlertMessageText");
    alert->informativeText = TL("HowToEditMetadataInExtensionAlertInformativeText");
    alert->addButton(TL("HowToEditMetadataInExtensionAlertOKButton"));
    alert->beginSheetModal(host);
}
