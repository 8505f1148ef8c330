#pragma once

#include "Lumora/PresetsKeywords/PresetEditPropertyWindowController.hpp"
#include "Lumora/SharedViews/PlaceholderTextView.hpp"

#include <QPointer>

/// The sheet that edits the description of a group or a preset: the text is stored exactly as typed (spaces and
/// empty lines kept); typing has an undo history of its own, apart from the host window's. Return types a new line.
class PresetEditDescriptionWindowController : public PresetEditPropertyWindowController {
public:
    PresetEditDescriptionWindowController();

    PlaceholderTextView* valueTextView() const { return valueTextView_; }

protected:
    void addControls(QGridLayout& grid) override;
    void reloadValueComponents() override;
    void saveValueChanges() override;

private:
    QPointer<PlaceholderTextView> valueTextView_;
};
