/*
 * Keeps the two folder settings as plain values beside the checkbox and token field that show
 * them. Values go to the controls in reloadComponents and come back in readComponents, so between
 * the two the controls may differ from what the getters return.
 */
#include "Lumora/FileBrowser/FolderSettingsWindowController.hpp"

#include "Lumora/Kestrel/Views/TokenField.hpp"
#include "Lumora/Shared/TL.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

FolderSettingsWindowController::FolderSettingsWindowController()
    : OptionsSheetWindowController({"FolderSettingsTitle", "FolderSettingsMessage", "FolderSettingsApplyButton",
                                    "EditorPanelSortTouchButton", "applySheet:", nullptr, false}) {}

void FolderSettingsWindowController::setRecurseSubfolders(bool recurse) {
    setShownValue(recurseSubfolders_, recurse);
}

void FolderSettingsWindowController::setFilePathFilter(const std::optional<ETPathFilter>& filter) {
    setShownValue(filePathFilter_, filter);
}

void FolderSettingsWindowController::addControls(QGridLayout& grid) {
    recurseSearchButton_ = new QCheckBox(QString::fromStdString(TL("FolderSettingsRecurseCheckbox")));
    // The row count at the time of the call is the next free row, so the order of these calls is
    // the order on the sheet.
    grid.addWidget(recurseSearchButton_, grid.rowCount(), 1, 1, 2);
    filePathsField_ = new TokenField;
    addRow(grid, "FolderSettingsFilePathsLabel", filePathsField_);
    auto* hint = new QLabel(QString::fromStdString(TL("FolderSettingsFilePathsHint")));
    hint->setWordWrap(true);
    hint->setForegroundRole(QPalette::PlaceholderText);
    grid.addWidget(hint, grid.rowCount(), 1, 1, 2);
}

void FolderSettingsWindowController::reloadComponents() {
    recurseSearchButton_->setChecked(recurseSubfolders_);
    // No filter and a filter without suffixes look the same here: an empty field.
    filePathsField_->setTokens(filePathFilter_ ? filePathFilter_->suffixes() : std::vector<std::string>());
}

void FolderSettingsWindowController::readComponents() {
    // Text typed after the last token counts, whether or not the field still has the focus.
    filePathsField_->commitEditor();
    recurseSubfolders_ = recurseSearchButton_->isChecked();
    filePathFilter_ = ETPathFilter::suffix(filePathsField_->tokens());
    // Writes the stored values back, so the field shows the suffixes as the filter holds them
    // rather than as they were typed.
    reloadComponents();
}
