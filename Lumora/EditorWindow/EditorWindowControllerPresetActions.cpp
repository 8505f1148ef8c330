#include "Corvane/Kit/Sources/PresetSupport/PresetManager.hpp"
#include "Corvane/Kit/Sources/TagEdition/EditionTask.hpp"
#include "Corvane/Kit/Sources/TagEditor/TagEditorList.hpp"
#include "Corvane/Kit/Sources/TagTable/TagValueTable.hpp"
#include "Corvane/Kit/Sources/TaskSupport/TaskManager.hpp"
#include "Lumora/EditorWindow/EditorWindowController.hpp"
#include "Lumora/Kestrel/Views/Editing.hpp"
#include "Lumora/PresetsKeywords/PresetPopUpMenu.hpp"
#include "Lumora/PresetsKeywords/SavePresetWindowController.hpp"
#include "Lumora/PresetsKeywords/SavePresets.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QMainWindow>

#include <algorithm>

// The preset family of the window's actions: apply the preset of a presets menu's item to the selected files, and
// save the values the selected rows agree on as a new preset (an alert says so when no selected row has one value a
// preset may carry).

void EditorWindowController::setupPresetActions() {
    addFamily(ActionFamily::presets,
              [](EditorWindowController& window, ValidatedItem& item) { return window.validatePresetAction(item); });
    addAction("applyPreset:", [](EditorWindowController& window, QObject* sender) { window.applyPreset(sender); });
    addAction("savePreset:", [](EditorWindowController& window, QObject*) { window.savePreset(); });
}

bool EditorWindowController::canApplyPreset() const {
    return sectionSupportsMetadataEditing(effectiveSection_) && !metadataFileList_->isFileSelectionEmpty();
}

bool EditorWindowController::canSavePreset() const {
    if (!sectionSupportsTableTagEditing(effectiveSection_))
        return false;
    const auto content = tagValueTable_->content();
    return !content->request.editors.empty() && !content->selection.empty();
}

std::optional<bool> EditorWindowController::validatePresetAction(const ValidatedItem& item) const {
    if (item.action == "applyPreset:")
        return canApplyPreset();
    if (item.action == "savePreset:")
        return canSavePreset();
    return std::nullopt;
}

void EditorWindowController::applyPreset(QObject* sender) {
    if (!canApplyPreset() || !mainWindow_ || !endEditing(mainWindow_))
        return;
    const auto preset = PresetPopUpMenu::presetItem(sender);
    if (!preset)
        return;
    TaskManager::shared().addTask(std::make_shared<EditionTask>(
        std::nullopt, [editors = metadataFileList_->selectedEditors(), entries = preset->entries()] {
            applyStoredPresetEntries(editors, entries);
        }));
}

void EditorWindowController::savePreset() {
    if (!canSavePreset() || !mainWindow_ || !endEditing(mainWindow_))
        return;
    // The values as they are now: edits made while the sheet is open are not in the preset.
    const auto content = tagValueTable_->content();
    const auto& editors = content->request.editors.list();
    const auto names = content->names(content->selection);
    auto entries = agreeingPresetEntries(editors, names);
    if (entries.empty()) {
        // Rows with one value that no preset carries (a picture's size, a file date) are no rows without one.
        const bool agree = std::any_of(names.begin(), names.end(), [&](const TagName& name) {
            return currentOrEmptyValues(editors, name).size() == 1;
        });
        showWindowAlert(
            Alert::Style::informational,
            TL(agree ? "SavePresetOfOwnTagsMessageText" : "SavePresetWithoutCommonValueMessageText"),
            TL(agree ? "SavePresetOfOwnTagsInformativeText" : "SavePresetWithoutCommonValueInformativeText"),
            TL("SavePresetWithoutCommonValueOKButton"));
        return;
    }
    auto sheet = std::make_shared<SavePresetWindowController>();
    presentSheet(sheet, [sheet, entries = std::move(entries)](EditorWindowController&, int response) {
        if (response != 1)
            return;
        PresetManager::shared().appendPresetItem(std::make_shared<PresetItem>(sheet->name(), sheet->detail(), entries));
        savePresets();
    });
}
