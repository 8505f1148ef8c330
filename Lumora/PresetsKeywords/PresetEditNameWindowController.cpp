/*
 * Gives the property sheet a one-line field for the name of a group or a preset. The field is
 * filled from the item on each reload and written back by saveValueChanges, and a group is looked
 * for before a preset in both directions.
 */
#include "Lumora/PresetsKeywords/PresetEditNameWindowController.hpp"

#include "Lumora/Kestrel/Core/Collections.hpp"

#include <QGridLayout>

PresetEditNameWindowController::PresetEditNameWindowController()
    : PresetEditPropertyWindowController({"PresetEditNameWindowTitle", "PresetEditNameWindowMessage",
                                          "PresetEditPropertySaveButton", "RemoteEditSaveAction", "validateEdition:"}) {
}

void PresetEditNameWindowController::addControls(QGridLayout& grid) {
    valueTextField_ = new QLineEdit;
    valueTextField_->setObjectName("PresetEditNameTextField");
    valueTextField_->setMinimumWidth(320);
    addRow(grid, "PresetEditNameLabel", valueTextField_);
}

void PresetEditNameWindowController::reloadValueComponents() {
    if (!valueTextField_)
        return;
    const auto shownGroup = group();
    const auto shownPreset = preset();
    // With neither a group nor a preset the field is cleared.
    const std::string name = shownGroup ? shownGroup->name() : shownPreset ? shownPreset->name() : std::string();
    valueTextField_->setText(QString::fromStdString(name));
}

void PresetEditNameWindowController::saveValueChanges() {
    if (!valueTextField_)
        return;
    // A blank field is not refused: nonBlank gives no value, and the setter still runs with the
    // empty text, which removes the former name.
    const auto typed = nonBlank(valueTextField_->text().toStdString());
    const std::string name = typed ? *typed : std::string();
    if (const auto shownGroup = group())
        shownGroup->setName(name);
    else if (const auto shownPreset = preset())
        shownPreset->setName(name);
}
