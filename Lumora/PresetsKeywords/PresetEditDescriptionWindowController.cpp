/*
 * Gives the property sheet a plain-text, multi-line editor for the description of a group or a
 * preset. addControls builds the editor, reloadValueComponents fills it from the current item, and
 * saveValueChanges writes it back. The item is looked up anew through group() and preset() each
 * time, so nothing about it is kept here.
 */
#include "Lumora/PresetsKeywords/PresetEditDescriptionWindowController.hpp"

#include "Lumora/Shared/TL.hpp"

#include <QGridLayout>

PresetEditDescriptionWindowController::PresetEditDescriptionWindowController()
    : PresetEditPropertyWindowController({"PresetEditDescriptionWindowTitle", "PresetEditDescriptionWindowMessage",
                                          "PresetEditPropertySaveButton", "RemoteEditSaveAction",
                                          "validateEdition:", nullptr, false}) {}

void PresetEditDescriptionWindowController::addControls(QGridLayout& grid) {
    valueTextView_ = new PlaceholderTextView;
    valueTextView_->setObjectName("PresetEditDescriptionTextView");
    valueTextView_->setAcceptRichText(false);
    valueTextView_->setTabChangesFocus(true);
    valueTextView_->setMinimumSize(360, 120);
    valueTextView_->setPlaceholderString(TL("RemotePropertyNoDescription"));
    // The document's own undo stack: typing here is undone here only.
    valueTextView_->setUndoRedoEnabled(true);
    QFont font = valueTextView_->font();
    font.setPointSizeF(13);
    valueTextView_->setFont(font);
    // rowCount() is one past the grid's last row, so the editor lands below the rows already there
    // and spans three columns.
    grid.addWidget(valueTextView_, grid.rowCount(), 0, 1, 3);
}

void PresetEditDescriptionWindowController::reloadValueComponents() {
    if (!valueTextView_)
        return;
    const auto shownGroup = group();
    const auto shownPreset = preset();
    // A group comes before a preset. With neither, the editor is emptied and does not keep the
    // former item's text.
    const std::string detail = shownGroup ? shownGroup->detail() : shownPreset ? shownPreset->detail() : std::string();
    valueTextView_->setSourceText(detail);
}

void PresetEditDescriptionWindowController::saveValueChanges() {
    if (!valueTextView_)
        return;
    const std::string detail = valueTextView_->sourceText();
    if (const auto shownGroup = group())
        shownGroup->setDetail(detail);
    else if (const auto shownPreset = preset())
        shownPreset->setDetail(detail);
}
