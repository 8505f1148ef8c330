#pragma once

#include "Lumora/PresetsKeywords/PresetEditPropertyWindowController.hpp"

#include <QLineEdit>
#include <QPointer>

/// The sheet that renames a group or a preset: a blank name is stored as the empty text (shown as untitled).
class PresetEditNameWindowController : public PresetEditPropertyWindowController {
public:
    PresetEditNameWindowController();

    QLineEdit* valueTextField() const { return valueTextField_; }

protected:
    void addControls(QGridLayout& grid) override;
    void reloadValueComponents() override;
    void saveValueChanges() override;

private:
    QPointer<QLineEdit> valueTextField_;
};
