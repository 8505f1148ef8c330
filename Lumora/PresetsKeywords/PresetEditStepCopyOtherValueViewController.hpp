#pragma once

#include "Lumora/PresetsKeywords/PresetEditSettingsStepViewController.hpp"
#include "Lumora/PresetsKeywords/PresetTagSearchList.hpp"

#include <QComboBox>
#include <QPointer>

/// The settings of copying another tag's value: the tag copied from (a searched list of the whole catalogue), raw
/// or display form, and whether it replaces the current value or goes before or after it (texts and keywords
/// only). A row chosen writes the settings into the sheet's cache at once.
class PresetEditStepCopyOtherValueViewController : public PresetEditSettingsStepViewController {
public:
    using Settings = PresetEdition::CopyTagValueSettings;

    /// The defaults: the EXIF image description, raw, replace.
    PresetEditStepCopyOtherValueViewController();

    std::string defaultNibName() const override { return "PresetEditStepCopyOtherValueView"; }

    QComboBox* formatterPopUpButton() const { return formatterPopUpButton_; }
    QComboBox* insertionPopUpButton() const { return insertionPopUpButton_; }
    const std::shared_ptr<PresetTagSearchList>& tagList() const { return tagList_; }
    const std::vector<Settings::Formatter>& allFormatters() const { return allFormatters_; }
    const std::vector<Settings::Insertion>& allInsertions() const { return allInsertions_; }
    const Settings& settings() const { return settings_; }

    void changeFormatter();
    void changeInsertion();

    void setup(const std::shared_ptr<PresetEditEditionWindowController>& sheet) override;
    void saveChangesToPresetEditionCache(bool apply) override;
    void setup(const std::shared_ptr<EditorEditValuesInterfaceController>& host) override;
    void focusEditorComponents() override;
    void saveChangesToEditorEditionCache(bool apply) override;

protected:
    QWidget* makeInterface() override;

private:
    void reloadPopUpButtons();
    void reloadPopUpSelection();
    void reloadAll();
    void choose(const std::optional<TagItem>& item);

    QPointer<QComboBox> formatterPopUpButton_;
    QPointer<QComboBox> insertionPopUpButton_;
    std::shared_ptr<PresetTagSearchList> tagList_;
    std::vector<Settings::Formatter> allFormatters_;
    std::vector<Settings::Insertion> allInsertions_;
    Settings settings_;
};
