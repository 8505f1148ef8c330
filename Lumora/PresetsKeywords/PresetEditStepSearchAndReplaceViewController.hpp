#pragma once

#include "Lumora/PresetsKeywords/PresetEditSettingsStepViewController.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

/// The settings of search and replace: the text (or pattern) to find, its replacement and four matching options.
/// `settings` is the one source of truth: every change of a control reads all six into it (and, in the sheet, into
/// its cache) and shows it again. In the editor host it starts empty and applies at once on save.
class PresetEditStepSearchAndReplaceViewController : public PresetEditSettingsStepViewController {
public:
    std::string defaultNibName() const override { return "PresetEditStepSearchAndReplaceView"; }

    QLineEdit* findTextField() const { return findTextField_; }
    QLineEdit* replaceTextField() const { return replaceTextField_; }
    QCheckBox* ignoreCaseButton() const { return ignoreCaseButton_; }
    QCheckBox* ignoreDiacriticButton() const { return ignoreDiacriticButton_; }
    QCheckBox* ignoreWidthButton() const { return ignoreWidthButton_; }
    QCheckBox* useRegexButton() const { return useRegexButton_; }
    const PresetEdition::SearchAndReplaceSettings& settings() const { return settings_; }

    void reloadSettingsComponents();
    void changeSettings();

    void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) override;
    void saveChangesToPresetEditionCache(bool apply) override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    void saveChangesToEditorEditionCache(bool apply) override;

protected:
    QWidget* makeInterface() override;

private:
    QPointer<QLineEdit> findTextField_;
    QPointer<QLineEdit> replaceTextField_;
    QPointer<QCheckBox> ignoreCaseButton_;
    QPointer<QCheckBox> ignoreDiacriticButton_;
    QPointer<QCheckBox> ignoreWidthButton_;
    QPointer<QCheckBox> useRegexButton_;
    PresetEdition::SearchAndReplaceSettings settings_{"", ""};
    bool isReloading_ = false;
};
