/*
 * Adds a name and a detail field to an options sheet and hands back their text as typed, neither
 * trimmed nor checked for being blank.
 */
#include "Lumora/PresetsKeywords/SavePresetWindowController.hpp"

#include <QGridLayout>

namespace {

// A missing field reads as empty text, so a caller cannot tell it from a field left empty.
std::string textOf(const QLineEdit* field) {
    return field ? field->text().toStdString() : std::string();
}

} // namespace

SavePresetWindowController::SavePresetWindowController()
    : OptionsSheetWindowController({"SavePresetWindowTitle", "SavePresetWindowMessage", "SavePresetWindowSaveButton",
                                    "EditorPanelSaveTouchButton", "saveSheet:"}) {}

std::string SavePresetWindowController::name() const {
    return textOf(nameTextField());
}

std::string SavePresetWindowController::detail() const {
    return textOf(detailTextField());
}

void SavePresetWindowController::addControls(QGridLayout& grid) {
    // Kept in a member so that name() can read the text later.
    nameTextField_ = new QLineEdit;
    addRow(grid, "SavePresetWindowNameLabel", nameTextField_);
    detailTextField_ = new QLineEdit;
    addRow(grid, "SavePresetWindowDetailLabel", detailTextField_);
}
