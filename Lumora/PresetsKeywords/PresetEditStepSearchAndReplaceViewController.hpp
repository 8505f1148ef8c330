#pragma once

#include "Lumora/PresetsKeywords/PresetEditSettingsStepViewController.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>

/// The settings of search and replace: the text (or pattern) to find, its replacement and four matching options.
/// `settings` is the one source of truth: every change of a control reads all six into it (and, in the sheet, into
/// its cache) and shows it again. In the editor host it starts empty and applies at once on save. A regular expression
/// that does not compile is named, with where it goes wrong, under the fields, and nothing can be saved or applied
/// until it is mended.
class PresetEditStepSearchAndReplaceViewController : public PresetEditSettingsStepViewController {
public:
    std::string defaultNibName() const override { return "PresetEditStepSearchAndReplaceView"; }

    QLineEdit* findTextField() const { return findTextField_; }
    QLineEdit* replaceTextField() const { return replaceTextField_; }
    QCheckBox* ignoreCaseButton() const { return ignoreCaseButton_; }
    QCheckBox* ignoreDiacriticButton() const { return ignoreDiacriticButton_; }
    QCheckBox* ignoreWidthButton() const { return ignoreWidthButton_; }
    QCheckBox* useRegexButton() const { return useRegexButton_; }
    QLabel* patternErrorField() const { return patternErrorField_; }
    const PresetEdition::SearchAndReplaceSettings& settings() const { return settings_; }
    /// What is wrong with the pattern to find, and where; none for a valid one or a literal search.
    std::optional<std::string> patternError() const;

    bool canSavePresetEditionChangesAndContinue() const override { return !patternError(); }
    bool canSaveEditorEditionChangesAndContinue() const override { return !patternError(); }
    void registerValueChangesHandler(std::function<void()> handler) override;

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
    QPointer<QLabel> patternErrorField_;
    std::function<void()> valueChangesHandler_;
    PresetEdition::SearchAndReplaceSettings settings_{"", ""};
    bool isReloading_ = false;
};
