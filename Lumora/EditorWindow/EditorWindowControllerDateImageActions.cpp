#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Date.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+EXIF.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+QuickTime.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor+Value.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditor.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/FileExportImagesTask.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/EditorWindow/SyncDateTimePicker.hpp"
#include "Lumora/Kestrel/Views/FilePanel.hpp"
#include "Lumora/Shared/TL.hpp"
#include "Lumora/Shared/UserDefaultsKeys.hpp"
#include "Lumora/TagInspector/TagNamePickerWindowController.hpp"
#include "Lumora/ValueEditors/DateTimeActionViewController.hpp"
#include "Lumora/ValueEditors/UpdateDatesWindowController.hpp"
#include "Tagwright/Kit/Generated/StreamItems/QuickTimeItems.hpp"

#include <QMainWindow>

#include <map>

// The date, orientation and embedded-image actions of the selected files. The date, orientation and thumbnail
// edits are one edition task over the selected editors and reach the files with a later save; the two exports
// write image files into a chosen folder when their task runs; the cover art opens the tag editing window.

namespace {

using EditorOperation = void (*)(TagEditor&);

// The orientation that a movie keeps in QuickTime, any other file in EXIF.
template <void (*exif)(TagEditor&), void (*quicktime)(TagEditor&)> void preferred(TagEditor& editor) {
    if (prefersQuicktime(editor))
        quicktime(editor);
    else
        exif(editor);
}

// The edits of the orientation and thumbnail actions, by selector.
const std::map<Selector, EditorOperation>& editorOperations() {
    static const std::map<Selector, EditorOperation> operations{
        {"horizontalFlip:", &preferred<horizontalFlipExifOrientation, horizontalFlipQuicktimeOrientation>},
        {"verticalFlip:", &preferred<verticalFlipExifOrientation, verticalFlipQuicktimeOrientation>},
        {"rotateLeft:", &preferred<rotateLeftExifOrientation, rotateLeftQuicktimeOrientation>},
        {"rotateRight:", &preferred<rotateRightExifOrientation, rotateRightQuicktimeOrientation>},
        {"exifHorizontalFlip:", &horizontalFlipExifOrientation},
        {"exifVerticalFlip:", &verticalFlipExifOrientation},
        {"exifRotateLeft:", &rotateLeftExifOrientation},
        {"exifRotateRight:", &rotateRightExifOrientation},
        {"quicktimeHorizontalFlip:", &horizontalFlipQuicktimeOrientation},
        {"quicktimeVerticalFlip:", &verticalFlipQuicktimeOrientation},
        {"quicktimeRotateLeft:", &rotateLeftQuicktimeOrientation},
        {"quicktimeRotateRight:", &rotateRightQuicktimeOrientation},
        {"restoreEXIFThumbnail:", &restoreExifThumbnail},
        {"clearEXIFThumbnail:", &clearExifThumbnail},
    };
    return operations;
}

// The orientation actions that only a movie keeps.
bool isQuicktimeOrientation(const Selector& action) {
    return action == "quicktimeHorizontalFlip:" || action == "quicktimeVerticalFlip:" ||
           action == "quicktimeRotateLeft:" || action == "quicktimeRotateRight:";
}

} // namespace

void EditorWindowController::setupDateAndImageActions() {
    addFamily(ActionFamily::datesAndImages, [](EditorWindowController& window, ValidatedItem& item) {
        return window.validateDateAndImageAction(item);
    });
    using Window = EditorWindowController;
    addAction("updateAllDates:", [](Window& window, QObject*) { window.updateAllDates(); });
    addAction("syncAllDates:", [](Window& window, QObject*) { window.syncAllDates(); });
    for (const auto& [selector, operation] : editorOperations())
        addAction(selector, [operation = operation](Window& window, QObject*) {
            window.editSelectedEditors([operation](TagEditor& editor) { operation(editor); });
        });
    addAction("exportEXIFThumbnail:", [](Window& window, QObject*) { window.exportEXIFThumbnail(); });
    addAction("exportJPGFromRaw:", [](Window& window, QObject*) { window.exportJPGFromRaw(); });
    addAction("editQuicktimeCovertArt:", [](Window& window, QObject*) { window.editQuicktimeCovertArt(); });
}

std::optional<bool> EditorWindowController::validateDateAndImageAction(ValidatedItem& item) const {
    const auto& action = item.action;
    const bool editing = sectionSupportsMetadataEditing(effectiveSection_);
    if (isQuicktimeOrientation(action))
        hideWithoutMovies(item);
    if (action == "updateAllDates:" || action == "syncAllDates:" || action == "editQuicktimeCovertArt:" ||
        editorOperations().count(action))
        return editing && !metadataFileList_->isFileSelectionEmpty();
    if (action == "exportEXIFThumbnail:" || action == "exportJPGFromRaw:")
        return editing && selectionContainsFile();
    return std::nullopt;
}

void EditorWindowController::editSelectedEditors(std::function<void(TagEditor&)> operation) {
    auto editors = metadataFileList_->selectedEditors();
    if (!sectionSupportsMetadataEditing(effectiveSection_) || editors.empty())
        return;
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        std::move(editors),
        [operation = std::move(operation)](const std::shared_ptr<TagEditor>& editor) { operation(*editor); }));
}

void EditorWindowController::updateAllDates() {
    if (!sectionSupportsMetadataEditing(effectiveSection_) || metadataFileList_->isFileSelectionEmpty())
        return;
    auto sheet = std::make_shared<UpdateDatesWindowController>();
    presentSheet(sheet, [sheet, editors = metadataFileList_->selectedEditors()](EditorWindowController&, int response) {
        const auto edition = sheet->actionViewController()->getSelectedDateEdition();
        if (response != 1 || !edition || editors.empty())
            return;
        // Corvane leaves the tags that are no dates as they are.
        TaskManager::shared().addTask(
            std::make_shared<EditionTask>(editors, [edition = *edition](const std::shared_ptr<TagEditor>& editor) {
                editDate(*editor, edition, editor->currentTagNames());
            }));
    });
}

void EditorWindowController::syncAllDates() {
    if (!sectionSupportsMetadataEditing(effectiveSection_) || metadataFileList_->isFileSelectionEmpty())
        return;
    auto picker = makeSyncDateTimePicker();
    picker->setInstructions(TL("SyncAllDatesPickerInstructions"));
    presentSheet(
        picker, [picker, editors = metadataFileList_->selectedEditors()](EditorWindowController&, int response) {
            const auto& chosen = picker->selectedTagItem();
            if (response != 1 || !chosen)
                return;
            UserDefaultsKeys::syncDateTimeChosenName().write(chosen->name);
            if (editors.empty())
                return;
            TaskManager::shared().addTask(
                std::make_shared<EditionTask>(editors, [source = *chosen](const std::shared_ptr<TagEditor>& editor) {
                    copyDate(*editor, source, editor->currentTagNames());
                }));
        });
}

namespace {

void exportImages(EditorWindowController& window, ETEmbeddedImageReader::ImageSource source) {
    auto editors = window.metadataFileList()->selectedEditors();
    QWidget* shown = window.mainWindow();
    if (!sectionSupportsMetadataEditing(window.effectiveSection()) || !window.selectionContainsFile() || !shown ||
        editors.empty())
        return;
    auto panel = FilePanel::openPanel();
    panel->canChooseFiles = false;
    panel->canChooseDirectories = true;
    panel->allowsMultipleSelection = false;
    panel->prompt = TL("ExportPanelExportButtonTitle");
    panel->directoryURL = window.selectedItemsFolder();
    panel->beginSheetModal(shown, [panel, source, editors = std::move(editors)](int response) {
        const auto folder = panel->url();
        if (response != 1 || !folder)
            return;
        FileExportImagesTask::Settings settings(editors);
        settings.source = source;
        settings.destinationURL = *folder;
        TaskManager::shared().addTask(std::make_shared<FileExportImagesTask>(std::move(settings)));
    });
}

} // namespace

void EditorWindowController::exportEXIFThumbnail() {
    exportImages(*this, ETEmbeddedImageReader::ImageSource::thumbnail);
}

void EditorWindowController::exportJPGFromRaw() {
    exportImages(*this, ETEmbeddedImageReader::ImageSource::jpegFromRaw);
}

void EditorWindowController::editQuicktimeCovertArt() {
    auto editors = metadataFileList_->selectedEditors();
    if (!sectionSupportsMetadataEditing(effectiveSection_) || editors.empty())
        return;
    openTagEditingWindow(TagValueTableValueSet(std::move(editors), {TagItems::itemQuickTimeCoverArt()}));
}
